// Hiring, the line-up and its restore at start-up, and the roster's
// questions. The queries and buffs over all heroes are in hero_manager_team.cpp.
#include "game/battle/roster/hero_manager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/change_position_hero_script.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/asset_loader.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/storage/runtime_storage.h"

namespace {
constexpr lb::Vec2 kEntryOffset{3, 0};  // a hired hero walks in from 3 units left of its slot

// Runs `done` when the scope ends, also when it ends by a failure.
template <class F>
struct AtExit {
  // Runs inside a destructor, so an exception leaving it would end the program; keep it to simple
  // work such as setting a flag.
  F done;
  ~AtExit() { done(); }
};
// Lets AtExit be built from a lambda without naming the lambda's type.
template <class F>
AtExit(F) -> AtExit<F>;
}  // namespace

const std::vector<HeroName>& HeroManager::RosterOrder() {
  static const std::vector<HeroName> order(std::begin(HeroAssets::kRosterOrder), std::end(HeroAssets::kRosterOrder));
  return order;
}

// ---- Start-up -------------------------------------------------------------

void HeroManager::OnCreate() {
  Singleton<HeroManager>::OnCreate();
  dieListener_ = HeroEvents::AddListener(GameEvent::DIE_HERO, {this, &HeroManager::HeroDie});
  revivalListener_ = HeroEvents::AddListener(GameEvent::REVIVAL_HERO, {this, &HeroManager::RevivalHero});
  // Sets the order in which heroes are restored and in which HeroesOnField lists them.
  heroNames = RosterOrder();
  LoadCost();
  InstallFormulaReaders();
}

void HeroManager::OnShow() {
  // The restore runs on this object, which can run routines only once shown.
  if (setupStarted_) return;
  setupStarted_ = true;
  SetupData();
}

void HeroManager::OnDestroy() {
  // Just the manager that is the current instance unplugs the readers; a duplicate being destroyed
  // must not cut off the live one.
  if (HasInstance() && Instance().Raw() == static_cast<const lb::Object*>(this)) {
    FormulaSources::Readers& r = FormulaSources::Install();
    r.heroNumber = nullptr;
    r.levelHeroMin = nullptr;
    r.totalLevelAllHero = nullptr;
    r.heroDieCount = nullptr;
  }
  Singleton<HeroManager>::OnDestroy();
}

void HeroManager::InstallFormulaReaders() {
  if (Instance().Raw() != static_cast<const lb::Object*>(this)) return;
  // The readers can outlive this object, so they hold a reference they can test. Once it is gone
  // they answer 0, or 1000 for the lowest level.
  lb::Ref<HeroManager> self(this);
  FormulaSources::Readers& r = FormulaSources::Install();
  r.heroNumber = [self] { return self.IsEmpty() ? 0 : self->heroNumber; };
  r.levelHeroMin = [self] { return self.IsEmpty() ? 1000 : self->GetLevelHeroMin(); };
  r.totalLevelAllHero = [self] { return self.IsEmpty() ? 0 : self->GetTotalLevelAllHero(); };
  r.heroDieCount = [self] { return self.IsEmpty() ? 0 : static_cast<int>(self->heroDieList.size()); };
}

void HeroManager::LoadCost() {
  heroCost = {
      {HeroName::ARCHER, BigNumber(8.0, 0)},     {HeroName::ASSASSIN, BigNumber(120.0, 0)},
      {HeroName::MAGE, BigNumber(120.0, 1)},     {HeroName::GUNNER, BigNumber(210.0, 2)},
      {HeroName::SANTA, BigNumber(810.0, 2)},    {HeroName::VAMPIRE, BigNumber(6.0, 3)},
      {HeroName::SUMMONER, BigNumber(170.0, 3)}, {HeroName::NUN, BigNumber(450.0, 3)},
      {HeroName::ZEUS, BigNumber(12.0, 4)},      {HeroName::CYBORG, BigNumber(83.0, 5)},
      {HeroName::MONK, BigNumber(35.0, 7)},      {HeroName::THOR, BigNumber(130.0, 9)},
  };
}

