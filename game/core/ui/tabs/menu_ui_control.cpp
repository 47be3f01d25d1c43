/*
 * Keeps the five menu buttons' locks, looks and dots in step with the preferences, the stage and
 * the game's records. A press passes PressAccepted, then PressCommon recolours the bar and hands
 * the index to TabMenuControl, which opens, switches or closes the panel. Unlocks are written to
 * the preferences and mirrored in stateBtns, which the press and colour code reads. The start
 * routine waits for the chest record before it sets up the locks, so until then only the hero
 * button counts as unlocked.
 */
#include "game/core/ui/tabs/menu_ui_control.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/shop_records.h"

namespace {
bool HasKey(const char* key) { return StaticVariable::HasPlayerPref(key); }

// Sets a dot's alpha now, or fades it.
void SetDot(const lb::Ref<lb::CanvasGroup>& dot, float alpha, float fade) {
  lb::CanvasGroup* g = dot.TryGet();
  if (!g) return;
  // A fade still running would go on writing alpha over the new value, so it is stopped first.
  lb::Tween::KillTarget(g);
  if (fade <= 0) {
    g->alpha = alpha;
    return;
  }
  lb::UiTween::Fade(g, alpha, fade);
}
}  // namespace

// ---- MenuButton ---------------------------------------------------------

void MenuButton::UnLock() {
  if (auto* l = gobLock.TryGet()) l->SetActive(false);
  if (auto* i = gobIcon.TryGet()) i->SetActive(true);
}

void MenuButton::Lock() {
  if (auto* l = gobLock.TryGet()) l->SetActive(true);
  if (auto* i = gobIcon.TryGet()) i->SetActive(false);
}

void MenuButton::SetBorder(const std::string& sprBorder) {
  if (auto* b = borderButton.TryGet()) b->sprite = sprBorder;
}

void MenuButton::ActiveNotification() { SetDot(canvasNotification, 1, kDotFade); }
void MenuButton::DeActiveNotification() { SetDot(canvasNotification, 0, kDotFade); }

// ---- Start ----------------------------------------------------------------

void MenuUIControl::OnStart() { StartRoutine(StartSequence()); }

lb::Routine MenuUIControl::StartSequence() {
  // The shop dot needs the owned-chest record; the shop loads it.
  auto chestsLoaded = [] { return ShopRecords::shopChestRunTime() != nullptr; };
  co_await lb::WaitUntil(chestsLoaded);
  // Called once by hand so the dot shows the present total; the listener covers later changes.
  LisnerChangeChestWood();
  chestListener_ =
      EventManager::AddListener(GameEvent::CHANGE_CHEST_WOOD, {this, &MenuUIControl::LisnerChangeChestWood});
  // Presses are also refused for the first kPressGuard seconds after this point.
  lastTimePress = lb::Time::TimeSinceStart();
  UnlockMenuBtn();
  if (!links.merchantReady) co_return;  // no merchant in this scene
  MenuUIControl* self = this;
  auto merchantReady = [self] { return self->links.merchantReady && self->links.merchantReady(); };
  co_await lb::WaitUntil(merchantReady);
  PushNotiToTabMerchant();
}

// The event subscriptions go first, so no event reaches a bar that is being torn down.
void MenuUIControl::OnDestroy() {
  chestListener_.Reset();
  stageListener_.Reset();
  Singleton<MenuUIControl>::OnDestroy();
}

// ---- Unlocking ------------------------------------------------------------

void MenuUIControl::UnlockMenuBtn() {
  menuButtons[0].UnLock();
  // With all four keys stored there is nothing left to unlock, so the NEXT_STAGE listener is not
  // added.
  if (HasKey(QUEST) && HasKey(MERCHANT) && HasKey(ARTIFACT) && HasKey(StaticVariable::SHOTCUT_SHOP)) {
    for (int i = 1; i < kMenuButtonCount; ++i) {
      stateBtns[i] = true;
      menuButtons[i].SetBorder(borders[0]);
      menuButtons[i].UnLock();
    }
    RefreshQuestDot(false);
    return;
  }
  // Added once only, so calling this method again does not make each stage run the check twice.
  if (!stageListener_)
    stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &MenuUIControl::CheckUnlockMenuButton});
  // Indexed like menuButtons. Entry 0 is null because the hero button has no key, and the loop
  // starts at 1.
  const char* keys[kMenuButtonCount] = {nullptr, QUEST, MERCHANT, ARTIFACT, StaticVariable::SHOTCUT_SHOP};
  for (int i = 1; i < kMenuButtonCount; ++i) {
    if (HasKey(keys[i])) {
      stateBtns[i] = true;
      menuButtons[i].SetBorder(borders[0]);
      menuButtons[i].UnLock();
    } else {
      stateBtns[i] = false;
      menuButtons[i].SetBorder(borders[2]);
      menuButtons[i].Lock();
    }
  }
  RefreshQuestDot(false);
}

