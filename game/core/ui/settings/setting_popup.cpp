/*
 * Handles the settings popup: it stores the two switches, opens other popups or the mail client,
 * and turns the language carousel. On start the buttons are snapped to their slots, the start
 * language and its neighbours are drawn, and the toggles are set from the stored choices. After
 * that a toggle's listener or a button's press drives one handler at a time. The carousel's state
 * is the slot held in the buttons' pos; SelectLanguage changes it at once and the tweens catch up,
 * so a new turn first snaps unfinished motion to its end.
 */
#include "game/core/ui/settings/setting_popup.h"

#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/settings/rate_credit_popups.h"

namespace {
void Click() {
  if (lb::Ref<SoundManager> sound = SoundManager::Instance(); !sound.IsEmpty()) sound->PlayOnShot(Sound::BUTTON_CLICK);
}

void PressButton(const char* buttonId) {
  if (lb::Ref<AnalyticsServices> a = AnalyticsServices::Instance(); !a.IsEmpty())
    a->SendEventPressButton(buttonId, SCREENID::SETTING_POPUP);
}

// The mark means "off", so it is active exactly when the switch is not: on hides it, off shows it.
void ShowMark(const lb::Ref<lb::Image>& mark, bool switchOn) {
  if (!mark.IsEmpty()) mark->Owner().SetActive(!switchOn);
}

// Short codes on the carousel's buttons.
const char* LanguageCode(Language lang) {
  switch (lang) {
    case Language::BRAZIL: return "PT";
    case Language::GERMANY: return "DE";
    case Language::KOREAN: return "KO";
    case Language::FRANCE: return "FR";
    case Language::PHILIPPINES: return "FIL";
    case Language::RUSSIA: return "RU";
    case Language::US: return "EN";
    case Language::VIETNAM: return "VI";
  }
  // Reached only for a value outside the enum, such as a bad cast; the switch has no default
  // label, which lets a compiler warn when a new language lacks a code.
  return "";
}
}  // namespace

// --- Language buttons ------------------------------------------------------------

void LanguageButton::ActionClick() {
  if (pos == POSITION_BTT::MID) return;
  // SelectLanguage changes pos before any tween has run, so the click that follows a press on a
  // side button already finds MID above. A button in the right slot passes true, one in the left
  // slot false.
  if (SettingPopup* carousel = popup.TryGet()) carousel->SelectLanguage(pos == POSITION_BTT::RIGHT);
}

void LanguageButton::OnPointerDown(lb::PointerEventData&) { ActionClick(); }
void LanguageButton::OnPointerClick(lb::PointerEventData&) { ActionClick(); }

// --- Start ------------------------------------------------------------------------

void SettingPopup::OnStart() {
  PopupUIComponent::OnStart();
  for (int i = 0; i < 3; ++i) Place(i, static_cast<POSITION_BTT>(i));
  // Taken from the slots, not from the moving buttons. With slots at -260, 0 and 260 this is 0 -
  // (-260) = 260, the step that MoveOne halves.
  xDistance = SlotX(POSITION_BTT::MID) - SlotX(POSITION_BTT::LEFT);
  SetLanguageStart(SettingsConfig::kStartLanguage);
  ReadSwitches();
  if (!tmeshVersion.IsEmpty()) tmeshVersion->SetText(std::string("Version ") + SettingsConfig::kAppVersion);
}

void SettingPopup::ReadSwitches() {
  // Both states are read through SoundManager, although TurnMusic writes through MusicManager.
  bool soundOn = SoundManager::IsSoundOn();
  bool musicOn = SoundManager::IsMusicOn();
  // Without notifying: reading the stored choice is not the player's change.
  if (!toggleSound.IsEmpty()) toggleSound->SetIsOnWithoutNotify(soundOn);
  if (!toggleMusic.IsEmpty()) toggleMusic->SetIsOnWithoutNotify(musicOn);
  ShowMark(imageSound, soundOn);
  ShowMark(imageMusic, musicOn);
}

// --- Switches ---------------------------------------------------------------------

void SettingPopup::TurnSound() {
  Click();
  // The listener drops the bool it receives, so the new state is read from the toggle here.
  bool on = toggleSound->IsOn();
  ShowMark(imageSound, on);
  int v = on ? 1 : 0;
  if (lb::Ref<SoundManager> sound = SoundManager::Instance(); !sound.IsEmpty()) {
    sound->Turn(v);
  } else {
    StaticVariable::SavePlayerPref("sound", v);  // the choice outlives a scene without sound
  }
  PressButton(on ? "Sound_On" : "Sound_Off");
}

