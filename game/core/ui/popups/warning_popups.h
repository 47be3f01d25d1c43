#pragma once
// The small popups that tell the player why something cannot be done, and
// the warning line that fades out by itself. Callers open them by kind and
// then set them up:
//
//   if (auto* w = popups->ShowPopup<OopWarningPopup>(PopupType::OOP_WARNING_POPUP))
//     w->Init(OopWarningPopupType::VIDEO_NOTAVAILABLE);
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"

// One message and an optional action button.
class OopsPopup : public PopupUIComponent {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kDefaultButton = "GET IT";

  lb::Ref<lb::Text> txtOosp;
  lb::Ref<lb::Text> txtWarning;
  lb::Ref<lb::SceneObject> button;
  lb::Ref<lb::Text> tmeshButton;
  // What the popup says when it is opened without a set-up.
  std::string txt2 = " You need to log in 3 days in a row to unlock Zeus!";

  // A click closes the popup, then runs `act` (if any).
  void Setup(bool isButtonActive, const std::string& strContent, Action act);
  void Setup(bool isButtonActive, const std::string& strContent, const std::string& strButton, Action act);
  // A click runs `act` and leaves the popup open; the caption is kept.
  void SetupWithWarning(bool isButtonActive, const std::string& strContent, Action act);
  lb::Text* GetTextWarning();

  void ShowPopup() override;

 private:
  void FindReferences();
  void SetButton(bool active, const std::string& content, std::function<void()> onClick);
};

// A titled message with an icon and a button that acts or flashes a warning.
class OopsCommonPopup : public PopupUIComponent {
 public:
  using Action = std::function<void()>;

  lb::Ref<lb::Text> _popupName;
  lb::Ref<lb::Text> _infoText;
  lb::Ref<lb::Text> _btnText;
  lb::Ref<lb::Text> _warningText;
  lb::Ref<lb::Button> _btn;
  lb::Ref<lb::RawImage> _rawImageTitle;
  // Sprite names, by icon index.
  std::vector<std::string> tture_IconItem;
  Action HidePopupAction;
  Action ShowPopupAction;

  // With a callback a click closes the popup, then runs it; without one a
  // click flashes the warning line and the popup stays.
  void Setup(const std::string& popupName, const std::string& infoText, const std::string& btnText, int indexIcon,
             const std::string& warningText, Action callback);
  void AddActionWhenShowPopup(Action otherAction) { ShowPopupAction = std::move(otherAction); }
  void AddActionWhenHidePopup(Action otherAction) { HidePopupAction = std::move(otherAction); }
  // Fades the warning line in and out again.
  void FlashWarning();

  void ShowPopup() override;
  void HidePopup() override;
  void TurnoffPopup() override;
};

enum class OopWarningPopupType { WIFI = 0, VIDEO_NOTAVAILABLE = 1 };

struct OopWarningPopupTypeAndIcon {
  OopWarningPopupType popupType = OopWarningPopupType::VIDEO_NOTAVAILABLE;
  std::string icon;             // sprite name; empty: the entry changes nothing
  std::string textDescription;  // a backslash and an n stand for a line break
};

// A fixed warning chosen by kind.
class OopWarningPopup : public PopupUIComponent {
 public:
  // Above the canvas the popup lies in, while it shows a warning.
  static constexpr int kSortingAbove = 11;

  std::vector<OopWarningPopupTypeAndIcon> popupTypes;
  lb::Ref<lb::Text> textDescription;
  lb::Ref<lb::RawImage> icon;
  lb::Ref<lb::Button> btnClose;
  lb::Ref<lb::Button> btnOk;

  void Init(OopWarningPopupType type);
  // The backslash-n pairs of an authored description as line breaks.
  static std::string ExpandLineBreaks(const std::string& text);

 protected:
  void OnCreate() override;

 private:
  void CloseByButton();
};

// A warning line that fades out over about 40 frames each time it is shown,
// then switches itself off.
class ShowTextWarningUI : public lb::Component {
 public:
  static constexpr float kStep = 0.025f;
  lb::Ref<lb::Text> text;
  lb::Color color;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  lb::Routine FadeOut();
};