// Each button is tested on its own, so one call can unlock several. At stage 110 with no keys
// stored, quests (40), merchant (25) and shop (101) unlock, while artifacts (250) stay locked. A
// stored key keeps a button from being unlocked again.
void MenuUIControl::CheckUnlockMenuButton() {
  int s = links.stageCurrent ? links.stageCurrent() : 0;
  if (s >= kUnlockQuestStage && !HasKey(QUEST)) UnlockAMenuBtn(1);
  if (s >= kUnlockMerchantStage && !HasKey(MERCHANT)) UnlockAMenuBtn(2);
  if (s >= kUnlockArtifactStage && !HasKey(ARTIFACT)) UnlockAMenuBtn(3);
  if (s >= kUnlockShopStage && !HasKey(StaticVariable::SHOTCUT_SHOP)) UnlockAMenuBtn(4);
}

void MenuUIControl::UnlockAMenuBtn(int index) {
  if (index < 1 || index >= kMenuButtonCount) return;
  try {
    lb::Preferences& prefs = GamePrefs::Store();
    switch (index) {
      case 1: prefs.SetInt(QUEST, 1); break;
      case 2: prefs.SetInt(MERCHANT, 1); break;
      case 3:
        prefs.SetInt(ARTIFACT, 1);
        prefs.SetInt(kArtifactScreenKey, 1);
        break;
      case 4: StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_SHOP, 1); break;
    }
    // The preference is written and flushed before the button changes. If the store throws, the
    // error is logged and the button keeps its locked look and state.
    GamePrefs::Flush();
    stateBtns[index] = true;
    menuButtons[index].SetBorder(borders[0]);
    menuButtons[index].UnLock();
    // The quest dot's object depends on the stored key, so it is refreshed now to let a dot
    // reported earlier appear.
    if (index == 1) RefreshQuestDot(false);
  } catch (const std::exception& e) {
    lb::Log::Error(std::string("UnlockAMenuBtn: ") + e.what());
  }
}

// ---- Presses and looks ----------------------------------------------------

bool MenuUIControl::PressAccepted(int tabIndex) const {
  if (!IsUnlocked(tabIndex)) return false;
  // A feature not built yet has no panel to open.
  if (TabMenuControl* tabs = tabMenuControl.TryGet(); !tabs || !tabs->HasTab(tabIndex)) return false;
  // The guard counts from the last accepted press, since refused ones leave lastTimePress alone.
  // After a press at 10.0, one at 10.1 is refused and one at 10.3 passes.
  return lb::Time::TimeSinceStart() - lastTimePress >= kPressGuard;
}

