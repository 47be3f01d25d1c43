// The operations of the roster over every hero on the field at once: the
// alive and dead lists, totals and selections, effects applied to all, the
// Mage's team buffs, the prestige steps and the hero-card draw.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/storage/runtime_storage.h"

namespace {
// Compares by the object behind each reference. Callers rule out a null hero first, because a null
// would match entries whose hero no longer exists.
bool Contains(const std::vector<lb::Ref<Hero>>& list, const Hero* h) {
  return std::any_of(list.begin(), list.end(), [h](const lb::Ref<Hero>& r) { return r.TryGet() == h; });
}
void Drop(std::vector<lb::Ref<Hero>>& list, const Hero* h) {
  std::erase_if(list, [h](const lb::Ref<Hero>& r) { return r.TryGet() == h; });
}
}  // namespace

// ---- Lists ----------------------------------------------------------------

void HeroManager::HeroDie(Hero* const& hero) {
  // A repeated death report leaves one entry: the dead list is checked before the push, and
  // dropping an absent hero changes nothing. With RevivalHero as the mirror image, a reported hero
  // sits in exactly one of the two lists.
  if (!hero) return;
  if (!Contains(heroDieList, hero)) heroDieList.push_back(lb::Ref<Hero>(hero));
  Drop(heroALiveList, hero);
}

void HeroManager::RevivalHero(Hero* const& hero) {
  if (!hero) return;
  Drop(heroDieList, hero);
  if (!Contains(heroALiveList, hero)) heroALiveList.push_back(lb::Ref<Hero>(hero));
}

// ---- Totals and selections ------------------------------------------------

BigNumber HeroManager::GetHpTotal() const {
  BigNumber total;
  for (Hero* h : HeroesOnField()) total += h->GetHealthBase();
  return total;
}

// Sums base damage over the attack interval, for living heroes only; GetHpTotal, by contrast,
// walks everyone on the field. A hero with dpsBase 100 and a cooldown of 0.5 adds 200. One without
// hero data is skipped, since the cooldown is read from there.
BigNumber HeroManager::GetTotalDPS() const {
  BigNumber total;
  for (const lb::Ref<Hero>& r : heroALiveList) {
    Hero* h = r.TryGet();
    if (!h || !h->heroData) continue;
    total += h->dpsBase / BigNumber(h->heroData->timeAttackCooldown);
  }
  return total;
}

int HeroManager::GetTotalLevelAllHero() const {
  int total = 0;
  for (Hero* h : HeroesOnField()) total += h->GetLevel();
  return total;
}

int HeroManager::GetLevelHeroMin() const {
  // The starting value doubles as the answer for an empty field and as a ceiling: with nobody
  // standing the result is 1000, and levels above 1000 also report 1000.
  int lowest = 1000;
  for (Hero* h : HeroesOnField()) lowest = std::min(lowest, h->GetLevel());
  return lowest;
}

float HeroManager::GetAddGoldDrop() const {
  float s = 0;
  bool boss = FormulaSources::IsBossWave();
  for (HeroName kind : heroNames) {
    if (!GetHeroBattleByID(kind)) continue;
    s += ItemEffect(kind, boss ? ItemAffect::ADD_GOLD_FROM_BOSS : ItemAffect::ADD_GOLD_FROM_NORMAL_ENEMY).eff;
    s += ItemEffect(kind, ItemAffect::ADD_GOLD_FROM_ALL).eff;
  }
  return s;
}

HeroManager::ItemAffectValue HeroManager::ItemEffect(HeroName heroName, ItemAffect affect) const {
  Hero* h = GetHeroBattleByID(heroName);
  // A hero that is not on the field yields zeros, so callers can add the result without a check of
  // their own.
  if (!h) return {};
  return {h->ItemEff(affect), h->ItemMore(affect)};
}

std::pair<bool, Hero*> HeroManager::IsHaveSkillPoint() const {
  for (Hero* h : HeroesOnField())
    if (h->skillPoint > 0) return {true, h};
  return {false, nullptr};
}

