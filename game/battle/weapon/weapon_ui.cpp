/*
 * Drives the weapon panel and its level-up button from the state of the shared WeaponManager.
 * Setup redraws the panel and derives each skill button's state from the selected skill and the
 * current stage, while presses and stage events change single buttons afterwards. The level-up
 * button quotes a price for the shared upgrade mode, buys through the manager and then has the
 * panel redrawn. Both components hold their event subscription only while shown, and widgets that
 * are not wired are skipped.
 */
#include "game/battle/weapon/weapon_ui.h"

#include "engine/ui/canvas.h"
#include "game/battle/art/battle_art.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/ui_sprites.h"

void WeaponUI::OnCreate() {
  rectTransform = lb::Ref<lb::RectTransform>(GetComponent<lb::RectTransform>());
  FindWeapon();
}

// Keeps the manager once found and looks again on later calls while there is none, so the panel
// may be created before the dragon.
bool WeaponUI::FindWeapon() {
  if (!weaponManager) weaponManager = WeaponManager::Instance();
  return static_cast<bool>(weaponManager);
}

int WeaponUI::CurrentStage() { return FormulaSources::StageCurrent(); }

void WeaponUI::OnShow() {
  stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &WeaponUI::CheckOpenSKillByStage});
}

void WeaponUI::OnHide() { stageListener_.Reset(); }

void WeaponUI::Setup() {
  if (!FindWeapon()) return;
  const WeaponManager& w = *weaponManager;
  if (dragonSkeleton) {
    dragonSkeleton->SetSkeletonData(nullptr);
    dragonSkeleton->SetSkeletonData(w.skeletonCurrent);
    // The clip is looked up first, so a skeleton without the idle clip gets no animation request.
    if (dragonSkeleton->FindClip(BattleArt::DRAGON_IDLE)) dragonSkeleton->SetAnimation(0, BattleArt::DRAGON_IDLE, true);
  }
  if (levelText) levelText->SetText(std::to_string(w.level));
  if (damageText) damageText->SetText(w.damage.ToString());
  // The cast drops the fraction: a chance of 0.125 shows as 12.
  if (critChanceText)
    critChanceText->SetText(std::to_string(static_cast<int>(w.critChance * 100)) + DefaultValue::PERCENT_TEXT);
  stage = CurrentStage();
  // The manager counts skills from 1 and the buttons from 0: skill 2 marks btns[1], and 0 gives
  // -1, which matches no button.
  const int s = w.skillSelectIndex - 1;
  for (int i = 0; i < 3; ++i) {
    WeaponButtonUI& btn = btns[i];
    if (i == s) btn.state = StateButton::USED;
    const int unlock = w.stageOpenSkill[i];
    // The stage check comes after the selection mark and overrides it. With an unlock stage of 50,
    // stage 50 opens a blocked button, while stage 49 blocks it even if it was just marked USED.
    if (stage >= unlock && btn.state == StateButton::BLOCK) btn.state = StateButton::CAN_USE;
    if (stage < unlock && btn.state != StateButton::BLOCK) btn.state = StateButton::BLOCK;
    SetupBtn(btn);
  }
}

void WeaponUI::SetupUI(int index) {
  // Takes the skill number counted from 1; anything outside 1 to 3 is ignored.
  if (index >= 1 && index <= 3) SelectBtn(index - 1);
}

void WeaponUI::SelectBtn(int index) {
  if (index < 0 || index > 2 || !FindWeapon()) return;
  WeaponButtonUI& btn = btns[index];
  switch (btn.state) {
    case StateButton::BLOCK:
      // A blocked button leaves here, so the manager never hears of the press.
      return;
    case StateButton::CAN_USE:
      // The previously used button steps back first, which keeps at most one button USED after a
      // selection.
      for (WeaponButtonUI& other : btns)
        if (other.state == StateButton::USED) SetupBtt(StateButton::CAN_USE, other);
      SetupBtt(StateButton::USED, btn);
      break;
    case StateButton::USED:
      SetupBtt(StateButton::CAN_USE, btn);
      break;
  }
  // Reached both when a button is selected and when a used one is released, with the same
  // arguments in either case.
  weaponManager->SetSkillByUI(index + 1, true);
}