void HeroManager::SetupData() {
  // Taken before the routine starts, because restored heroes are placed from this list.
  if (!convert.IsEmpty()) slots = convert->GetHeroArrPos();
  StartRoutine(SetupHeroByPersistantData());
  SetupWeaponByPersistantData();
}

// Restores the heroes saved as being in battle, one after another in roster order. Loading one at
// a time makes slot conflicts come out the same on each start: the kind earlier in the roster
// keeps the slot.
lb::Routine HeroManager::SetupHeroByPersistantData() {
  LoadHeroDataToHeroes();
  int firstTime = StaticVariable::GetPlayerPref(StaticVariable::EQUIP_HERO_FIRST_TIME);
  for (HeroName kind : heroNames) {
    auto it = heroes.find(kind);
    if (it == heroes.end() || !it->second->isHeroBattle) continue;
    const HeroDataCombine* combine = CombineOf(kind);
    if (!combine || combine->templateReference.Empty()) {
      lb::Log::Error("Asset Reference failed!");
      continue;
    }
    // Cleared before the request, because the loader may call back at once. In that case the flag
    // is already true again below and the routine does not wait.
    restoreStepDone_ = false;
    lb::Ref<HeroManager> self(this);
    AssetLoader::GetSceneObjectAsset(combine->templateReference, [self, kind](lb::TemplatePtr tpl) {
      if (!self.IsEmpty()) self->OnRestoredHeroLoaded(kind, std::move(tpl));
    });
    if (!restoreStepDone_) co_await lb::WaitUntil([this] { return restoreStepDone_; });
  }
  if (firstTime == 0) StaticVariable::SavePlayerPref(StaticVariable::EQUIP_HERO_FIRST_TIME, 1);
  // These follow the loop so that they see the complete restored line-up.
  RefreshAddHeroArea();
  StartRoutine(RunOtherAddHeroActions());
  Hero::RefreshItemCanEquip();
}

void HeroManager::OnRestoredHeroLoaded(HeroName kind, lb::TemplatePtr tpl) {
  // The restore waits for this step; a failure in it must not stop the
  // heroes after it from coming back.
  AtExit release{[this] { restoreStepDone_ = true; }};
  try {
    auto it = heroes.find(kind);
    if (!tpl || it == heroes.end() || convert.IsEmpty()) return;
    // A reference to the stored record, so a corrected slotIndex below changes the saved data and
    // not a copy.
    HeroDataStruct& record = *it->second;
    int s = record.slotIndex;
    // If two records both claim slot 2, the first one gets it and the second moves to the lowest
    // free slot, say 0. A negative or too large number ends up here as well.
    if (!convert->CheckSlotFree(s)) {
      // A damaged file can give no slot, or one another hero already holds.
      int free = convert->GetHeroSlotFree();
      lb::Log::Warning("hero " + std::string(HeroAssets::Key(kind)) + " saved in battle slot " + std::to_string(s) +
                       ", which is not free; " + (free < 0 ? "not restored" : "placed in slot " + std::to_string(free)));
      if (free < 0) return;
      record.slotIndex = s = free;
    }
    lb::SceneObject* obj = tpl->Instantiate(nullptr);
    Hero* hero = obj->GetComponent<Hero>();
    if (!hero) {
      lb::Log::Error("the template of hero " + std::string(HeroAssets::Key(kind)) + " has no Hero");
      lb::Destroy(obj);
      return;
    }
    hero->roster = lb::Ref<HeroManager>(this);
    hero->SetupDataFromStorage(record);
    // A restored hero stands in its slot at once, without the walk a newly hired one makes.
    hero->SetState(Entity::EntityState::IDLE);
    lb::Ref<Hero> ref(hero);
    heros[kind] = ref;
    heroNumber += 1;
    StartRoutine(AddSkillUI(s, ref));
    convert->SetupHeroToSlotFree(s, kind);
    // The list taken at start-up can be shorter than the slot number, in which case the position
    // is read afresh.
    obj->SetPosition(static_cast<size_t>(s) < slots.size() ? slots[s] : convert->GetHeroArrPos()[s]);
    // Marks exactly point s as taken. GetHeroPos is not used here, as it could choose a different
    // point.
    convert->AddIDbyIndex(s);
    hero->drag_id = convert->GetTranformBuySlot(s).Owner().Name();
    // Read after the hero has been placed, otherwise the template's own position would become its
    // home.
    hero->drag_position_default = obj->Position();
    if (auto drag = ChangePositionHeroScript::Instance(); !drag.IsEmpty()) drag->AddHero(*hero);
    StartRoutine(AddToListHeroPos(ref));
    // Counts towards the price of the next hire, see GetCoinBuyNextHero.
    slotCount += 1;
  } catch (const std::exception& e) {
    lb::Log::Error(std::string("restoring hero ") + HeroAssets::Key(kind) + " failed: " + e.what());
  }
}

