// Hero stats and progression: the numbers behind a hero, how levels, stars,
// skill points and worn items change them, and the Monk link's item boost.
#include "game/battle/heroes/hero.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/heroes/hero_items.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/storage/inventory_data.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/session/game_session.h"

// The "no effect" value: zero strength and zero extra. RecomputeItemKind compares against it to
// decide whether a payload exists.
const Hero::ItemAffectInfo Hero::ItemAffectInfo::NULL_{0, 0};

// The item's level picks only the strength; the extra value is the same at every level.
Hero::ItemAffectInfo::ItemAffectInfo(const ItemEffectData& itemSO, int itemLevel)
    : _eff(itemSO.GetDataItemByLevel(itemLevel)), _moreInfo(itemSO.infoMore) {}

namespace {
constexpr int kSkillPointEvery = 10;
// Every hero's crit chance before skills, items and artifacts add theirs.
constexpr float kBaseCritChance = 0.02f;

bool IsSpeedKind(ItemAffect a) {
  return a == ItemAffect::ATTACK_SPEED || a == ItemAffect::ATTACK_SPEED_WHEN_HP_BIGGER ||
         a == ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER;
}

// The on-hit payload an item kind gives, with its duration.
std::optional<std::pair<EffectAttach, float>> PayloadOf(ItemAffect a) {
  // Kinds listed here travel with the bullet instead of changing a stat, and nullopt marks the
  // rest. Lightning shock has duration 0, poison and burn 3.
  switch (a) {
    case ItemAffect::POISON_EFF: return std::pair{EffectAttach::POISONED, 3.0f};
    case ItemAffect::LIGHTNING_EFF: return std::pair{EffectAttach::LIGHTING_SHOCK, 0.0f};
    case ItemAffect::BURN_EFF: return std::pair{EffectAttach::BURN, 3.0f};
    default: return std::nullopt;
  }
}

// The entries the Monk's passive 2 raises, in the order it raises them.
constexpr ItemAffect kMonkBoosted[] = {ItemAffect::POISON_EFF,
                                       ItemAffect::BURN_EFF,
                                       ItemAffect::ATTACK_SPEED,
                                       ItemAffect::ATTACK_SPEED_WHEN_HP_BIGGER,
                                       ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER,
                                       ItemAffect::BASE_HP,
                                       ItemAffect::ADD_DMG};

BigNumber Factor(float f) { return BigNumber(f); }
}  // namespace

Hero::ItemsBySlot& Hero::slotsCanEquip() { return GameSession::Current().Get<ItemsBySlot>(); }

namespace {
// The wrapper gives the lookup a type of its own to be stored under in the session.
struct InstalledItemLookup {
  HeroItemCatalogue::Lookup lookup;
};
}  // namespace

HeroItemCatalogue::Lookup& HeroItemCatalogue::Installed() {
  return GameSession::Current().Get<InstalledItemLookup>().lookup;
}

Hero::Hero() = default;
Hero::~Hero() = default;

const RosterLinks& Hero::Links() const {
  // A hero without a roster gets default links, so callers can test a callback without first
  // checking for a manager. It is static because a reference to it is returned.
  static const RosterLinks unbound;
  const HeroManager* hm = roster.TryGet();
  return hm ? hm->links : unbound;
}

Hero* Hero::Teammate(HeroName kind) const {
  const HeroManager* hm = roster.TryGet();
  return hm ? hm->GetHeroBattleByID(kind) : nullptr;
}

float Hero::ItemEff(ItemAffect a) const {
  // Absent kinds read as 0, and so do their thresholds in ItemMore. A condition such as "blood
  // above 0" may then hold without an item, but the strength it adds is 0 as well.
  auto it = ItemAffects.find(a);
  return it == ItemAffects.end() ? 0 : it->second._eff;
}
float Hero::ItemMore(ItemAffect a) const {
  auto it = ItemAffects.find(a);
  return it == ItemAffects.end() ? 0 : it->second._moreInfo;
}
float Hero::SkillStat(InfoChange c) const {
  auto it = SkilltreeAffects.find(c);
  return it == SkilltreeAffects.end() ? 0 : it->second;
}

// ---- Stats ----

