#pragma once
// Greys out a locked element and brings it back: its pictures switch to a
// grey-scale drawing mode and its labels to the lock colour.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/palette.h"

class GrayscaleObject : public lb::Component {
 public:
  std::shared_ptr<lb::Material> grayscaleMat = std::make_shared<lb::Material>(lb::DrawMode::GreyScale, "grayscale");
  lb::Color defaultColor = lb::Color::White();
  lb::Color lockColor = Palette::DisabledText;
  // Collected when created: its own picture, every picture on and below it,
  // and every label below it.
  lb::Ref<lb::Graphic> img;
  std::vector<lb::Ref<lb::Graphic>> imgChilds;
  std::vector<lb::Ref<lb::Text>> texts;

  void GrayscaleMode();
  void DefaultMode();

 protected:
  void OnCreate() override;
};