void HeroManager::SetupWeaponByPersistantData() {
  if (!weapon.IsEmpty() || weaponTemplate.Empty()) return;
  PersistantLevelData::WeaponStruct saved;
  // Without level data the default values of `saved` are used, and the weapon still appears.
  if (RuntimeStorage::persistantLevelData()) saved = RuntimeStorage::persistantLevelData()->GetWeaponData();
  lb::Ref<HeroManager> self(this);
  AssetLoader::GetSceneObjectAsset(weaponTemplate, [self, saved](lb::TemplatePtr tpl) {
    // Checked again because another request may have put a weapon on the field while this one was
    // loading.
    if (self.IsEmpty() || !tpl || !self->weapon.IsEmpty()) return;
    lb::SceneObject* dragon = tpl->Instantiate(nullptr);
    if (!self->convert.IsEmpty()) dragon->SetPosition(self->convert->GetWeaponPos());
    dragon->SetRotation(0);
    self->weapon = lb::Ref<lb::SceneObject>(dragon);
    if (self->links.setupWeapon) self->links.setupWeapon(*dragon, saved._level, saved._skillUsingIndex);
  });
}

// ---- Hiring and line-up ---------------------------------------------------

void HeroManager::AddHeroAction(const HeroData& heroData, int star) {
  // The purchase comes first, since MoveHeroToBattle looks up the record it creates. With no free
  // slot the hero is bought but stays off the field.
  BuyHero(heroData, star);
  HeroName kind = heroData.heroName;
  // A kind whose template is still loading counts as on the field, so it cannot raise slotCount
  // twice.
  bool onField = heros.count(kind) > 0 || arriving_.count(kind) > 0;
  bool slotFree = !convert.IsEmpty() && convert->GetHeroSlotFree() != -1 && !onField;
  // Raised before the refresh, so the button and price callbacks already see the new count.
  if (slotFree) slotCount += 1;
  RefreshAddHeroArea();
  if (slotFree) MoveHeroToBattle(kind);
}