void Hero::CalculateHeroOriginInfo() {
  // The origin values depend on hero data, level and star alone. The refresh functions multiply
  // them by bonuses, so this has to run first whenever level or star changes.
  Formulas::FormulaHpHero(hpOrigin, level, BigNumber(heroData->hpBase), star);
  Formulas::FormulaDpsHero(dpsOrigin, BigNumber(heroData->damageBase), level, star);
}

void Hero::RefreshHPBaseInfo() {
  // MAX_HP and BASE_HP bonuses form two separate sums that are multiplied. With 0.2 in the first
  // and 0.5 in the second, an origin of 1000 becomes 1000 * 1.2 * 1.5 = 1800.
  const float f1 = 1 + SkillStat(InfoChange::MAX_HP) + ItemEff(ItemAffect::MAX_HP);
  const float f2 = 1 + ItemEff(ItemAffect::BASE_HP) + SkillStat(InfoChange::BASE_HP) +
                   FormulaSources::Artifact().hero_base_hp + FormulaSources::Milestone().heroIncreaseHP;
  hpBase = hpOrigin * Factor(f1) * Factor(f2);
}

void Hero::RefreshHeroHp() {
  // Current HP moves by the same amount as the base, so damage already taken is kept. At 60 of
  // 100, a new base of 120 gives 80 of 120, not a full heal.
  const BigNumber old = hpBase;
  RefreshHPBaseInfo();
  hpCurrent = hpCurrent + (hpBase - old);
}

void Hero::RefreshDamageBaseInfo() {
  // All the bonuses here add up before multiplying: 0.2 from an item and 0.3 from skills give 1.5,
  // not 1.56.
  const float f = 1 + ItemEff(ItemAffect::ADD_DMG) + SkillStat(InfoChange::INCREASE_DAMAGE_BASE) +
                  FormulaSources::Artifact().hero_base_damage + FormulaSources::Milestone().heroIncreaseDamage;
  dpsBase = dpsOrigin * Factor(f);
}

void Hero::RefreshHeroDamage() {
  // Shifts the current damage by the change in base, which keeps whatever runtime bonus it holds
  // until the next attack recalculates it from the origin.
  const BigNumber old = dpsBase;
  RefreshDamageBaseInfo();
  dpsCurrent = dpsCurrent + (dpsBase - old);
}

void Hero::RefreshDamageCurrentInfo(const Entity* target) {
  // Starts again from dpsOrigin on every call, so target bonuses from the last shot do not pile
  // up. With no target, only the bonuses that do not depend on one are counted.
  float f = 1 + ItemEff(ItemAffect::ADD_DMG) + SkillStat(InfoChange::INCREASE_DAMAGE_BASE) +
            SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME) + FormulaSources::Artifact().hero_base_damage +
            FormulaSources::Milestone().heroIncreaseDamage;
  if (target) {
    if (target->IsBoss()) {
      f += ItemEff(ItemAffect::ADD_DMG_WITH_BOSS);
      // The item's extra value is the HP fraction to compare with. Against a boss at 0.3 with a
      // threshold of 0.5, this bonus comes on top of the general boss bonus.
      if (target->GetPercentBlood() < ItemMore(ItemAffect::ADD_DMG_WHEN_HP_BOSS_SMALLER))
        f += ItemEff(ItemAffect::ADD_DMG_WHEN_HP_BOSS_SMALLER);
    } else {
      f += ItemEff(ItemAffect::ADD_DMG_WITH_NORMAL_ENEMY);
      if (target->GetPercentBlood() > ItemMore(ItemAffect::ADD_DMG_WITH_ENEMY_HP_BIGGER))
        f += ItemEff(ItemAffect::ADD_DMG_WITH_ENEMY_HP_BIGGER);
    }
  }
  // The comparison is strict: an item with threshold 50 starts to count at level 51.
  if (ItemMore(ItemAffect::ADD_DMG_WHEN_LEVEL_BIGGER) < static_cast<float>(level))
    f += ItemEff(ItemAffect::ADD_DMG_WHEN_LEVEL_BIGGER);
  f += damageAddOnEveryBullet;
  dpsCurrent = dpsOrigin * Factor(f);
}

