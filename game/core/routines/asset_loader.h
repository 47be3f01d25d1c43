#pragma once
// Loading templates by asset reference, asynchronously, with a callback on
// the main thread (on a later frame, or at once when already loaded). A
// loaded template stays loaded for the rest of the run; a reference that
// names nothing gives the callback an empty template and logs an error.
#include <functional>

#include "engine/assets/assets.h"
#include "engine/core/template.h"

namespace lb {
class SkeletonData;
}

// References typed to an editor data asset or to skeleton data; both are
// just the asset's key.
template <class T>
using DataAssetReference = lb::AssetRef<T>;
using SkeletonAssetReference = lb::AssetRef<lb::SkeletonData>;

class AssetLoader {
 public:
  using Callback = std::function<void(lb::TemplatePtr)>;

  // Starts the load and calls `callback` (when given) with the template once
  // it has loaded. Returns the template when it was loaded before, else
  // nullptr.
  static lb::TemplatePtr GetSceneObjectAsset(const lb::AssetRef<lb::Template>& assetRef, Callback callback);
};
