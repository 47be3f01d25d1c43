#pragma once
// The dragon's detail panel: its skeleton, level, damage and crit chance,
// and three weapon-skill buttons that unlock by stage. Choosing a skill is
// only recorded (the skills do nothing in battle).
#include <array>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/core/ui/widgets/ui_skeleton_graphic.h"

class WeaponManager;

class WeaponUI : public lb::Component {
 public:
  enum class StateButton : int { BLOCK = 0, USED = 1, CAN_USE = 2 };

  struct WeaponButtonUI {
    lb::Ref<lb::Image> frameBtt;
    lb::Ref<lb::RawImage> iconBtt;
    lb::Ref<lb::Text> text;
    StateButton state = StateButton::BLOCK;
    lb::Ref<lb::SceneObject> unlockText;
  };

  lb::Ref<lb::SkeletonAnimation> dragonSkeleton;
  lb::Ref<lb::Text> levelText, damageText, critChanceText;
  lb::Ref<lb::RectTransform> rectTransform;
  lb::Ref<WeaponManager> weaponManager;
  // Sprite names of the three looks, and the padlock's picture.
  std::string blockBtt, usedBtt, canUseBtt, blockIcon;
  std::array<WeaponButtonUI, 3> btns;
  std::array<std::string, 3> stringState{"", "Used", "Select"};
  std::array<bool, 3> notifyUI{};
  int stage = 0;

  void Setup();
  void SetupUI(int index);
  void SelectBtn(int index);
  void SetupBtn(WeaponButtonUI& btn);
  void SetupBtt(StateButton state, WeaponButtonUI& btn);
  void SetupBtnDetail(WeaponButtonUI& btn);
  void CheckOpenSKillByStage();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  bool FindWeapon();
  static int CurrentStage();
  Subscription stageListener_;
};

// The panel's level-up button and its mode switch (one level, ten, or as
// many as the gold pays for). The price shown is the price of what one
// press buys; the button is pressable only while that is affordable.
class WeaponLevelUpUI : public lb::Component {
 public:
  lb::Ref<lb::Button> button;
  lb::Ref<lb::Image> buttonImage;
  lb::Ref<lb::Text> priceText;
  lb::Ref<lb::Text> modeText;
  lb::Ref<WeaponUI> panel;

  void Refresh();
  // Buys the levels of the current mode; false when nothing was bought.
  bool Press();
  void NextMode();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription goldListener_;
};