Hero::DamageRuntime Hero::DamageRuntimeWhenAttack(DamageRuntime runtime, const Entity* target) {
  // The per-bullet bonus is cleared before the callback, so only what the callback adds for this
  // shot is counted. The callback must run before the refresh, which reads the sum.
  damageAddOnEveryBullet = 0;
  if (AddDamageAction) AddDamageAction();
  RefreshDamageCurrentInfo(target);
  // Summed left to right in single precision, the base last.
  const float chance = SkillStat(InfoChange::CRIT_CHANCE) + ItemEff(ItemAffect::CRIT_CHANGE) +
                       FormulaSources::Artifact().hero_crit_chance + kBaseCritChance;
  // The shot's one draw from the game's stream, after the damage refresh and
  // before the crit damage is priced: moving it shifts every later draw.
  if (!MathExtensions::RandomProbability(chance)) {
    runtime.isCrit = false;
    runtime.damage = dpsCurrent;
    return runtime;
  }
  runtime.isCrit = true;
  // The per-bullet bonus is used a second time here: it is already in dpsCurrent and also raises
  // the crit part. The boss crit bonus depends on the wave being a boss wave, not on the target
  // passed in.
  const float b = damageAddOnEveryBullet +
                  (FormulaSources::IsBossWave() ? ItemEff(ItemAffect::CRIT_DAMAGE_WITH_BOSS) : 0.0f) +
                  SkillStat(InfoChange::CRIT_DAMAGE) + ItemEff(ItemAffect::CRIT_DAMAGE) +
                  FormulaSources::Artifact().hero_crit_damage;
  runtime.damage = Formulas::FormulaCritDamageHero(dpsCurrent, b);
  return runtime;
}

void Hero::RefreshSpeedHero() {
  float s = ItemEff(ItemAffect::ATTACK_SPEED);
  const float blood = GetPercentBlood();
  // Both HP conditions are strict, and each item brings its own threshold in its extra value. The
  // result therefore goes stale when HP changes, until this is called again.
  if (blood > ItemMore(ItemAffect::ATTACK_SPEED_WHEN_HP_BIGGER)) s += ItemEff(ItemAffect::ATTACK_SPEED_WHEN_HP_BIGGER);
  if (blood < ItemMore(ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER)) s += ItemEff(ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER);
  int booster = 0;
  if (HeroManager* hm = roster.TryGet()) booster = hm->speedBoosterEffect;
  // The roster booster is a whole number added to the factor, not multiplied: an item bonus of 0.2
  // with a booster of 1 gives 0.2 + 1 + 1 = 2.2.
  s += SkillStat(InfoChange::ATTACK_SPEED) + 1 + static_cast<float>(booster);
  speedMiddleware = s;
  // Sets the running clip's time scale at once, whatever state the hero is in;
  // SetAnimationToSkeleton chooses again when the next clip starts.
  if (lb::SkeletonAnimation* a = anim.TryGet()) a->timeScale = s;
}

void Hero::ChangeHeroInfo() {
  // The order matters: the origin values feed both refreshes, and the bar is drawn last from the
  // new HP.
  CalculateHeroOriginInfo();
  RefreshHeroHp();
  RefreshDamageBaseInfo();
  UpdateHealthBar();
}

float Hero::GetPercentBlood() const {
  // Before any stats are calculated the base is 0; returning 0 avoids the division. The result can
  // exceed 1 if current HP is above the base.
  if (hpBase <= BigNumber(0)) return 0;
  return (hpCurrent / hpBase).ToFloat();
}

BigNumber Hero::GetCoinPerLevelUp() const { return Formulas::FormulaCostPerLevelUpHero(level); }

int Hero::GetCardNumber() const { return RuntimeStorage::persistantHeroCardData().GetCardByHeroName(Kind()); }

// ---- Skill-tree stat table ----

void Hero::ChangeHeroSpeedBySkilltree(float val) {
  // The value is a change, not a new total, so a negative one takes a bonus back.
  SkilltreeAffects[InfoChange::ATTACK_SPEED] += val;
  RefreshSpeedHero();
}

void Hero::ChangeHeroHPBySkilltree(InfoChange info, float val) {
  // Other kinds are ignored rather than stored, though the refresh still runs; with nothing
  // changed in the table or the other sources it adds a difference of 0.
  if (info == InfoChange::BASE_HP || info == InfoChange::MAX_HP) SkilltreeAffects[info] += val;
  RefreshHeroHp();
}

