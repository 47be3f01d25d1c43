#pragma once
// A template is a recipe: a named builder that makes a fresh object tree.
// Cloning is building. Pools key on the template's identity.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace lb {

class Template {
 public:
  using Builder = std::function<SceneObject*(SceneObject* parent)>;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& Name() const { return name_; }
  // Builds under `parent` (or as a root of the active scene); the creation
  // and show steps run after the whole tree exists.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const {
    ActivationBatch batch;
    return build_(parent);
  }

 private:
  std::string name_;
  Builder build_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace lb