void SettingPopup::TurnMusic() {
  Click();
  bool on = toggleMusic->IsOn();
  ShowMark(imageMusic, on);
  int v = on ? 1 : 0;
  if (lb::Ref<MusicManager> music = MusicManager::Instance(); !music.IsEmpty()) {
    music->Turn(v);
  } else {
    StaticVariable::SavePlayerPref("music", v);
  }
  PressButton(on ? "Music_On" : "Music_Off");
}

// --- Buttons ----------------------------------------------------------------------

void SettingPopup::RateEvent() {
  Click();
  // The base version is named on purpose: the override below plays the click again, and this
  // handler has already played it.
  PopupUIComponent::TurnoffPopup();
  if (lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance(); !popups.IsEmpty())
    popups->ShowPopup<PopupRate>(PopupType::RATE_POPUP);
  PressButton("Rate_Us");
}

std::string SettingPopup::SupportMailLink() {
  // Some mail clients cut a link at its first raw space.
  std::string subject;
  // Only spaces are escaped; other characters pass through unchanged, so the subject must not
  // contain ones with a meaning in a link, such as '&' or '#'.
  for (const char* c = SettingsConfig::kSupportSubject; *c; ++c)
    subject += *c == ' ' ? std::string("%20") : std::string(1, *c);
  return std::string("mailto:") + SettingsConfig::kSupportAddress + "?subject=" + subject + "&body=";
}

void SettingPopup::EmailEvent() {
  Click();
  PopupUIComponent::TurnoffPopup();
  lb::Links::Open(SupportMailLink());
}

void SettingPopup::CreditEvent() {
  Click();
  // Unlike the rate and mail handlers, this one does not close the settings popup first.
  if (lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance(); !popups.IsEmpty())
    popups->ShowPopup(PopupType::CREDIT_POPUP);
}

void SettingPopup::TurnoffPopup() {
  Click();
  PopupUIComponent::TurnoffPopup();
}

// --- Carousel ---------------------------------------------------------------------

float SettingPopup::SlotX(POSITION_BTT slot) const {
  const auto& r = pos[static_cast<size_t>(slot)];
  return r.IsEmpty() ? 0 : r->AnchoredPosition().x;
}

// Returns an index that fits langBtts and langRects alike, or -1 when no button holds the slot. It
// searches because a button's index stays fixed while its slot changes with each turn.
int SettingPopup::ButtonAt(POSITION_BTT slot) const {
  for (int i = 0; i < 3; ++i)
    if (!langBtts[static_cast<size_t>(i)].IsEmpty() && langBtts[static_cast<size_t>(i)]->pos == slot) return i;
  return -1;
}

void SettingPopup::Place(int button, POSITION_BTT slot) {
  auto& rect = langRects[static_cast<size_t>(button)];
  auto& btn = langBtts[static_cast<size_t>(button)];
  if (rect.IsEmpty() || btn.IsEmpty()) return;
  // Motion is stopped before position and scale are written, or a running tween would move the
  // button away again. The wrapping sequence and the zoom both have the button's object as their
  // target, so this call reaches them.
  lb::Tween::KillTarget(&rect->Owner());
  btn->pos = slot;
  const auto& slotRect = pos[static_cast<size_t>(slot)];
  if (!slotRect.IsEmpty()) rect->SetAnchoredPosition(slotRect->AnchoredPosition());
  rect->Owner().SetLocalScale(slot == POSITION_BTT::MID ? 1.0f : kSideScale);
}

void SettingPopup::SetLanguageStart(Language lang) {
  for (int i = 0; i < 3; ++i) Place(i, static_cast<POSITION_BTT>(i));
  // If a language is listed twice the last entry wins. If it is missing, the buttons have already
  // been put in their slots but keep their old icons and labels.
  int index = -1;
  for (size_t i = 0; i < langArray.size(); ++i)
    if (langArray[i].lang == lang) index = static_cast<int>(i);
  if (index < 0) {
    lb::Log::Error("Error when get index of the language");
    return;
  }
  // The middle button shows the language, its neighbours the ones beside it.
  int n = static_cast<int>(langArray.size());
  for (int i = 0; i < 3; ++i) {
    // The double modulo keeps the index in range at both ends, since % keeps a negative sign in
    // C++. With 8 languages and index 7 the buttons show 6, 7 and 0; with index 0 the left one
    // gets (-1 % 8 + 8) % 8 = 7. An index was found, so n is at least 1.
    const LanguageStruct& shown = langArray[static_cast<size_t>(((index + i - 1) % n + n) % n)];
    if (!langIcons[static_cast<size_t>(i)].IsEmpty()) langIcons[static_cast<size_t>(i)]->sprite = shown.icon;
    if (!langLabels[static_cast<size_t>(i)].IsEmpty()) langLabels[static_cast<size_t>(i)]->SetText(LanguageCode(shown.lang));
  }
}