void Hero::ChangeHeroDamageBySkilltree(InfoChange info, float val) {
  if (info == InfoChange::INCREASE_DAMAGE_BASE || info == InfoChange::INCREASE_DAMAGE_RUNTIME)
    SkilltreeAffects[info] += val;
  RefreshHeroDamage();
}

void Hero::ChangeHeroCritBySkillTree(InfoChange info, float val) {
  // Nothing is refreshed because crit values are read from the table at each attack.
  if (info == InfoChange::CRIT_CHANCE || info == InfoChange::CRIT_DAMAGE) SkilltreeAffects[info] += val;
}

void Hero::ChangeHeroOneShotBySkillTree(InfoChange info, float val) {
  if (info == InfoChange::ONE_SHOT) SkilltreeAffects[info] += val;
}

// ---- Equipment ----

void Hero::RefreshAfterItemKind(ItemAffect kind) {
  // Only kinds with a stored result need work here. Crit and target-dependent damage bonuses are
  // looked up when a shot is fired, so they fall through.
  if (kind == ItemAffect::MAX_HP || kind == ItemAffect::BASE_HP) RefreshHeroHp();
  else if (IsSpeedKind(kind)) RefreshSpeedHero();
  else if (kind == ItemAffect::ADD_DMG) RefreshDamageBaseInfo();
}

InventoryLinks Hero::ItemLinks() {
  InventoryLinks links;
  links.slotIndexOfData = [](int dataIndex) {
    const ItemEffectData* data = HeroItemCatalogue::Find(dataIndex);
    // Throws instead of guessing a slot: a wrong index would file the item in the wrong inventory
    // list.
    if (!data) throw std::logic_error("item slot asked before the equipment catalogue is loaded");
    return data->slotIndex;
  };
  links.refreshItemCanEquip = &Hero::RefreshItemCanEquip;
  return links;
}

const ItemEffectData* Hero::WornKindData(int slot) const {
  // The slot must be within 0 to kItemSlots - 1; it is not checked here. An empty slot and a kind
  // absent from the catalogue both give nullptr.
  const Item* item = itemDatas[static_cast<size_t>(slot)];
  return item ? HeroItemCatalogue::Find(item->dataIndex) : nullptr;
}

void Hero::RecomputeItemKind(ItemAffect kind) {
  // A kind's entry comes from the items actually worn: the one put on last
  // holds it (entries of one kind are not summed), so taking off either of
  // two items of one kind leaves the other one's in force.
  ItemAffectInfo info = ItemAffectInfo::NULL_;
  for (int slot : wornOrder_) {
    const ItemEffectData* data = WornKindData(slot);
    if (data && data->itemAffectType == kind) info = ItemAffectInfo(*data, itemDatas[static_cast<size_t>(slot)]->level);
  }
  ItemAffects[kind] = info;
  if (auto payload = PayloadOf(kind)) {
    // The old payload is removed by kind first, since its ratio and strength may differ from the
    // new ones. If no worn item gives the kind any more, nothing is put back.
    RemoveEffectFromList(payload->first);
    if (!(info == ItemAffectInfo::NULL_))
      AddEffectToList(EffectAttachOnBullet(payload->first, info._moreInfo, payload->second, info._eff));
    return;
  }
  RefreshAfterItemKind(kind);
}

void Hero::EquipItemToHero(Item& item) {
  const InventoryLinks links = ItemLinks();
  const int s = item.GetSlotIndex(links.slotIndexOfData);
  if (s < 0 || s >= kItemSlots) {
    lb::Log::Warning("item of kind " + std::to_string(item.dataIndex) + " has no equipment slot; not equipped");
    return;
  }
  Item* worn = itemDatas[static_cast<size_t>(s)];
  // Putting on the item already in this slot changes nothing. This test has to come before the
  // next one, which would report that same item as worn by another hero.
  if (worn == &item) return;
  if (item.state == ItemState::EQUIPED) {
    lb::Log::Warning(Owner().Name() + ": the item is worn by another hero; not equipped");
    return;
  }
  // Whatever the slot held comes off first and is free again.
  if (worn) UnEqipItem(s);
  RuntimeStorage::ChangeStateAItem(item, ItemState::EQUIPED, links);
  items[static_cast<size_t>(s)] = RuntimeStorage::persistantInventoryData().GetIndexOfItemInDic(item);
  itemDatas[static_cast<size_t>(s)] = &item;
  // The order is updated before AddEffectByItem because RecomputeItemKind goes through wornOrder_
  // and would otherwise miss the new item.
  MarkWornLast(s);
  SaveRecord();
  AddEffectByItem(&item);
}

