#pragma once
// The skill tab of the hero detail screen: the seven skills of the hero
// shown (the active one in the middle, passives 1 to 3 on the inner ring,
// 4 to 6 on the outer ring, each behind the one three places before it),
// spent one skill point per level. A switch chooses between raising at a
// tap and opening the skill's detail popup first. Learning a passive lights
// its lines, flashes the hexagon's triangles and fades its icon from grey
// to colour; while that runs the screen does not change hero.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/ui/widgets/toggle_control.h"

class HeroDetailUI;
class Hero;
class Skill;

// The six triangles of the hexagon, flashed two by two when an inner
// passive is learned.
class TriangleControl : public lb::Component {
 public:
  std::array<lb::Ref<lb::Image>, 6> triangles;

  // index 1 to 3: the flash of that inner passive.
  void ShowTriangle(int index);
  void DontShowTriangles();

 protected:
  void OnStart() override { DontShowTriangles(); }

 private:
  lb::Routine Flash(int index);
};

// The lights of the hexagon: per passive a border, for 1 to 3 a circle and
// three lines, for 4 to 6 one line; the hexagon's own border; the turn when
// the hero changes.
class SkillTreeEffectUI : public lb::Component {
 public:
  struct LightSkill {
    lb::Ref<lb::Image> circle;
    std::array<lb::Ref<lb::Image>, 3> lights;
  };
  lb::Ref<lb::CanvasGroup> skillGroup;
  std::array<LightSkill, 3> light_skill;
  std::array<lb::Ref<lb::Image>, 3> sub_light_skill;
  std::array<lb::Ref<lb::Image>, 6> lightBorders;
  lb::Ref<lb::Image> hexagonBorder;
  lb::Ref<TriangleControl> triangles;
  // The burst shown where a skill was raised.
  lb::TemplatePtr eff;
  float speedRotate = 24;  // degrees per physics step
  bool isRotate = false;
  float counter = 0;
  float timer = 0;
  bool isRight = false;

  // Starts the unlock lights of passive `index`; returns how long they take.
  float OpenSkill(int index);
  void ShowEffect(int index);
  void SetLightSkill(int index);
  void SetDontShowLightSkill(int index);
  void HideHexBorder();
  void ChangeHeroEff(int dir);

 protected:
  void OnShow() override;
  void OnFixedUpdate() override;

 private:
  bool HexHidden() const;
  void Fill(int index, float amount);
  lb::Routine ShowLightSkill(int index);
  lb::Routine ShowSubSkill(int index);
};

// The detail popup of one skill: name, icon, description and one button
// whose look says whether the skill can be raised.
class SkillDetailPopup : public PopupUIComponent {
 public:
  enum class BtnType : int { CAN_UPGRADE = 0, MAX_UPGRADE = 1, NOT_ENOUGH_REQ = 2 };
  struct ButtonContainer {
    std::string borderImg;
    std::string textBtn;
    lb::Color textColor;
  };
  using Action = std::function<void()>;

  lb::Ref<lb::SceneObject> skillObj;
  lb::Ref<lb::Text> _skillName;
  lb::Ref<lb::Image> _skillIcon;
  lb::Ref<lb::Text> _detailSkill;
  lb::Ref<lb::Image> borderBtn;
  lb::Ref<lb::Text> textBtn;
  std::array<ButtonContainer, 3> btnContainers;
  lb::Ref<lb::Button> button;

  void SetupSkill(const std::string& skillName, const std::string& icon, const std::string& detailSkill,
                  BtnType btnType, Action eventBtn);
  BtnType Style() const { return style_; }

 private:
  BtnType style_ = BtnType::CAN_UPGRADE;
};

class SkillTreeUIControl : public lb::Component {
 public:
  static constexpr int kSkills = 7;
  static constexpr const char* SKILL_POINT_PREF = "_skill_point";
  static constexpr const char* SUB_TEXT = " skill points available";

  lb::Ref<HeroDetailUI> heroDetailUI;
  lb::Ref<SkillTreeEffectUI> skillTreeEffectUI;
  lb::Ref<ToggleControl> toggle;
  std::array<lb::Ref<lb::Image>, kSkills> skillIcons;
  std::array<lb::Ref<lb::Text>, kSkills> textLevelSkills;
  std::array<lb::Ref<lb::Text>, kSkills> textLevelMaxSkills;
  lb::Ref<lb::Text> skillPointText;
  // [0] the grey of unlearned passives, [1..3] the unlock fades.
  std::array<std::shared_ptr<lb::Material>, 4> mats;
  std::array<int, kSkills> skillLevel{};
  std::array<bool, 3> upgrades{};
  bool isUpgradeSkill = false;
  int skillPoint = 0;
  std::array<bool, 3> stateMats{true, true, true};

  // Unlock animations still running (kept in the game session); the detail
  // screen does not change hero while it is above 0.
  static int& countUpdateSkill();

  // Fills the tab for the detail screen's hero with its seven skill icons.
  void SetupSkillUI(const std::vector<std::string>& icons);
  void ChangeHeroEffect(int dir);
  // A tap on skill `index` (0 the active skill, 1 to 6 the passives).
  void PressSkillUIEvent(int index);
  void ShowSkillDetailPopup(int index);
  void ShowSkillDetailPopupSpecal();
  void UpLevelSkill(int index);
  void SetDataWhenUpLevelSkill(int index);
  void DrawLightToSkill(int skillIndex);
  void SetSkillpoint(int point);
  // The lowest free unlock-fade material (marked used), or -1.
  int GetGrayscaleMat();
  void ResetGrayscaleMat();

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  void MakeMaterials();
  Hero* CurrentHero() const;
  int MaxLevel(int index) const;
  bool NeedsInner(int index) const { return index >= 4 && skillLevel[static_cast<size_t>(index - 3)] <= 0; }
  lb::Routine UnlockFade(int skillIndex, int mat, float delay);
  lb::Routine WhenDrawLineDone(float timer);
};
