#pragma once
// The evolve cinematic on the effect camera's evolve canvas: shown by the
// game manager's EFFECT_UI state, it shows the hero of the detail screen,
// half a second later evolves it, flashes the figure white, shakes, swaps
// the figure for the new star and shows a card comparing the old and the
// new portrait, HP and damage, then a done button back to play. A tap while
// it runs speeds time up towards 2.5; the card brings it back towards 1 and
// the done button restores exactly 1.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/storage/save_enums.h"
#include "game/core/ui/widgets/star_setup.h"
#include "game/heroes/detail/hero_detail_links.h"

class EffectCamControl;
class Hero;

class EvolveCanvasControl : public lb::Component, public lb::PointerDownHandler {
 public:
  struct EvolveInfo {
    BigNumber _hp;
    BigNumber _dmg;
  };
  static constexpr float kFastScale = 2.5f;

  // The effect-camera scene's root that holds the canvas.
  lb::Ref<EffectCamControl> effectCam;
  float whiteMatTime = 0.4f;
  // The cinematic's portrait of the first six kinds (see IconIndex).
  std::vector<std::string> icons;
  lb::Ref<lb::RawImage> iconHero;
  lb::Ref<lb::Text> heroName, heroLevel;
  lb::Ref<StarSetup> star;
  lb::Ref<lb::SkeletonAnimation> heroSkeleton;
  lb::Ref<lb::Image> doneBtn;
  lb::Ref<lb::SceneObject> _upgradeVfx;
  lb::Ref<lb::RawImage> oldIcon, newIcon;
  lb::Ref<lb::Text> newHp, newDmg, oldHp, oldDmg;
  lb::Ref<lb::CanvasGroup> infoCanvas;
  lb::Ref<lb::Text> tmeshLevelOld, tmeshLevelNew;
  bool isEvolving = false;
  bool isUpSpeed = false;
  bool isDownSpeed = false;
  lb::Ref<Hero> hero;
  // The figure's white flash ("_Additive": 0 normal, 1 white).
  std::shared_ptr<lb::Material> mat;
  EvolveInfo oldInfo, newInfo;
  EvolveLinks links;
  // What the shake moves (the content over the backdrop).
  lb::Ref<lb::RectTransform> shakeTarget;

  // The entry of `icons` for a kind; -1 for the kinds that have none.
  static int IconIndex(HeroName kind);

  void Setup();
  void SetupSkeleton();
  void Evolving();
  void EvolveEffect();
  lb::Routine ShowNewInfo();
  // The done button.
  void BackToInGame();
  void OnPointerDown(lb::PointerEventData&) override;

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  lb::Routine Sequence();
  lb::Routine AfterFlash();
  void StartShake();
  void StepShake(float dt);
  void StopShake();
  int starBefore_ = 0;
  float shakeLeft_ = 0;
  float shakeMagnitude_ = 0;
  int shakeFrames_ = 0;
};