void Hero::UnEqipItem(int slot) {
  if (slot < 0 || slot >= kItemSlots) return;
  // Looked up before the slot is cleared, because afterwards there is no item left to tell which
  // kind to recompute.
  const ItemEffectData* data = WornKindData(slot);
  // The item is free again at once: left marked as worn, no hero could put
  // it on and no list would offer it.
  if (Item* item = itemDatas[static_cast<size_t>(slot)]; item && item->state == ItemState::EQUIPED)
    RuntimeStorage::ChangeStateAItem(*item, ItemState::UNEQUIP, ItemLinks());
  items[static_cast<size_t>(slot)] = -1;
  itemDatas[static_cast<size_t>(slot)] = nullptr;
  // The slot leaves the order first, so the recompute sees only what is still worn. If another
  // item of the kind remains, its entry takes over; otherwise the entry becomes NULL_.
  std::erase(wornOrder_, slot);
  if (data) RecomputeItemKind(data->itemAffectType);
  SaveRecord();
}

void Hero::UpgradeItemLogic(Item& item) {
  RuntimeStorage::UpgradeItem(item, ItemLinks());
  // The recompute reads the item's new level. For an item this hero does not wear it finds the
  // same worn items as before.
  AddEffectByItem(&item);
}

void Hero::AddEffectByItem(const Item* item) {
  if (!item) return;
  const ItemEffectData* data = HeroItemCatalogue::Find(item->dataIndex);
  if (!data) {
    lb::Log::Warning("item of unknown kind " + std::to_string(item->dataIndex) + " gives no effect");
    return;
  }
  RecomputeItemKind(data->itemAffectType);
}

void Hero::AddAEffectToItemDic(ItemAffect itemAffect, ItemAffectInfo affectInfo) {
  // Writes the entry directly, without a worn item behind it, so the next RecomputeItemKind for
  // this kind replaces it.
  ItemAffects[itemAffect] = affectInfo;
  if (auto payload = PayloadOf(itemAffect)) {
    AddEffectToList(EffectAttachOnBullet(payload->first, affectInfo._moreInfo, payload->second, affectInfo._eff));
    return;
  }
  RefreshAfterItemKind(itemAffect);
}

void Hero::MarkWornLast(int slot) {
  // Erasing first keeps each slot in the order at most once, even when it is marked again.
  std::erase(wornOrder_, slot);
  wornOrder_.push_back(slot);
}

bool Hero::CanEqiptItem() const {
  // The size check covers a hero whose items are not set up yet, where the list is empty. A slot
  // counts only if it is free and the shared list has an item for it.
  for (size_t i = 0; i < kItemSlots && i < items.size(); ++i)
    if (items[i] == -1 && !slotsCanEquip()[i].empty()) return true;
  return false;
}

void Hero::RefreshItemCanEquip() {
  // An item of a kind the catalogue does not know (or no longer puts in that
  // slot) stays in the inventory, where its position must not move, but is
  // never offered.
  for (int i = 0; i < kItemSlots; ++i) {
    // This is a fresh vector of pointers, so filtering it leaves the inventory's own list and
    // positions untouched.
    std::vector<Item*> free = RuntimeStorage::persistantInventoryData().GetAllItemCanEquipBySlotIndex(i);
    std::erase_if(free, [i](const Item* item) {
      const ItemEffectData* data = HeroItemCatalogue::Find(item->dataIndex);
      return !data || data->slotIndex != i;
    });
    slotsCanEquip()[static_cast<size_t>(i)] = std::move(free);
  }
}

void Hero::AddEffectToList(const EffectAttachOnBullet& eff) {
  // The list is held by a shared pointer, and a default sender may point at the one in NULL_.
  // Adding to that would give the payload to every sender sharing it, so this hero gets its own
  // list first.
  if (!_effSend.effAttachList || _effSend.effAttachList == EffectSend::NULL_.effAttachList)
    _effSend.effAttachList = std::make_shared<EffectSend::List>();
  auto& list = *_effSend.effAttachList;
  // Searches from the back and overwrites the last equal entry in place, so an equal payload is
  // not listed twice.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it == eff) {
      *it = eff;
      return;
    }
  list.push_back(eff);
}

