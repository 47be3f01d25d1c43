/*
 * Fills in and runs the message popups and the self-fading warning line. A caller first opens a
 * popup, which runs its ShowPopup, and then calls Setup or Init to put in the texts, icon and
 * button action. For OopsPopup that order is essential, because its ShowPopup restores the default
 * message and hides the button. Button clicks either start the close through TurnoffPopup or leave
 * the popup open to show a warning. Click handlers hold references and test them, since a popup
 * may be gone by the time one runs.
 */
#include "game/core/ui/popups/warning_popups.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/sound_manager.h"

namespace {
// Silent when there is no sound manager.
void Click() {
  lb::Ref<SoundManager> sm = SoundManager::Instance();
  if (!sm.IsEmpty()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}

// A missing object and a missing component both give an empty reference, which callers test before
// use.
template <class T>
lb::Ref<T> FindBelow(lb::SceneObject& root, const char* path) {
  lb::SceneObject* o = root.Find(path);
  T* c = o ? o->GetComponent<T>() : nullptr;
  return c ? lb::Ref<T>(c) : lb::Ref<T>();
}
}  // namespace

// ---- OopsPopup ----

void OopsPopup::FindReferences() {
  // Fills only the references that are still empty, so those set by a builder stay. Repeated calls
  // are cheap, which is why each entry point can begin with one.
  lb::SceneObject& root = Owner();
  if (txtOosp.IsEmpty()) txtOosp = FindBelow<lb::Text>(root, "ComonPopup/Main/TextOop");
  if (button.IsEmpty()) {
    if (lb::SceneObject* b = root.Find("ComonPopup/Main/ButtonGetIt")) button = lb::Ref<lb::SceneObject>(b);
  }
  if (tmeshButton.IsEmpty()) tmeshButton = FindBelow<lb::Text>(root, "ComonPopup/Main/ButtonGetIt/Content");
  if (txtWarning.IsEmpty()) txtWarning = FindBelow<lb::Text>(root, "ComonPopup/Main/TextWarning");
}

void OopsPopup::ShowPopup() {
  FindReferences();
  PopupUIComponent::ShowPopup();
  // Clears what the previous use left behind. A Setup made before the popup is shown would be
  // overwritten here.
  if (!txtOosp.IsEmpty()) txtOosp->SetText(txt2);
  if (!button.IsEmpty()) button->SetActive(false);
}

void OopsPopup::SetButton(bool active, const std::string& content, std::function<void()> onClick) {
  FindReferences();
  if (!button.IsEmpty()) {
    button->SetActive(active);
    // Replaces the earlier listener; adding one instead would make a reused popup run the actions
    // of its former callers too.
    if (auto* b = button->GetComponent<lb::Button>()) b->onClick.SetListener(std::move(onClick));
  }
  if (!txtOosp.IsEmpty()) txtOosp->SetText(content);
}

void OopsPopup::Setup(bool isButtonActive, const std::string& strContent, Action act) {
  // Passing the default caption puts "GET IT" back after a call that had set another one.
  Setup(isButtonActive, strContent, kDefaultButton, std::move(act));
}

void OopsPopup::Setup(bool isButtonActive, const std::string& strContent, const std::string& strButton, Action act) {
  lb::Ref<OopsPopup> self(this);
  // The close starts before act runs, so a popup opened by act comes up after this one has begun
  // to leave. The act runs even if this popup no longer exists.
  SetButton(isButtonActive, strContent, [self, act] {
    if (!self.IsEmpty()) self->TurnoffPopup();
    if (act) act();
  });
  if (!tmeshButton.IsEmpty()) tmeshButton->SetText(strButton);
}

void OopsPopup::SetupWithWarning(bool isButtonActive, const std::string& strContent, Action act) {
  SetButton(isButtonActive, strContent, [act] {
    if (act) act();
  });
}

// Null when the popup has no warning line. Switching the returned text's object on starts its
// fade.
lb::Text* OopsPopup::GetTextWarning() {
  FindReferences();
  return txtWarning.IsEmpty() ? nullptr : &txtWarning.Get();
}

// ---- OopsCommonPopup ----

void OopsCommonPopup::Setup(const std::string& popupName, const std::string& infoText, const std::string& btnText,
                            int indexIcon, const std::string& warningText, Action callback) {
  if (!_popupName.IsEmpty()) _popupName->SetText(popupName);
  if (!_infoText.IsEmpty()) _infoText->SetText(infoText);
  if (!_btnText.IsEmpty()) _btnText->SetText(btnText);
  if (!_warningText.IsEmpty()) _warningText->SetText(warningText);
  // An index outside the list keeps the icon shown before: with six names, 0 to 5 are accepted,
  // while -1 and 6 change nothing.
  if (!_rawImageTitle.IsEmpty() && indexIcon >= 0 && indexIcon < static_cast<int>(tture_IconItem.size())) {
    _rawImageTitle->texture = tture_IconItem[indexIcon];
  }
  if (_btn.IsEmpty()) return;
  lb::Ref<OopsCommonPopup> self(this);
  if (callback) {
    _btn->onClick.SetListener([self, callback] {
      Click();
      if (!self.IsEmpty()) self->TurnoffPopup();
      callback();
    });
  } else {
    _btn->onClick.SetListener([self] {
      if (!self.IsEmpty()) self->FlashWarning();
    });
  }
}

void OopsCommonPopup::FlashWarning() {
  if (_warningText.IsEmpty()) return;
  lb::Text* t = &_warningText.Get();
  // Stops a flash still running; otherwise its final callback would switch the line off in the
  // middle of the new one. This finds the sequence only because SetTarget below ties it to the
  // same text.
  lb::Tween::KillTarget(t);
  t->Owner().SetActive(true);
  lb::Ref<lb::SceneObject> line(&t->Owner());
  lb::Tween::NewSequence()
      .Append(lb::UiTween::Fade(t, 1, 0.15f))
      .Append(lb::UiTween::Fade(t, 0, 1).SetEase(lb::Ease::InQuint))
      .AppendCallback([line] {
        if (!line.IsEmpty()) line->SetActive(false);
      })
      .SetTarget(lb::Ref<lb::Object>(t));
}

void OopsCommonPopup::ShowPopup() {
  if (ShowPopupAction) ShowPopupAction();
  PopupUIComponent::ShowPopup();
}

void OopsCommonPopup::HidePopup() {
  PopupUIComponent::HidePopup();
  // Runs as the close animation starts, not when it ends, so the popup's object is still on at
  // this point.
  if (HidePopupAction) HidePopupAction();
}

void OopsCommonPopup::TurnoffPopup() {
  // The back-key entry also calls TurnoffPopup, so closing by that key makes the click sound as
  // well.
  Click();
  PopupUIComponent::TurnoffPopup();
}

// ---- OopWarningPopup ----

std::string OopWarningPopup::ExpandLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The length test keeps a lone backslash at the end as it is. Two backslashes before an n give
    // one backslash and a line break, as there is no way to escape the pair.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void OopWarningPopup::OnCreate() {
  // Comes first because the base step finds the canvas group used for fading and for blocking
  // input.
  PopupUIComponent::OnCreate();
  lb::Ref<OopWarningPopup> self(this);
  auto close = [self] {
    if (!self.IsEmpty()) self->CloseByButton();
  };
  if (!btnClose.IsEmpty()) btnClose->onClick.SetListener(close);
  if (!btnOk.IsEmpty()) btnOk->onClick.SetListener(close);
}