void WeaponUI::SetupBtn(WeaponButtonUI& btn) {
  if (btn.state == StateButton::BLOCK) SetupBtnDetail(btn);
  else SetupBtt(btn.state, btn);
}

void WeaponUI::SetupBtt(StateButton state, WeaponButtonUI& btn) {
  if (btn.text) {
    btn.text->Owner().SetActive(true);
    // The state's number is the index into stringState, so the texts must follow the enum order:
    // USED is 1, CAN_USE is 2.
    btn.text->SetText(stringState[static_cast<int>(state)]);
  }
  if (btn.iconBtt) btn.iconBtt->Owner().SetActive(false);
  if (btn.frameBtt) btn.frameBtt->sprite = state == StateButton::USED ? usedBtt : canUseBtt;
  btn.state = state;
}

// Hides the text and shows the padlock; SetupBtt reverses both when the button opens.
void WeaponUI::SetupBtnDetail(WeaponButtonUI& btn) {
  if (btn.text) btn.text->Owner().SetActive(false);
  if (btn.iconBtt) {
    btn.iconBtt->Owner().SetActive(true);
    btn.iconBtt->texture = blockIcon;
  }
  if (btn.frameBtt) btn.frameBtt->sprite = blockBtt;
  btn.state = StateButton::BLOCK;
}

void WeaponUI::CheckOpenSKillByStage() {
  if (!FindWeapon()) return;
  stage = CurrentStage();
  for (int i = 0; i < 3; ++i) {
    WeaponButtonUI& btn = btns[i];
    // Opens a button at most once through this path, because notifyUI stays set. A button that
    // Setup has already opened is no longer BLOCK and is passed over.
    if (weaponManager->stageOpenSkill[i] <= stage && !notifyUI[i] && btn.state == StateButton::BLOCK) {
      notifyUI[i] = true;
      btn.state = StateButton::CAN_USE;
      SetupBtn(btn);
    }
  }
}

// ---- Level-up button ----

void WeaponLevelUpUI::OnShow() {
  goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &WeaponLevelUpUI::Refresh});
  // Gold may have changed while the button was hidden and unsubscribed, so the price is refreshed
  // at once.
  Refresh();
}

void WeaponLevelUpUI::OnHide() { goldListener_.Reset(); }

void WeaponLevelUpUI::Refresh() {
  const UpgradeMode mode = StaticVariable::UpgradeTime();
  if (modeText) {
    modeText->SetText(mode == UpgradeMode::ONE_TIME   ? DefaultValue::UPGRADE_TEXT_X1
                      : mode == UpgradeMode::TEN_TIME ? DefaultValue::UPGRATE_x10_TEXT
                                                      : DefaultValue::UPGRATE_MAX_TEXT);
  }
  // The mode text is already set by now, so it is right even without a dragon; price and button
  // stay as they were.
  if (!WeaponManager::Instance()) return;
  const WeaponUpgrade u = WeaponManager::PriceOfMode(mode);
  if (priceText) priceText->SetText(u.total.ToString() + DefaultValue::GOLD_ICON);
  if (button) button->interactable = u.affordable;
  if (buttonImage) buttonImage->sprite = u.affordable ? UiSprites::ButtonPrimary : UiSprites::ButtonDisabled;
}

bool WeaponLevelUpUI::Press() {
  lb::Ref<WeaponManager> weapon = WeaponManager::Instance();
  if (!weapon) return false;
  const bool bought = weapon->LevelUpByMode(StaticVariable::UpgradeTime());
  if (bought) {
    if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->PlayOnShot(Sound::UPGRADE);
    EventManager::CallEvent(GameEvent::UPGRADE_DRAGON);
    if (WeaponUI* p = panel.TryGet()) p->Setup();
  }
  // Runs after a refused purchase too, so price and button match the current gold either way.
  Refresh();
  return bought;
}

void WeaponLevelUpUI::NextMode() {
  // Steps through the modes in a circle, 0, 1, 2 and back to 0, which relies on them being
  // numbered 0 to 2.
  const int next = (static_cast<int>(StaticVariable::UpgradeTime()) + 1) % 3;
  StaticVariable::UpgradeTime() = static_cast<UpgradeMode>(next);
  if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->PlayOnShot(Sound::BUTTON_CLICK);
  Refresh();
}