void Hero::RemoveEffectFromList(const EffectAttachOnBullet& eff) {
  if (!_effSend.effAttachList) return;
  auto& list = *_effSend.effAttachList;
  auto same = [&eff](const EffectAttachOnBullet& p) {
    // All four fields must match exactly, floats included, and only the first match is removed.
    // The overload below removes by kind alone.
    return p._eff == eff._eff && p._ratio == eff._ratio && p._duration == eff._duration &&
           p._probability == eff._probability;
  };
  auto it = std::find_if(list.begin(), list.end(), same);
  if (it != list.end()) list.erase(it);
}

void Hero::RemoveEffectFromList(EffectAttach kind) { _effSend.RemoveAEffect(kind); }

// ---- Progression ----

void Hero::UpLevel(int increaseVal) {
  const int old = level;
  level = old + increaseVal;
  // Points are granted for the multiples of 10 crossed, but never past the
  // tree's budget: a long buy cannot hand out more than the tree still misses.
  int missing = skillTree ? skillTree->GetSkillPointMiss() : 0;
  // From level 8, a gain of 15 passes 10 and 20, giving two points if the tree misses at least two
  // and one if it misses one. Each point raises its own event.
  for (int l = old + 1; l <= level && missing > 0; ++l) {
    if (l > 0 && l % kSkillPointEvery == 0) {
      ++skillPoint;
      --missing;
      EventManager::CallEvent(GameEvent::ADD_SKILL_POINT_HERO);
    }
  }
  // Stats are recalculated before the save, the report and the level-up event, so listeners see
  // the new numbers.
  ChangeHeroInfo();
  if (auto pools = PoolManager::Instance()) pools->PopPool(PoolName::LEVEL_UP_EFFECT, Owner().Position(), 0);
  SaveRecord();
  if (auto& report = Links().reportHeroLevelUp) report(increaseVal);
  EventManager::CallEvent(GameEvent::LEVEL_UP_HERO);
}

void Hero::SetLevel(int _level) {
  level = _level;
  const int missing = skillTree ? skillTree->GetSkillPointMiss() : 0;
  if (_level > 9 && missing > 0) {
    // Adds the points for the whole level at once, not for the levels crossed: level 35 gives 3,
    // or fewer if the tree misses fewer. Calling it again adds them again while the tree still
    // misses points.
    skillPoint += std::min(_level / kSkillPointEvery, missing);
    EventManager::CallEvent(GameEvent::ADD_SKILL_POINT_HERO);
  }
  ChangeHeroInfo();
}

void Hero::AddSkillPoint(int addVal) {
  skillPoint += addVal;
  if (addVal > 0) {
    // Event and save happen only for a gain; a zero or negative value changes the count in memory
    // without saving.
    EventManager::CallEvent(GameEvent::ADD_SKILL_POINT_HERO);
    SaveRecord();
  }
}

void Hero::DecreaseSkillPoint() {
  // There is no lower bound here, so the caller has to check that a point is available.
  skillPoint -= 1;
  SaveRecord();
}

void Hero::SetSkillPoint(int points) {
  skillPoint = points;
  SaveRecord();
}

void Hero::UpgradeStar() {
  // At the top star the value stays, but the save, the skeleton change and the report below still
  // run.
  star = std::min(star + 1, kMaxStar);
  SaveRecord();
  // The callback holds a reference to the roster instead of the hero, and looks it up again when
  // it runs, so a manager that is gone by then is skipped.
  lb::Ref<HeroManager> owner = roster;
  RoutineUtils::PlayRoutine(
      [owner] {
        if (HeroManager* hm = owner.TryGet(); hm && hm->links.saveProgress) hm->links.saveProgress();
      },
      0);
  ChangeSkeleton(star);
  ChangeHeroInfo();
  if (auto& report = Links().reportHeroEvolved) report(star);
}

