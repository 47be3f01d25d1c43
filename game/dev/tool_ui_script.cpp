/*
 * Runs the developer panel's actions on the live game. Managers are looked up at the moment of
 * use, and a step whose manager is missing is skipped. The builder fills in the handles to texts
 * and containers, and tools meant for watching the battle hide the panel when they open.
 * GetFullHero spans several frames: it starts the hires, waits until they have arrived and then
 * reloads the scene.
 */
#include "game/dev/tool_ui_script.h"

#include <climits>
#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/plane/first_aid_kit_manager.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"
#include "game/dev/saved_game_reset.h"
#include "game/heroes/detail/hero_detail_ui.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/hero_ui_elem.h"

namespace {
// Like the helpers below, takes a handle that may be empty and then does nothing, so callers need
// no check of their own.
void SetText(const lb::Ref<lb::Text>& text, const std::string& value) {
  if (lb::Text* t = text.TryGet()) t->SetText(value);
}

void Toggle(const lb::Ref<lb::SceneObject>& object) {
  if (lb::SceneObject* o = object.TryGet()) o->SetActive(!o->ActiveSelf());
}

// Reads the object's own flag, the one Toggle flips, whatever the state of its parents.
bool Shown(const lb::Ref<lb::SceneObject>& object) {
  const lb::SceneObject* o = object.TryGet();
  return o && o->ActiveSelf();
}

void Hide(const lb::Ref<lb::SceneObject>& object) {
  if (lb::SceneObject* o = object.TryGet()) o->SetActive(false);
}
}  // namespace

void ToolUIScript::ShowTestUI() {
  Toggle(testContainer);
  RefreshPassVideoText();
}

void ToolUIScript::EventPassWathVideo() {
  if (auto flags = StaticVariable::Instance()) flags->isPassVideo = !flags->isPassVideo;
  RefreshPassVideoText();
}

void ToolUIScript::RefreshPassVideoText() {
  auto flags = StaticVariable::Instance();
  // Without the flags object the text reads False.
  const bool pass = flags && flags->isPassVideo;
  SetText(tmpPassVideo,
          std::string("PassVideo: ") + (pass ? "<color=green>True</color>" : "<color=red>False</color>"));
}

void ToolUIScript::GetFullHero() {
  // Drops the kinds of an earlier press, so the wait covers this round only.
  hiring_.clear();
  if (auto heroes = HeroManager::Instance()) {
    for (const auto& data : heroes->GetAllDataHeroLock()) {
      if (!data) continue;
      const ConvertPoint* field = heroes->convert.TryGet();
      // Asked again before each hire, because the hires use up the slots. At -1 the field is full
      // and the remaining heroes stay locked.
      if (!field || field->GetHeroSlotFree() == -1) break;
      heroes->AddHeroAction(*data, HeroUIElem::HireStar(data->heroName));
      hiring_.push_back(data->heroName);
    }
  }
  if (auto weapon = WeaponManager::Instance()) {
    weapon->level = kFullHeroWeaponLevel;
    weapon->SaveWeapon();
  }
  StartRoutine(ReloadWhenHired());
}

bool ToolUIScript::HiresArrived() const {
  auto heroes = HeroManager::Instance();
  // With no manager there is nothing to wait for; false here would keep the routine waiting.
  if (!heroes) return true;
  // One hero still on the way is enough to wait on; an empty list counts as arrived at once.
  for (HeroName kind : hiring_)
    if (heroes->IsArriving(kind)) return false;
  return true;
}

lb::Routine ToolUIScript::ReloadWhenHired() {
  // A hire's place in the line-up is saved when its hero arrives on the
  // field; a reload before that would bring it back off the field.
  const ToolUIScript* self = this;
  auto arrived = [self] { return self->HiresArrived(); };
  co_await lb::WaitUntil(arrived);
  ReloadScene();
}

void ToolUIScript::ResetGameplay() { ReloadScene(); }

void ToolUIScript::ReloadScene() {
  // Cleared before the reload, so the new scene's listeners register on an empty bus.
  EventManager::Clear();
  lb::Engine::Current().Scenes().ReloadActive();
}

void ToolUIScript::ResetData() { SavedGameReset::Request(); }

void ToolUIScript::ResetAllData() { SavedGameReset::Request(); }

void ToolUIScript::AddCoin() {
  if (auto wallet = CoinSystem::Instance()) wallet->ChangeMoney(Currency::GOLD, CoinCheat());
  AddGreenCrystal();
  AddGem();
}

void ToolUIScript::AddGreenCrystal() {
  if (auto wallet = CoinSystem::Instance()) wallet->ChangeMoney(Currency::CRYSTAL, kCrystalCheat);
}

void ToolUIScript::AddGem() {
  auto wallet = CoinSystem::Instance();
  if (!wallet) return;
  // The count is an int: past its top it would wrap to a debt.
  const int room = wallet->gem >= 0 ? INT_MAX - wallet->gem : kGemCheat;
  const int add = room < kGemCheat ? room : kGemCheat;
  if (add > 0) wallet->ChangeMoney(Currency::GEM, add);
}

