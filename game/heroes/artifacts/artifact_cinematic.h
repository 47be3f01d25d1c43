#pragma once
// The artifact cinematic on the effect camera's artifact canvas. Unlock:
// lightning strikes the new artifact, cracks it and reveals it. Upgrade: the
// old picture cracks, blows into fragments that fly out, shake, recolour and
// merge into the picture of the next level band. Both end with the artifact
// on its pedestal, its effect lines below it and a done button that returns
// to the game. Everything shown comes from ArtifactManager::dataShare.
//
// The canvas plays its clip as a routine: the unlock clip calls the
// pedestal's ShowLightningShock, the upgrade clip SetupUIUpgrade at its start
// and ShowUpgradeEffect a moment later.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/heroes/artifacts/artifact_manager.h"

class PedestalArtifactControl;
class LightningShockControl;
class FragmentArtifactControl;

// Which cinematic the canvas plays next (set before the switch).
struct ArtifactCinematicMode {
  EffectUIType animEff = EffectUIType::UNLOCK;
};

class ArtifactEffectCanvasControl : public lb::Component {
 public:
  static constexpr float kLineStep = 45;     // the done button moves down per line
  static constexpr float kUnlockEvent = 0.5f;  // the clip's moments
  static constexpr float kUpgradeEvent = 0.5f;

  lb::Ref<lb::Button> _doneBtn;
  lb::Ref<lb::Text> _newArtifactText;
  std::vector<lb::Ref<lb::Text>> _upgradeArtifactTexts;  // five
  lb::Ref<lb::SceneObject> _happyText;
  lb::Ref<PedestalArtifactControl> pedestal;  // receives the clip's events
  lb::Ref<lb::RectTransform> doneRectBtn;
  float originDoneBtnPosY = -250;
  bool isUnlock = false;

  static void SetAnimArtifactEffectUI(EffectUIType type);
  static EffectUIType AnimEff();

  void ShowArtifactInfo();
  void SetUpgradeText();
  // The done button.
  void BackGamePlay();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  lb::Routine PlayClip(bool unlock);
  lb::Routine ShowTextUnlock();
  lb::Routine ShowTextUpgrade();
};

class PedestalArtifactControl : public lb::Component {
 public:
  lb::Ref<LightningShockControl> _lightningShock;
  lb::Ref<lb::RectTransform> pedestalPos[2];  // start and end positions
  lb::Ref<lb::RectTransform> rect;

  void ShowLightningShock();
  void ShowUpgradeEffect();
  void SetupUIUpgrade();
  void MovePedestal();
  // Back to the start position at scale 1 (the canvas opening).
  void ResetPedestal();

 protected:
  void OnCreate() override;
};

class LightningShockControl : public lb::Component {
 public:
  static constexpr const char* CRACK_MAT_ID = "_CrackRatio";
  static constexpr const char* FILL_RATIO_ID = "_FillRatio";
  static constexpr const char* SLASH_ID = "_isSlash";

  lb::Ref<PedestalArtifactControl> pedestal;
  lb::Ref<ArtifactEffectCanvasControl> canvasControl;
  std::string iconOrigin;  // the picture at the start of an unlock
  lb::Ref<lb::RectTransform> artifactIcon;
  lb::Ref<lb::RawImage> icon;
  lb::Ref<lb::Image> lightAround;
  lb::Ref<lb::SceneObject> lightArtifactObj;
  lb::Ref<lb::RectTransform> artifactRect;
  float bobDistance = 12;  // the picture's gentle bobbing once revealed
  lb::Ref<lb::SceneObject> artifactFragmentPS;
  lb::Ref<lb::SceneObject> artifactContainer;
  lb::Ref<lb::Image> _pointEff, _pointOn;
  lb::Color _pointLightColor = lb::Color::White(), _pointLightOnColor = lb::Color::White();
  lb::Ref<lb::RectTransform> _shakeContainer;
  std::shared_ptr<lb::Material> _artifactMaterial;
  float _shakingRatio = 18, _shakingOneObjRatio = 10;
  lb::Ref<lb::SceneObject> _lightningShockFX, _lightRayFX;
  lb::Ref<FragmentArtifactControl> _fragments;
  lb::Ref<lb::SceneObject> _mergeLightFX;

  void UnlockShow();
  void UpgradeShow();
  void SetupUIUpgradeAwake();
  void ShowNewArtifactUpgrade();
  void CreateLightningShock();
  void Shake(float timer);
  void ShakeOneobject(lb::Ref<lb::RectTransform> rect, float timer);
  // Jumps the rect around its position every 0.05 s for `timer` seconds.
  static lb::Routine ShakeMultilyInside(lb::Ref<lb::RectTransform> rect, float timer, float strength,
                                        float originShake);
  // The picture as the opening leaves it.
  void ResetPicture();

  float Crack() const;
  float Fill() const;
  int Slash() const;

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  void SetCrack(float v);
  void SetFill(float v);
  void SetSlash(int v);
  void TweenCrack(float to, float duration);
  void TweenFill(float to, float duration);
  void ShakeRect(lb::RectTransform* rect, float ratio, float timer);
  void SetBobbing(bool on);
  lb::Routine ShowLightningShockRoutine();
  lb::Routine CrackArtifact();
  lb::Routine ShowCrackUpgrade();
  lb::Routine ShowInfoArtifact();
  lb::Routine NewArtifactUpgrade();
};

class FragmentArtifactControl : public lb::Component {
 public:
  float timeFrag = 0.4f;
  lb::Ref<lb::SceneObject> shockwareGO;
  std::vector<lb::Ref<lb::RectTransform>> frags;
  std::vector<lb::Ref<lb::Image>> raws;
  std::vector<lb::Ref<lb::Image>> lightPS;  // one glow per fragment
  float distance = 170;

  void FragmentAction(std::function<void()> show);
  // The unit direction of fragment i: about (i + 1) x 360 / n degrees.
  lb::Vec2 GetDirectByIndex(int index) const;
  void UnifyFragments();
  // Fragments home, white, tweens stopped (the canvas opening).
  void ResetFragments();

 private:
  void StopShakes();
  lb::Routine FragmentSequence(std::function<void()> show);
  lb::Routine ShakeFragments();
  std::vector<lb::RoutineHandle> shakes_;
  lb::RoutineHandle sequence_;
};