void Hero::GetSkeletonData(int index,
                           const std::function<void(std::shared_ptr<const lb::SkeletonData>)>& callback) const {
  std::shared_ptr<const lb::SkeletonData> data;
  // An index outside 0 to kMaxStar uses the nearest valid skeleton. If there is none, the error is
  // logged and the callback still runs, with null, so it has to check.
  if (skeletonDatas) data = skeletonDatas(std::clamp(index, 0, kMaxStar));
  if (!data) lb::Log::Error(Owner().Name() + ": no skeleton for star " + std::to_string(index));
  if (callback) callback(std::move(data));
}

void Hero::ChangeSkeleton(int indexSkeleton) {
  lb::SkeletonAnimation* a = anim.TryGet();
  if (!a) return;
  a->ClearTracks();
  // The callback goes through a reference and looks up the hero and its animation again, since
  // either may be gone by the time the data arrives.
  lb::Ref<Hero> self(this);
  GetSkeletonData(indexSkeleton, [self](std::shared_ptr<const lb::SkeletonData> data) {
    Hero* h = self.TryGet();
    if (!h || !data) return;
    lb::SkeletonAnimation* display = h->anim.TryGet();
    if (!display) return;
    display->SetSkeletonData(std::move(data));
    // A fresh display plays the clip of the state the hero is in.
    if (Entity::AnimationDictionary().count(h->state)) h->SetAnim();
    h->AwakeSkeleton();
    if (h->ActionWhenEvolve) h->ActionWhenEvolve();
  });
}

void Hero::SetupDataFromStorage(const HeroDataStruct& record) {
  cardNumber = RuntimeStorage::persistantHeroCardData().GetCardByHeroName(record.heroName);
  // Saved numbers are brought into range before use: a level of 0 becomes 1, negative skill points
  // become 0, and the star is held between 0 and kMaxStar.
  level = std::max(1, static_cast<int>(record.level));
  star = std::clamp(static_cast<int>(record.star), 0, kMaxStar);
  skillPoint = std::max(0, static_cast<int>(record.skillPoint));
  slotIndex = record.slotIndex;
  AwakeItemFromStorage(std::vector<int>(record.items.begin(), record.items.end()));
  ChangeSkeleton(star);
  if (skillTree) skillTree->SetupSkillTree(std::vector<int>(record.skillTree.begin(), record.skillTree.end()));
}

void Hero::SetSlotIndex(int slot) {
  slotIndex = slot;
  AwakeSkeleton();
}

void Hero::AwakeSkilltree() {
  SkilltreeAffects.clear();
  // Every stat gets an explicit 0, so adding a change later starts from a known value.
  for (int i = 0; i < kInfoChangeCount; ++i) SkilltreeAffects[static_cast<InfoChange>(i)] = 0;
}

void Hero::AwakeItem() {
  // A filled list means setup is done. Running it again would drop the worn items and their
  // effects.
  if (!items.empty()) return;
  items.assign(kItemSlots, -1);
  itemDatas.fill(nullptr);
  ItemAffects.clear();
  for (int i = 0; i < kItemAffectCount; ++i) ItemAffects[static_cast<ItemAffect>(i)] = ItemAffectInfo::NULL_;
}

void Hero::AwakeItemFromStorage(const std::vector<int>& _items) {
  AwakeItem();
  // What was worn before gives nothing any more.
  std::vector<ItemAffect> before;
  // The kinds are collected while itemDatas still holds the old items, because WornKindData reads
  // them from there.
  for (int slot : wornOrder_)
    if (const ItemEffectData* data = WornKindData(slot)) before.push_back(data->itemAffectType);
  items.assign(kItemSlots, -1);
  itemDatas.fill(nullptr);
  wornOrder_.clear();
  // With the order and slots now empty, each recompute yields NULL_, which also removes the old
  // payloads and refreshes the stats.
  for (ItemAffect kind : before) RecomputeItemKind(kind);
  for (int slot = 0; slot < kItemSlots; ++slot) {
    // A saved list shorter than kItemSlots is accepted; the slots it lacks count as -1, meaning
    // empty.
    const int index = slot < static_cast<int>(_items.size()) ? _items[static_cast<size_t>(slot)] : -1;
    if (index < 0) continue;
    Item* item = RuntimeStorage::persistantInventoryData().GetItem(slot, index);
    if (!item) {
      lb::Log::Warning(Owner().Name() + ": saved item " + std::to_string(index) + " of slot " + std::to_string(slot) +
                       " is not in the inventory; slot left empty");
      continue;
    }
    const ItemEffectData* data = HeroItemCatalogue::Find(item->dataIndex);
    if (!data) {
      lb::Log::Warning(Owner().Name() + ": saved item of unknown kind " + std::to_string(item->dataIndex) +
                       " in slot " + std::to_string(slot) + "; slot left empty");
      continue;
    }
    if (data->slotIndex != slot) {
      lb::Log::Warning(Owner().Name() + ": saved item of kind " + std::to_string(item->dataIndex) +
                       " does not fit slot " + std::to_string(slot) + "; slot left empty");
      continue;
    }
    items[static_cast<size_t>(slot)] = index;
    itemDatas[static_cast<size_t>(slot)] = item;
    // A saved line-up does not remember the order items were put on: the
    // higher slot counts as the later.
    MarkWornLast(slot);
  }
  AddEffectFromItems();
}