void HeroManager::BuyHero(const HeroData& heroData, int star) {
  // A new record starts with the first skill entry at 1 and the other six at 0, and with -1 in
  // each of the four item entries.
  static constexpr std::array<int32_t, HeroDataStruct::kSkillCount> kNewTree{1, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<int32_t, HeroDataStruct::kItemSlots> kNoItems{-1, -1, -1, -1};
  RuntimeStorage::SavingDataWhenAddHero(heroData.heroName, -1, 1, star, kNewTree, kNoItems, 0);
}

void HeroManager::RefreshAddHeroArea() {
  if (links.showAddHeroBtn) links.showAddHeroBtn();
  if (links.setAddHeroTextCoin) links.setAddHeroTextCoin();
}

// Reserves a slot and requests the template; OnHeroTemplateLoaded does the rest when it arrives.
// The data entry is matched by the kind inside heroData, whereas CombineOf goes by the entry's own
// name.
void HeroManager::MoveHeroToBattle(HeroName heroName) {
  // A kind stands at most once on the field, also while its template loads.
  if (heros.count(heroName) || arriving_.count(heroName) || convert.IsEmpty()) return;
  int s = convert->GetHeroSlotFree();
  if (s == -1) return;
  EventManager::CallEvent(GameEvent::EQUIP_HERO);
  HeroDataStruct* record = RuntimeStorage::persistantHeroData().GetHeroStructBuyName(heroName);
  const HeroDataCombine* combine = nullptr;
  for (const HeroDataCombine& c : heroDataCombines)
    if (c.heroData && c.heroData->heroName == heroName) {
      combine = &c;
      break;
    }
  if (!combine || combine->templateReference.Empty()) {
    lb::Log::Error("Asset Reference failed!");
    return;
  }
  if (!record) {
    lb::Log::Error("no hero record of kind " + std::string(HeroAssets::Key(heroName)) + " to put into battle");
    return;
  }
  // The slot is taken now, not when the template arrives: a second hire in
  // the meantime must get another slot.
  convert->SetupHeroToSlotFree(s, heroName);
  // Has to come before the request: OnHeroTemplateLoaded gives up when the kind is not in this
  // set, even if it is called at once.
  arriving_.insert(heroName);
  lb::Ref<HeroManager> self(this);
  AssetLoader::GetSceneObjectAsset(combine->templateReference, [self, heroName, s](lb::TemplatePtr tpl) {
    if (!self.IsEmpty()) self->OnHeroTemplateLoaded(heroName, s, std::move(tpl));
  });
}

void HeroManager::OnHeroTemplateLoaded(HeroName heroName, int s, lb::TemplatePtr tpl) {
  // Taken off the field (or the roster reset) while it was loading.
  if (arriving_.erase(heroName) == 0) return;
  auto freeSlot = [&] {
    // Clears the slot just when it still holds this kind, so another hero's assignment is never
    // wiped.
    if (convert->heroPos[s].heroName == heroName) convert->heroPos[s].heroName = HeroName::NULL_;
  };
  // Looked up again instead of being passed along, because the record may have gone or moved while
  // the template loaded.
  HeroDataStruct* record = RuntimeStorage::persistantHeroData().GetHeroStructBuyName(heroName);
  if (!tpl || !record) {
    freeSlot();
    return;
  }
  record->slotIndex = s;
  convert->SetupHeroToSlotFree(s, heroName);
  RuntimeStorage::persistantHeroData().SetupHeroToBattle(heroName);
  // This may return another point than s, as a removed hero's point stays in use and a drag can
  // occupy one. It also sets convert->ID for the lines below.
  lb::Vec2 p = convert->GetHeroPos(s);
  lb::SceneObject* obj = tpl->Instantiate(nullptr);
  // For a slot at x = 1 the hero appears at x = -2, and MoveHeroLater then sends it to p.
  obj->SetPosition(p - kEntryOffset);
  obj->SetRotation(0);
  Hero* hero = obj->GetComponent<Hero>();
  if (!hero) {
    lb::Log::Error("the template of hero " + std::string(HeroAssets::Key(heroName)) + " has no Hero");
    lb::Destroy(obj);
    // Undoes the slot reservation and the battle entry made above, so the kind can be hired again.
    freeSlot();
    RuntimeStorage::persistantHeroData().RemoveHeroToBattle(heroName);
    return;
  }
  hero->roster = lb::Ref<HeroManager>(this);
  // The name of the point actually given, which can differ from slot s. With the name of s,
  // dragging would look for the hero at the wrong point.
  hero->drag_id = convert->ID;
  // Home is the slot and not the entry position, so a hero dragged during its walk still returns
  // to the slot.
  hero->drag_position_default = p;
  if (auto drag = ChangePositionHeroScript::Instance(); !drag.IsEmpty()) drag->AddHero(*hero);
  // A star of 0 leaves the look the template came with.
  if (record->star != 0) {
    hero->SetStar(record->star);
    hero->ChangeSkeleton(record->star);
  }
  hero->SetLevel(record->level);
  hero->SetSlotIndex(s);
  hero->SetupDataFromStorage(*record);
  lb::Ref<Hero> ref(hero);
  heros[heroName] = ref;
  heroNumber += 1;
  StartRoutine(AddToListHeroPos(ref));
  convert->SetupHeroToSlotFree(s, heroName);
  StartRoutine(AddSkillUI(s, ref));
  StartRoutine(RunOtherAddHeroActions());
  StartRoutine(MoveHeroLater(ref, p));
  // Saved once the record holds its slot and the hero is in place, so the next start can restore
  // it.
  RuntimeStorage::SavingDataHero();
  if (links.reloadOneUIHero) links.reloadOneUIHero(heroName);
}

void HeroManager::RemoveHeroFromBattle(HeroName heroName) {
  if (convert.IsEmpty()) return;
  // Looked up first because the call also clears the slot; the index is needed further down for
  // the skill button.
  int index = convert->RemoveSlotByName(heroName);
  // A hire still loading is called off; its reserved slot is free again.
  arriving_.erase(heroName);
  if (RuntimeStorage::persistantHeroData().GetHeroStructBuyName(heroName))
    RuntimeStorage::persistantHeroData().RemoveHeroToBattle(heroName);
  // Nothing is found here for a hire that was still loading, so giving back the slot and the
  // battle entry is enough.
  if (Hero* hero = GetHeroBattleByID(heroName)) {
    hero->TakeOutHero();
    heros.erase(heroName);
    heroNumber -= 1;
    // Done while the hero is still valid, since it compares pointers and reads drag_id; it must
    // come before Destroy.
    Forget(hero);
    lb::Destroy(&hero->Owner());
  }
  if (index >= 0 && links.removeSkill) links.removeSkill(index);
  if (links.setUpSelectHeroPopup) links.setUpSelectHeroPopup();
  if (links.reloadOneUIHero) links.reloadOneUIHero(heroName);
  EventManager::CallEvent(GameEvent::UNEQUIP_HERO);
}

void HeroManager::Forget(Hero* hero) {
  auto drop = [hero](std::vector<lb::Ref<Hero>>& list) {
    std::erase_if(list, [hero](const lb::Ref<Hero>& h) { return h.TryGet() == hero; });
  };
  drop(heroALiveList);
  drop(heroDieList);
  // The point may belong to another hero by now, so the entry is removed only if it still leads to
  // this one.
  if (auto drag = ChangePositionHeroScript::Instance(); !drag.IsEmpty())
    if (drag->HeroAt(hero->drag_id) == hero) drag->RemoveHero(hero->drag_id);
}

void HeroManager::ReplaceIDPosition(const std::string& newID, const std::string& oldID) {
  if (!convert.IsEmpty()) convert->ReplaceIDPosition(newID, oldID);
}

// ---- Routines -------------------------------------------------------------

lb::Routine HeroManager::AddSkillUI(int slot, lb::Ref<Hero> hero) {
  // The hero can be taken off the field during the wait, which is why the routine takes a
  // reference and tests it afterwards.
  co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE;
  Hero* h = hero.TryGet();
  if (h && links.addSkill) links.addSkill(slot, h->heroData ? h->heroData->skillUISprite : std::string(), *h);
}

lb::Routine HeroManager::AddToListHeroPos(lb::Ref<Hero> hero) {
  co_await WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE;
  Hero* h = hero.TryGet();
  if (!h) co_return;
  auto has = [h](const std::vector<lb::Ref<Hero>>& list) {
    return std::any_of(list.begin(), list.end(), [h](const lb::Ref<Hero>& r) { return r.TryGet() == h; });
  };
  // A hero that died while walking in is already in the dead list.
  if (!has(heroALiveList) && !has(heroDieList)) heroALiveList.push_back(hero);
}

lb::Routine HeroManager::RunOtherAddHeroActions() {
  co_await WaitForSecondCache::WAIT_TIME_HAFT;
  // Runs over a copy, because an action may add or remove entries and that would invalidate the
  // loop. An action added meanwhile waits for the next run.
  std::vector<std::function<void()>> actions = OtherAddHeroActions;
  for (auto& a : actions)
    if (a) a();
}

lb::Routine HeroManager::MoveHeroLater(lb::Ref<Hero> hero, lb::Vec2 pos) {
  co_await WaitForSecondCache::WAIT_TIME_QUARTER;
  if (Hero* h = hero.TryGet()) h->MoveToPosAttack(pos);
}

// ---- Queries --------------------------------------------------------------

const HeroDataCombine* HeroManager::CombineOf(HeroName heroName) const {
  for (const HeroDataCombine& c : heroDataCombines)
    if (c.name == heroName) return &c;
  return nullptr;
}

const HeroDataCombine& HeroManager::GetHeroDataByID(HeroName heroName) {
  // Filled on first use, so later changes to heroDataCombines do not show up here. If a name
  // occurs twice, the first entry wins.
  if (heroDataDict.empty())
    for (const HeroDataCombine& c : heroDataCombines) heroDataDict.emplace(c.name, c);
  auto it = heroDataDict.find(heroName);
  if (it == heroDataDict.end())
    throw std::out_of_range("no hero data entry of kind " + std::to_string(static_cast<int>(heroName)));
  return it->second;
}

std::shared_ptr<const HeroData> HeroManager::GetHeroDataFromHDD(HeroName heroName) const {
  for (const HeroDataCombine& c : heroDataCombines)
    if (c.heroData && c.heroData->heroName == heroName) return c.heroData;
  lb::Log::Error("Not have hero data from this hero name!");
  return nullptr;
}

BigNumber HeroManager::GetHeroCost(HeroName heroName) const {
  auto it = heroCost.find(heroName);
  // A kind missing from the table gets a default BigNumber and no error.
  return it == heroCost.end() ? BigNumber() : it->second;
}

// With slotCount at 2 this asks for the price of the third hero.
BigNumber HeroManager::GetCoinBuyNextHero() const { return Formulas::CoinBuyAddHero(slotCount + 1); }

Hero* HeroManager::GetHeroBattleByID(HeroName heroName) const {
  auto it = heros.find(heroName);
  // Also null when the entry remains but its hero has been destroyed.
  return it == heros.end() ? nullptr : it->second.TryGet();
}

SkillTree* HeroManager::GetHeroSkillTreebyName(HeroName heroName) const {
  Hero* h = GetHeroBattleByID(heroName);
  return h ? h->skillTree.TryGet() : nullptr;
}

// Rebuilds the index over the stored records. The pointers belong to the storage, so the queries
// below reload before answering instead of relying on an earlier build.
void HeroManager::LoadHeroDataToHeroes() {
  heroes.clear();
  for (HeroDataStruct* h : RuntimeStorage::persistantHeroData().GetData()) heroes.emplace(h->heroName, h);
}

const std::map<HeroName, HeroDataStruct*>& HeroManager::GetAllHeroBuyed() {
  // The caller gets the member map itself, which the next reload clears and refills; do not keep
  // iterators into it.
  LoadHeroDataToHeroes();
  return heroes;
}

HeroDataStruct* HeroManager::GetHeroBuyedByName(HeroName heroName) {
  LoadHeroDataToHeroes();
  auto it = heroes.find(heroName);
  return it == heroes.end() ? nullptr : it->second;
}

bool HeroManager::CheckHeroBattle(HeroName heroName) const {
  // Answers from the saved flag and not from `heros`, so during start-up it can be true for a hero
  // that has not appeared yet.
  for (HeroDataStruct* h : RuntimeStorage::persistantHeroData().GetData())
    if (h->heroName == heroName) return h->isHeroBattle;
  return false;
}

std::vector<HeroDataStruct*> HeroManager::GetAllHeroBattle() const {
  return RuntimeStorage::persistantHeroData().GetAllHeroBattle();
}

std::vector<std::shared_ptr<const HeroData>> HeroManager::GetAllDataHeroLock() const {
  std::vector<HeroDataStruct*> bought = RuntimeStorage::persistantHeroData().GetData();
  std::vector<std::shared_ptr<const HeroData>> out;
  for (const HeroDataCombine& c : heroDataCombines) {
    bool isBought = std::any_of(bought.begin(), bought.end(), [&](HeroDataStruct* h) { return h->heroName == c.name; });
    // An entry without heroData puts a null pointer into the result, so callers need to test each
    // one.
    if (!isBought) out.push_back(c.heroData);
  }
  return out;
}

std::vector<Hero*> HeroManager::HeroesOnField() const {
  std::vector<Hero*> out;
  // The result follows roster order, not the order of hiring, and leaves out kinds without a
  // living object.
  for (HeroName kind : heroNames)
    if (Hero* h = GetHeroBattleByID(kind)) out.push_back(h);
  return out;
}