void OopWarningPopup::Init(OopWarningPopupType type) {
  // The popup's own canvas goes above the canvas it lies in (and so above
  // other screens' overlays); the popup layer's own order is left alone.
  auto* canvas = Owner().GetComponent<lb::Canvas>();
  lb::SceneObject* parent = Owner().Parent();
  if (canvas && parent) {
    // The search starts at the parent, since from this object it would find the popup's own
    // canvas. With an order of 5 above, the popup gets 16; with no canvas above, 11.
    auto* above = parent->GetComponentInParent<lb::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = (above ? above->SortingCanvas().sortingOrder : 0) + kSortingAbove;
  }
  auto it = std::find_if(popupTypes.begin(), popupTypes.end(),
                         [type](const OopWarningPopupTypeAndIcon& e) { return e.popupType == type; });
  // For an unlisted kind or an entry without an icon, the old text and picture stay, though the
  // canvas has already been raised.
  if (it == popupTypes.end() || it->icon.empty()) return;
  if (!textDescription.IsEmpty()) textDescription->SetText(ExpandLineBreaks(it->textDescription));
  if (!icon.IsEmpty()) icon->texture = it->icon;
}

void OopWarningPopup::CloseByButton() {
  Click();
  // Gives up the raised order as the close begins; the next Init sets it again.
  if (auto* canvas = Owner().GetComponent<lb::Canvas>()) canvas->overrideSorting = false;
  TurnoffPopup();
}

// ---- ShowTextWarningUI ----

void ShowTextWarningUI::OnCreate() {
  if (text.IsEmpty()) {
    if (auto* t = Owner().GetComponent<lb::Text>()) text = lb::Ref<lb::Text>(t);
  }
}

void ShowTextWarningUI::OnShow() {
  if (text.IsEmpty()) return;
  // The previous fade left the text transparent, so full alpha is restored before a new one
  // starts.
  color = text->color.WithAlpha(1);
  text->color = color;
  StartRoutine(FadeOut());
}

lb::Routine ShowTextWarningUI::FadeOut() {
  while (color.a > 0) {
    // The step is per frame, not per second: 1 / 0.025 is 40 frames, about 0.7 seconds at 60
    // frames per second and twice that at 30.
    color.a -= kStep;
    if (!text.IsEmpty()) text->color = color;
    co_await lb::NextFrame();
  }
  // Switching off also prepares the next use, because OnShow runs again only when the object is
  // switched back on.
  Owner().SetActive(false);
}
