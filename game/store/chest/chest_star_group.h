#pragma once
// Twinkling stars and a turning halo behind the open chest. The steps are
// per frame, taken from the frame's length when the group starts, so the
// twinkle runs at the pace of the device it started on.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

enum class ImageType : int { STAR = 0, HALO = 1 };

struct StarScale {
  lb::Ref<lb::Graphic> rawImage;
  int status = 1;  // 1 brightening, -1 fading
  ImageType imageType = ImageType::STAR;
  StarScale(lb::Ref<lb::Graphic> image, int status, ImageType imageType)
      : rawImage(image), status(status), imageType(imageType) {}
};

class ChestStarGroup : public lb::Component {
 public:
  lb::Color speedStar = lb::Color::Clear();
  lb::Color speedHalo = lb::Color::Clear();
  std::vector<lb::Ref<lb::Graphic>> arrayStar;
  lb::Ref<lb::Graphic> halo;
  lb::Ref<lb::RectTransform> rectHalo;
  std::vector<StarScale> listStar;
  int starCount = 0;
  float minimumAlpha = 0.3f;
  float maximuAlpha = 1;
  float minimumAlphaHaloChest = 0.7f;
  float maximuAlphaHaloChest = 1;
  float angleHalo = 0;
  float speedRoateHalo = 0;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void Step(StarScale& entry);
};