void SettingPopup::SelectLanguage(bool isRightDir) {
  // The indices are looked up once and kept, because the setSlot calls below change what ButtonAt
  // would return. Without a button in all three slots no turn is made.
  int left = ButtonAt(POSITION_BTT::LEFT), mid = ButtonAt(POSITION_BTT::MID), right = ButtonAt(POSITION_BTT::RIGHT);
  if (left < 0 || mid < 0 || right < 0) return;
  // A turn during a turn: the earlier motion ends where it was going.
  for (int b : {left, mid, right}) Place(b, langBtts[static_cast<size_t>(b)]->pos);

  auto rect = [this](int b) -> lb::RectTransform& { return langRects[static_cast<size_t>(b)].Get(); };
  auto setSlot = [this](int b, POSITION_BTT slot) { langBtts[static_cast<size_t>(b)]->pos = slot; };
  if (isRightDir) {
    // New slots are recorded before the motion starts. From the first layout, a turn to the right
    // sends button 1 to LEFT, 2 to MID and 0 to RIGHT; button 0 has to wrap round.
    setSlot(mid, POSITION_BTT::LEFT);
    setSlot(right, POSITION_BTT::MID);
    setSlot(left, POSITION_BTT::RIGHT);
    MoveTwo(rect(mid), SlotX(POSITION_BTT::LEFT));
    ZoomOutBtn(rect(mid).Owner());
    MoveTwo(rect(right), SlotX(POSITION_BTT::MID));
    ZoomInBtn(rect(right).Owner());
    MoveOne(rect(left), true, SlotX(POSITION_BTT::RIGHT));
  } else {
    setSlot(mid, POSITION_BTT::RIGHT);
    setSlot(left, POSITION_BTT::MID);
    setSlot(right, POSITION_BTT::LEFT);
    MoveTwo(rect(mid), SlotX(POSITION_BTT::RIGHT));
    ZoomOutBtn(rect(mid).Owner());
    MoveTwo(rect(left), SlotX(POSITION_BTT::MID));
    ZoomInBtn(rect(left).Owner());
    MoveOne(rect(right), false, SlotX(POSITION_BTT::LEFT));
  }
}

void SettingPopup::MoveTwo(lb::RectTransform& btn, float targetX) {
  lb::UiTween::AnchorPosX(&btn, targetX, kTurnTime).SetEase(lb::Ease::Linear);
}

void SettingPopup::MoveOne(lb::RectTransform& btn, bool isRightDir, float targetX) {
  float half = xDistance / 2;
  // Starts from the current position, so it relies on SelectLanguage having snapped the button to
  // its slot. With xDistance 260, a right turn takes the left button from -260 out to -390, jumps
  // it to 390 and brings it in to 260.
  float outward = btn.AnchoredPosition().x + (isRightDir ? -half : half);
  float farSide = targetX + (isRightDir ? half : -half);
  // The callback runs later, when the button may be gone, so it holds a reference it can test
  // instead of the bare one.
  lb::Ref<lb::RectTransform> r(&btn);
  lb::Sequence s = lb::Tween::NewSequence();
  s.Append(lb::UiTween::AnchorPosX(&btn, outward, kTurnTime / 2).SetEase(lb::Ease::Linear));
  s.AppendCallback([r, farSide] {
    if (!r.IsEmpty()) r->SetAnchoredPosition({farSide, r->AnchoredPosition().y});
  });
  s.Append(lb::UiTween::AnchorPosX(&btn, targetX, 0.2f).SetEase(lb::Ease::Linear));
  // Gives the whole sequence the button's object as target, so that Place can stop the pending
  // jump along with the slides.
  s.SetTarget(lb::Ref<lb::Object>(&btn.Owner()));
}

void SettingPopup::ZoomOutBtn(lb::SceneObject& btn) {
  lb::Tween::Scale(&btn, kSideScale, kTurnTime).SetEase(lb::Ease::Linear);
}

void SettingPopup::ZoomInBtn(lb::SceneObject& btn) { lb::Tween::Scale(&btn, 1.0f, kTurnTime).SetEase(lb::Ease::Linear); }