// Picks the first hero in roster order, other than the Monk, that has health left and is not
// moving. NULL_ means nobody qualifies, so the caller has to test for it.
HeroName HeroManager::MonkGetHeroLinkAvailble() const {
  for (Hero* h : HeroesOnField()) {
    if (h->Kind() == HeroName::MONK) continue;
    if (h->hpCurrent > BigNumber() && h->state != Entity::EntityState::MOVE) return h->Kind();
  }
  return HeroName::NULL_;
}

// Finds the living hero with the highest current damage; on a tie the earlier list entry wins, as
// the comparison is strict. The exclusion is applied after the search: if the strongest hero is
// `subtract`, the answer is null and not the runner-up. Null also comes back when no damage is
// above zero.
Hero* HeroManager::GetHeroLargestDPS(const Hero* subtract) const {
  BigNumber best;
  int index = -1;
  for (size_t i = 0; i < heroALiveList.size(); ++i) {
    Hero* h = heroALiveList[i].TryGet();
    if (h && h->dpsCurrent > best) {
      best = h->dpsCurrent;
      index = static_cast<int>(i);
    }
  }
  if (index < 0) return nullptr;
  Hero* found = heroALiveList[index].TryGet();
  return found == subtract ? nullptr : found;
}

// Tests the whole purse against each hero's price separately: with 100 gold and prices of 150 and
// 90 the answer is true. It spends nothing.
bool HeroManager::GetHeroUpgradeLevelAvailble() const {
  BigNumber gold = FormulaSources::Gold();
  for (Hero* h : HeroesOnField())
    if (gold >= h->GetCoinPerLevelUp()) return true;
  return false;
}

// ---- Effects on every hero ------------------------------------------------

void HeroManager::LevelupAllHeroes(int increaseVal) {
  for (Hero* h : HeroesOnField()) h->UpLevel(increaseVal);
}

void HeroManager::AddSkillPointToAllHeroes(int) {
  for (Hero* h : HeroesOnField()) {
    SkillTree* tree = h->skillTree.TryGet();
    if (!tree) continue;
    // Grants at most two points and never more than the tree still lacks: 5 missing gives 2, 1
    // missing gives 1, and a full tree gets no call.
    int points = std::min(tree->GetSkillPointMiss(), 2);
    if (points > 0) h->AddSkillPoint(points);
  }
}

void HeroManager::RefeshDamageInfoAllHero() {
  for (Hero* h : HeroesOnField()) h->RefreshDamageBaseInfo();
}

void HeroManager::RefeshHPInfoAllHero() {
  for (Hero* h : HeroesOnField()) h->RefreshHeroHp();
}

namespace {
// The kinds whose speed the booster recomputes at once; the others take it
// at their next recomputation.
constexpr HeroName kBoostedKinds[] = {HeroName::ARCHER, HeroName::ASSASSIN, HeroName::CYBORG,
                                      HeroName::GUNNER, HeroName::MAGE,     HeroName::MONK,
                                      HeroName::SUMMONER, HeroName::VAMPIRE, HeroName::ZEUS};
}  // namespace

void HeroManager::DoubleSpeedAllHero() {
  // Set before the loop, so that the speeds recomputed below already see the booster.
  // CancelDoubleSpeedAllHero keeps the same order with 0.
  speedBoosterEffect = 1;
  for (HeroName kind : kBoostedKinds)
    if (Hero* h = GetHeroBattleByID(kind)) h->RefreshSpeedHero();
}

void HeroManager::CancelDoubleSpeedAllHero() {
  speedBoosterEffect = 0;
  for (HeroName kind : kBoostedKinds)
    if (Hero* h = GetHeroBattleByID(kind)) h->RefreshSpeedHero();
}

// ---- The Mage's team buffs ------------------------------------------------
// Each buff takes back what it gave from the heroes it gave it to: a hero
// that joined later loses nothing, and one that left keeps nothing.

