#pragma once
// The settings popup (kind SETTING_POPUP, opened from the top bar): the
// sound and music switches, a three-button language carousel, the app's
// version, and buttons for rating the game, writing to customer support and
// showing the credits.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/ui/popups/popup_ui_component.h"

enum class Language : int {
  BRAZIL = 0,
  GERMANY = 1,
  KOREAN = 2,
  FRANCE = 3,
  PHILIPPINES = 4,
  RUSSIA = 5,
  US = 6,
  VIETNAM = 7,
};
enum class POSITION_BTT : int { LEFT = 0, MID = 1, RIGHT = 2 };

struct LanguageStruct {
  Language lang = Language::US;
  std::string icon;  // sprite name
};

namespace SettingsConfig {
// Where the support mail goes.
inline constexpr const char* kSupportAddress = "support@lanternbrawl.app";
inline constexpr const char* kSupportSubject = "Customer Support";
inline constexpr const char* kAppVersion = "1.0.0";
// The language the carousel starts on; no choice is stored.
inline constexpr Language kStartLanguage = Language::VIETNAM;
}  // namespace SettingsConfig

// One button of the carousel. A press and a click both act: a button not
// in the middle turns the carousel toward itself; after the press has
// turned it, the button is in the middle and the click does nothing.
class SettingPopup;

class LanguageButton : public lb::Component, public lb::PointerDownHandler, public lb::PointerClickHandler {
 public:
  POSITION_BTT pos = POSITION_BTT::MID;
  // The carousel the button turns; set by the popup's builder.
  lb::Ref<SettingPopup> popup;

  void ActionClick();
  void OnPointerDown(lb::PointerEventData& e) override;
  void OnPointerClick(lb::PointerEventData& e) override;
};

class SettingPopup : public PopupUIComponent {
 public:
  static constexpr float kTurnTime = 0.25f;
  static constexpr float kSideScale = 0.6f;

  lb::Ref<lb::Toggle> toggleSound, toggleMusic;
  // The "off" marks, shown while the matching switch is off.
  lb::Ref<lb::Image> imageSound, imageMusic;
  lb::Ref<lb::Text> tmeshVersion;
  std::array<lb::Ref<lb::RectTransform>, 3> langRects;
  std::array<lb::Ref<LanguageButton>, 3> langBtts;
  // The slots, by POSITION_BTT.
  std::array<lb::Ref<lb::RectTransform>, 3> pos;
  float xDistance = 0;
  std::vector<LanguageStruct> langArray;
  // Each language button's icon and code label (the builder's look).
  std::array<lb::Ref<lb::Image>, 3> langIcons;
  std::array<lb::Ref<lb::Text>, 3> langLabels;

  // The switches' handlers.
  void TurnSound();
  void TurnMusic();
  void RateEvent();
  void EmailEvent();
  void CreditEvent();
  void TurnoffPopup() override;

  void SelectLanguage(bool isRightDir);
  void SetLanguageStart(Language lang);
  // The wrapping button: out by half a slot, a jump to half a slot beyond
  // its target on the far side, then into the target.
  void MoveOne(lb::RectTransform& btn, bool isRightDir, float targetX);
  // A neighbour sliding into its new slot.
  void MoveTwo(lb::RectTransform& btn, float targetX);
  void ZoomOutBtn(lb::SceneObject& btn);
  void ZoomInBtn(lb::SceneObject& btn);

  // "mailto:<address>?subject=Customer%20Support&body=" as handed to the
  // opener.
  static std::string SupportMailLink();

 protected:
  void OnStart() override;

 private:
  void ReadSwitches();
  // The button standing in that slot.
  int ButtonAt(POSITION_BTT slot) const;
  float SlotX(POSITION_BTT slot) const;
  void Place(int button, POSITION_BTT slot);
};