void ToolUIScript::RemoveAllCoin() {
  if (auto wallet = CoinSystem::Instance()) wallet->ResetCoinTotal();
}

void ToolUIScript::GetItem() {
  if (auto equipment = EquipmentManager::Instance()) equipment->TestGetItem();
}

void ToolUIScript::AddCard() {
  const Hero* hero = HeroDetailUI::heroCurrent().TryGet();
  if (!hero || hero->Kind() == HeroName::NULL_) {
    lb::Log::Warning("developer panel: no hero in the hero detail to add cards to");
    return;
  }
  PersistantHeroCardData& cards = RuntimeStorage::persistantHeroCardData();
  cards.AddCard(hero->Kind(), kCardCheat);
  cards.SavingData();
}

void ToolUIScript::ShowEnemyInfo() {
  Toggle(enemyInfo);
  // Tested after the toggle, so this branch is the one that has just opened the lines.
  if (Shown(enemyInfo)) {
    // The numbers are read beside the battle, not under the panel.
    Hide(testContainer);
    // Listens only while the lines are shown; each new stage then rewrites them.
    nextStageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &ToolUIScript::UpdateEnemyInfoText});
    // The event comes only with the next stage, so the current one is filled in by hand.
    UpdateEnemyInfoText();
  } else {
    nextStageListener_.Reset();
  }
}

void ToolUIScript::UpdateEnemyInfoText() {
  const int stage = FormulaSources::StageCurrent();
  auto heroes = HeroManager::Instance();
  BigNumber hp, gold, damage;
  // Health, gold and damage come back through the references; the heroes' total health goes in, or
  // 0 without a manager.
  Formulas::CalculateEnemyInfo(hp, stage, gold, damage, heroes ? heroes->GetHpTotal() : BigNumber(0));
  auto firstAid = FirstAidKitManager::Instance();
  hp = hp * BigNumber(firstAid ? firstAid->effect : 1.0f);
  // The bonuses are added before they multiply: 0.2, 0.1 and 0.3 give 1.6, not 1.2 * 1.1 * 1.3.
  const float bonus = 1.0f + FormulaSources::Artifact().gold_drop + FormulaSources::Milestone().increaseGoldDrop +
                      (heroes ? heroes->GetAddGoldDrop() : 0.0f);
  gold = gold * BigNumber(bonus);
  SetText(enemyInfoTexts[0], "Hp: " + hp.ToStringDebug());
  SetText(enemyInfoTexts[1], "Damage: " + damage.ToStringDebug());
  SetText(enemyInfoTexts[2], "Gold: " + gold.ToStringDebug());
}

void ToolUIScript::NextLevel() {
  if (LevelInputField* field = inputFieldLevel.TryGet()) {
    // Emptied before it is shown, so the number of an earlier jump is not sent again by a quick
    // GO.
    field->Clear();
    field->Owner().SetActive(true);
  }
}

void ToolUIScript::EndEditInputField() {
  LevelInputField* field = inputFieldLevel.TryGet();
  if (!field) return;
  // A typed 12 is passed on as 11, from which the loop goes on to 12; a typed 1 is passed on as 0.
  const std::optional<int> stage = field->Number();
  // Nothing typed: the field stays for the stage still to come.
  if (!stage) return;
  // The stage loop goes on one stage past the one it is sent to.
  if (auto level = LevelManager::Instance()) level->StartRoutine(level->SetNextToStageCustom(*stage - 1));
  field->Owner().SetActive(false);
  Hide(testContainer);
}

void ToolUIScript::ShowTimescaleControl() {
  Toggle(timescaleContainer);
  // The controls are used while watching the battle: the panel makes way.
  if (Shown(timescaleContainer)) Hide(testContainer);
  RefreshTimescaleText();
}

void ToolUIScript::IncreaseTimescale() {
  lb::Time::SetTimeScale(lb::Time::TimeScale() + 1);
  // The label reads the scale back from lb::Time, so it shows the value in force and not a count
  // kept here.
  RefreshTimescaleText();
}

void ToolUIScript::DecreaseTimescale() {
  lb::Time::SetTimeScale(lb::Time::TimeScale() - 1);
  RefreshTimescaleText();
}

void ToolUIScript::RefreshTimescaleText() {
  char shown[16];
  // %g writes whole scales without decimals, "2" and not "2.000000".
  std::snprintf(shown, sizeof shown, "%g", lb::Time::TimeScale());
  SetText(textScale, shown);
}

void ToolUIScript::OnHide() {
  nextStageListener_.Reset();
  // Hidden together with its listener: lines left active would be stale, and the next press would
  // close them instead of listening again.
  Hide(enemyInfo);
}

// The listener holds a pointer to this script, so it must not outlive it.
void ToolUIScript::OnDestroy() { nextStageListener_.Reset(); }