void HeroManager::MagePassiveSkill1(const EffectAttachOnBullet& effectAttachOnBullet, float timeAffect,
                                    const lb::SpriteDef* iconEffect, float valueIncreaseDamageRuntime,
                                    bool caseApply) {
  if (caseApply) {
    for (Hero* h : HeroesOnField()) {
      mage1Damage_.Apply(*h, InfoChange::INCREASE_DAMAGE_RUNTIME, valueIncreaseDamageRuntime);
      // The icon receives its duration here. The ending branch takes back the bullet effect and
      // the damage but leaves the icon alone.
      h->AddIconEffect(iconEffect, timeAffect);
      h->AddEffectToList(effectAttachOnBullet);
    }
    return;
  }
  // One surge runs at a time: its end takes back all it gave.
  for (Hero* h : mage1Damage_.Holders()) h->RemoveEffectFromList(effectAttachOnBullet);
  // Comes after the loop above, which takes its list of heroes from this same ledger.
  mage1Damage_.RevertAll();
}

void HeroManager::MagePassiveSkill2(const lb::TemplatePtr& effectRestoreHealth, const lb::SpriteDef* iconEffect,
                                    float passiveValueRestoreHealth, float passiveValueChangeSpeed,
                                    float passiveValueChangeSpeedCountdown, int passiveSkill4Level) {
  // Healing always starts; the speed buff needs skill level 1 or more. The effect template goes
  // only to the speed routine, so at level 0 no clone is spawned.
  StartRoutine(Ex2MageRestoreHealth(passiveValueRestoreHealth));
  if (passiveSkill4Level > 0)
    StartRoutine(Ex2MageChangeSpeedWithCoundown(passiveValueChangeSpeed, passiveValueChangeSpeedCountdown, iconEffect,
                                                effectRestoreHealth));
}

lb::Routine HeroManager::Ex2MageRestoreHealth(float value) {
  // The field is read after this wait, so a hero who arrives during it is healed too. The amount
  // is a share of base health: 0.1 of 500 restores 50.
  co_await WaitForSecondCache::WAIT_TIME_QUARTER;
  for (Hero* h : HeroesOnField()) h->RestoreHealth(h->hpBase * BigNumber(value));
}

lb::Routine HeroManager::Ex2MageChangeSpeedWithCoundown(float passiveValueChangeSpeed, float coundown,
                                                        const lb::SpriteDef* icon, lb::TemplatePtr effectRestoreHealth) {
  // Remembers who got the speed for the time after the wait. References are kept instead of raw
  // pointers because a hero may be gone by then; TryGet skips it.
  std::vector<lb::Ref<Hero>> granted;
  for (Hero* h : HeroesOnField()) {
    if (effectRestoreHealth)
      if (auto pool = PoolByID::Instance(); !pool.IsEmpty())
        pool->GetClone(effectRestoreHealth, h->Owner().Position(), 0);
    h->ChangeHeroSpeedBySkilltree(passiveValueChangeSpeed);
    h->AddIconEffect(icon, coundown);
    granted.push_back(lb::Ref<Hero>(h));
  }
  // The negated value undoes exactly one grant, so overlapping runs of this routine each take back
  // their own share.
  co_await WaitForSecondCache::GetWFSCache(coundown);
  for (const lb::Ref<Hero>& r : granted)
    if (Hero* h = r.TryGet()) h->ChangeHeroSpeedBySkilltree(-passiveValueChangeSpeed);
}

void HeroManager::MagePassiveSkill3(const lb::SpriteDef* iconEffect, float countdown, float valueIncreaseDamageRuntime) {
  StartRoutine(Ex3MageIncreaseDamage(iconEffect, countdown, valueIncreaseDamageRuntime));
}