void Hero::AddEffectFromItems() {
  // Empty slots are null and skipped by AddEffectByItem. Two items of one kind recompute it twice
  // with the same result, so nothing is counted double.
  for (Item* item : itemDatas) AddEffectByItem(item);
}

void Hero::SaveRecord() {
  HeroDataStruct* record = RuntimeStorage::persistantHeroData().GetHeroStructBuyName(Kind());
  if (!record) {
    lb::Log::Warning(Owner().Name() + ": no hero record to save into");
    return;
  }
  std::vector<int32_t> levels;
  if (skillTree) {
    for (int l : skillTree->GetSkillTree()) levels.push_back(l);
  } else {
    // Without a skill tree the levels already in the record are written back, so saving does not
    // wipe them. They are copied first because ChangeInfo then writes to that same record.
    levels.assign(record->skillTree.begin(), record->skillTree.end());
  }
  std::vector<int32_t> worn(items.begin(), items.end());
  // A hero whose items are not set up has an empty list; it is padded with -1 so the record gets
  // kItemSlots entries.
  worn.resize(kItemSlots, -1);
  record->ChangeInfo(level, star, levels, worn, skillPoint);
  RuntimeStorage::SavingDataHero();
}

// ---- Monk link ----

void Hero::SetBoosterItemFromPassive2Monk() {
  if (isBoosterItemFromPassive2Monk) return;  // a second boost would compound
  Hero* monk = Teammate(HeroName::MONK);
  if (!monk || !monk->skillTree) return;
  // The flag is set only after the Monk and his tree are found, so a call made too early can be
  // repeated later.
  isBoosterItemFromPassive2Monk = true;
  percentIncrease = monk->skillTree->GetSkillValueByIndex(2);
  monkBoostedFrom_.clear();
  monkBoostedTo_.clear();
  for (ItemAffect kind : kMonkBoosted) {
    ItemAffectInfo info = ItemAffects[kind];
    // Both the value before the boost and the boosted one are kept: the first to restore, the
    // second to recognise whether the entry was changed in between.
    monkBoostedFrom_[kind] = info;
    info.IncreaseEffect(percentIncrease);
    ItemAffects[kind] = info;
    monkBoostedTo_[kind] = info;
    RefreshAfterItemKind(kind);
  }
}

void Hero::RemoveLinkWithMonk() {
  isLinkWithMonk = false;
  // The Monk's own hero skips this call, and a missing Monk is no obstacle: this hero's boost is
  // reverted either way.
  if (Hero* monk = Teammate(HeroName::MONK); monk && monk != this && monk->skillTree)
    monk->skillTree->DestroyLinkHero();
  RevertMonkBoost();
}

void Hero::RevertMonkBoost() {
  if (!isBoosterItemFromPassive2Monk) return;
  // Cleared before the entries are restored, so a repeated call returns at once and a later link
  // can boost again.
  isBoosterItemFromPassive2Monk = false;
  // Put back what the boost replaced; an entry changed since (an item worn
  // or taken off meanwhile) is the newer value and stays.
  for (ItemAffect kind : kMonkBoosted) {
    // If an entry went from A to the boosted B, B is replaced by A. If an item change has since
    // written C, C differs from B and is kept.
    if (ItemAffects[kind] == monkBoostedTo_[kind]) ItemAffects[kind] = monkBoostedFrom_[kind];
    RefreshAfterItemKind(kind);
  }
  monkBoostedFrom_.clear();
  monkBoostedTo_.clear();
}
