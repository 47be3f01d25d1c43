/*
 * Hands a template load to the engine's asset service; with a template already loaded, the
 * callback may run before this function returns.
 */
#include "game/core/routines/asset_loader.h"

#include <utility>

lb::TemplatePtr AssetLoader::GetSceneObjectAsset(const lb::AssetRef<lb::Template>& assetRef, Callback callback) {
  lb::Assets& assets = lb::Engine::Current().Service<lb::Assets>();
  assets.LoadAsync(assetRef, [callback = std::move(callback)](std::shared_ptr<const lb::Template> loaded) {
    if (callback) callback(std::move(loaded));
  });
  return assets.Loaded(assetRef);
}