// Call only after PressAccepted, which has checked that tabMenuControl is set; it is used here
// without a test.
void MenuUIControl::PressCommon(int tabIndex) {
  lastTimePress = lb::Time::TimeSinceStart();
  ChangeColorBtt(tabIndex);
  tabMenuControl->ActiveTabByIndex(tabIndex);
  if (lb::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOnShot(Sound::TAB_CLICK, 1);
}

void MenuUIControl::PressBtnEvent(int tabIndex) {
  if (!PressAccepted(tabIndex)) return;
  PressCommon(tabIndex);
  lb::Ref<AnalyticsServices> analytics = AnalyticsServices::Instance();
  if (!analytics) return;
  if (tabIndex == static_cast<int>(MenuButtonName::MERCHANT))
    analytics->SendNoParam("ads_offer_merchant_clickbutton");
  else if (tabIndex == static_cast<int>(MenuButtonName::SHOP))
    analytics->SendEventPressButton("bottom_shop_btn", SCREENID::GAMEPLAY);
}

void MenuUIControl::PressBtnEventInDirect(int tabIndex) {
  if (!PressAccepted(tabIndex)) return;
  PressCommon(tabIndex);
}

// Writes both the frame and the icon. The frame sprite doubles as the selected state that
// ChangeColorBtt reads back, so borders[0] and borders[1] must differ.
void MenuUIControl::ShowLook(int index, bool selected) {
  MenuButton& b = menuButtons[index];
  b.SetBorder(borders[selected ? 1 : 0]);
  if (lb::SceneObject* icon = b.gobIcon.TryGet())
    if (auto* img = icon->GetComponent<lb::Image>()) img->sprite = selected ? iconOns[index] : iconOffs[index];
}

void MenuUIControl::ChangeColorBtt(int index) {
  for (int i = 0; i < kMenuButtonCount; ++i) {
    if (!stateBtns[i]) continue;
    if (i == index) {
      lb::Image* frame = menuButtons[i].borderButton.TryGet();
      // A normal frame becomes selected and any other becomes normal. Pressing button 2 while 1 is
      // selected selects 2 and clears 1; pressing 2 again clears it.
      ShowLook(i, frame && frame->sprite == borders[0]);
    } else {
      ShowLook(i, false);
    }
  }
}

void MenuUIControl::ResetAllColorMenuBtt() { ChangeColorBtt(-1); }

// ---- Red dots -------------------------------------------------------------

void MenuUIControl::PushNotificationToQuest(RedDotNotiType redDotNotiType, bool value) {
  switch (redDotNotiType) {
    case RedDotNotiType::QUEST: isNotiQuest = value; break;
    case RedDotNotiType::ARCHIMENT: isNotiArchiment = value; break;
    case RedDotNotiType::MILESTONE: isNotiMilestone = value; break;
  }
  // The three flags are kept apart, so clearing one source does not hide a dot another source
  // still needs.
  RefreshQuestDot(true);
}

// The dot's object is off while the quests are locked, so a dot reported
// early waits there and appears once the button unlocks.
void MenuUIControl::RefreshQuestDot(bool fade) {
  lb::CanvasGroup* dot = menuButtons[1].canvasNotification.TryGet();
  if (!dot) return;
  dot->Owner().SetActive(HasKey(QUEST));
  bool any = isNotiQuest || isNotiArchiment || isNotiMilestone;
  SetDot(menuButtons[1].canvasNotification, any ? 1.0f : 0.0f, fade ? kDotFade : 0);
}

void MenuUIControl::PushNotiToTabMerchant() {
  // Both an unbound link and a locked merchant button turn the dot off.
  bool on = HasKey(MERCHANT) && links.checkStoreTimeExits && links.checkStoreTimeExits();
  SetDot(menuButtons[2].canvasNotification, on ? 1.0f : 0.0f, 0);
}

void MenuUIControl::LisnerChangeChestWood() {
  bool any = false;
  // Without a loaded record the dot fades out, as it does for a total of zero.
  if (ShopRecords::shopChestRunTime())
    any = ShopRecords::shopChestRunTime()->GetChestRuntimeItem(ChestId::CHEST_COMMON).total > BigNumber(0);
  SetDot(menuButtons[4].canvasNotification, any ? 1.0f : 0.0f, kDotFade);
}

// ---- Damage labels and pointer targets -------------------------------------

void MenuUIControl::OnLateUpdate() {
  if (lb::Time::FrameCount() % kDpsEveryFrames != 0 || !links.readDps) return;
  BigNumber tap, heroes;
  // A false result leaves all three labels as they were, so they never show half a reading.
  if (!links.readDps(tap, heroes)) return;
  if (auto* t = _tapDPS.TryGet()) t->SetText(tap.ToString());
  if (auto* t = _heroesDPS.TryGet()) t->SetText(heroes.ToString());
  if (auto* t = _totalDPS.TryGet()) t->SetText((tap + heroes).ToString());
}

lb::SceneObject* MenuUIControl::GetButtonMenuByIndex(int index) const {
  if (index < 0 || index >= kMenuButtonCount) return nullptr;
  lb::Image* frame = menuButtons[index].borderButton.TryGet();
  return frame ? &frame->Owner() : nullptr;
}

lb::SceneObject* MenuUIControl::GetSkillBtnByIndex(int index) const {
  lb::RectTransform* container = skillContainer.TryGet();
  if (!container || index < 0) return nullptr;
  // Counted over the buttons only: the row also holds its backdrop strip.
  lb::SceneObject& row = container->Owner();
  // The index drops only on children with a Button. For a row of strip, A, B and index 1, the
  // strip is skipped, A lowers the index to 0 and B is returned. An index past the last button
  // gives null.
  for (size_t i = 0; i < row.ChildCount(); ++i)
    if (lb::SceneObject* c = row.Child(i); c->GetComponent<lb::Button>() && index-- == 0) return c;
  return nullptr;
}