lb::Routine HeroManager::Ex3MageIncreaseDamage(const lb::SpriteDef* iconEffect, float countdown, float value) {
  // Local to this run, unlike the member ledger of the first buff: it lives in the suspended
  // routine, so several runs can overlap and each reverts only its own grants.
  TeamBuffLedger granted;
  for (Hero* h : HeroesOnField()) {
    h->AddIconEffect(iconEffect, countdown);
    granted.Apply(*h, InfoChange::INCREASE_DAMAGE_RUNTIME, value);
  }
  co_await WaitForSecondCache::GetWFSCache(countdown);
  granted.RevertAll();
}

// ---- Prestige -------------------------------------------------------------

void HeroManager::PrestigeHeroAction() {
  for (HeroName kind : heroNames)
    if (GetHeroBattleByID(kind)) PrestigeHero(kind);
  // Emptied only after the loop, since PrestigeHero looks each hero up again by kind.
  heros.clear();
}

void HeroManager::PrestigeHero(HeroName heroName) {
  Hero* h = GetHeroBattleByID(heroName);
  if (!h) return;
  if (h->state != Entity::EntityState::IDLE) h->SetState(Entity::EntityState::IDLE);
  h->HideHealthBar();
  h->RemoveAllIconSkill();
  if (SkillTree* tree = h->skillTree.TryGet()) tree->SetEnabled(false);
}

void HeroManager::AddPrestigeEffect() {
  // A missing template set and a missing entry both end in the logged error, and no effect is
  // created.
  lb::TemplatePtr tpl = commonTemplates ? commonTemplates->GetByName(TemplateName::PRESTIGE_HERO_EFF) : nullptr;
  if (!tpl) {
    lb::Log::Error("no PRESTIGE_HERO_EFF template");
    return;
  }
  for (Hero* h : HeroesOnField()) {
    lb::SceneObject* eff = tpl->Instantiate(nullptr);
    eff->SetPosition(h->Owner().Position());
    eff->SetRotation(0);
  }
}

// ---- Hero cards -----------------------------------------------------------

const std::vector<HeroManager::CardRandomInfo>& HeroManager::RandomCardFromChest(ChestId chest) {
  // The result lives in this member, so the returned reference shows the next chest's cards once
  // this is called again. Copy it to keep it.
  cardRandomDatas.clear();
  int draws = chest == ChestId::CHEST_COMMON ? 1 : chest == ChestId::CHEST_RARE ? 6 : chest == ChestId::CHEST_EPIC ? 20 : 0;
  int n = static_cast<int>(heroDataCombines.size());
  // An empty roster draws nothing, as does a chest kind outside the three above.
  for (int i = 0; i < draws && n > 0; ++i) {
    const HeroDataCombine& c = heroDataCombines[static_cast<size_t>(lb::Random::Range(0, n))];
    HeroName kind = c.heroData ? c.heroData->heroName : c.name;
    auto it = std::find_if(cardRandomDatas.begin(), cardRandomDatas.end(),
                           [kind](const CardRandomInfo& e) { return e.heroName == kind; });
    // Repeated kinds are merged: six draws of three Archers, two Mages and a Monk become three
    // entries numbered 3, 2 and 1.
    if (it != cardRandomDatas.end()) it->number += 1;
    else cardRandomDatas.push_back({kind, 1});
  }
  for (const CardRandomInfo& e : cardRandomDatas) RuntimeStorage::persistantHeroCardData().AddCard(e.heroName, e.number);
  // Saved once, after all the cards are added.
  RuntimeStorage::persistantHeroCardData().SavingData();
  return cardRandomDatas;
}

// Only draws: unlike RandomCardFromChest it neither records nor saves the card, which is left to
// the caller. An empty roster gives NULL_ with number 0.
HeroManager::CardRandomInfo HeroManager::RandomOneCard() const {
  int n = static_cast<int>(heroDataCombines.size());
  if (n == 0) return {};
  const HeroDataCombine& c = heroDataCombines[static_cast<size_t>(lb::Random::Range(0, n))];
  return {c.heroData ? c.heroData->heroName : c.name, 1};
}
