#pragma once
// A hero standing on the battlefield: level, star, skill points, worn items
// and the bonus tables that turn them into HP, damage and attack speed, the
// attack cycle and its bullets, damage taken, death and revival.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/routine/routine.h"
#include "game/battle/effects/effect_attach.h"
#include "game/battle/heroes/entity.h"
#include "game/battle/heroes/hero_data.h"
#include "game/battle/heroes/hero_enums.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/pool_name.h"
#include "game/core/storage/inventory_data.h"
#include "game/core/storage/save_enums.h"

class SkillTree;
class HealthBarControl;
class HeroManager;
struct RosterLinks;
class HeroDataStruct;
class Item;
struct ItemEffectData;

class Hero;
// The hero-payload bus of DIE_HERO and REVIVAL_HERO.
using HeroEvents = EventManagerWithParam<Hero*>;

class Hero : public Entity {
 public:
  static constexpr int kItemSlots = 4;
  static constexpr int kMaxStar = 5;
  static constexpr float kReviveSeconds = 30;

  enum class HeroSoundType : int { ATTACK = 0, ULTI = 1, DIE = 2 };

  struct ItemAffectInfo {
    float _eff = 0;
    float _moreInfo = 0;
    ItemAffectInfo() = default;
    ItemAffectInfo(float eff, float moreInfo) : _eff(eff), _moreInfo(moreInfo) {}
    ItemAffectInfo(const ItemEffectData& itemSO, int itemLevel);
    static const ItemAffectInfo NULL_;
    void IncreaseEffect(float v) { _eff = _eff + _eff * v; }
    void DecreaseEffect(float v) { _eff = _eff - _eff * v; }
    bool operator==(const ItemAffectInfo&) const = default;
  };

  struct DamageRuntime {
    bool isCrit = false;
    BigNumber damage;
  };

  // Fields, in declaration order.
  EffectSend _effSend;
  EffectAttach effNeedRemove = EffectAttach::NULL_;
  PoolName bulletName = PoolName::NULL_;
  float timeAnimAttackBase = 0;
  bool isActiveSkillRunning = false;
  lb::Ref<lb::SceneObject> weaponPos;
  lb::Ref<Entity> mainTarget;
  bool isSpecialBullet = false;
  std::function<void()> AttackIncludeEff;
  std::function<void(float)> SubAttacks;
  std::function<lb::Routine(float)> SetTargetDirectFunc;
  std::function<void()> AddDamageAction;
  float damageAddOnEveryBullet = 0;
  DamageRuntime damageRuntime;
  lb::RoutineHandle spawnBulletRoutine;
  float timeCooldownAttack = 0;
  float timeDieCurrent = 0;
  bool isLinkWithMonk = false;
  bool isBoosterItemFromPassive2Monk = false;
  float percentIncrease = 0;
  lb::Vec2 drag_position_default{};
  std::string drag_id;
  int targetMore = 0;
  std::vector<int> items;
  std::array<Item*, kItemSlots> itemDatas{};
  std::map<ItemAffect, ItemAffectInfo> ItemAffects;
  std::map<InfoChange, float> SkilltreeAffects;
  std::shared_ptr<const HeroData> heroData;
  lb::Ref<SkillTree> skillTree;
  // The roster that put this hero on the field (handed in when it spawns);
  // the hero reaches its teammates and the rest of the game through it.
  lb::Ref<HeroManager> roster;
  lb::Ref<HealthBarControl> healthBar;
  int slotIndex = -1;
  int level = 1;
  int star = 0;
  int skillPoint = 0;
  int cardNumber = 0;
  // The skeleton of each star (index = star), made when asked for.
  std::function<std::shared_ptr<const lb::SkeletonData>(int star)> skeletonDatas;
  BigNumber hpOrigin, hpBase, hpCurrent, dpsOrigin, dpsBase, dpsCurrent;
  float timeAppear = 1.5f;
  std::function<void()> ActionWhenEvolve;

  // Per equipment slot, the owned items not worn (shared by all heroes, kept
  // by the game session).
  using ItemsBySlot = std::array<std::vector<Item*>, kItemSlots>;
  static ItemsBySlot& slotsCanEquip();

  Hero();
  ~Hero() override;

  HeroName Kind() const { return heroData ? heroData->heroName : HeroName::NULL_; }

  // ---- Entity ----
  float SetState(EntityState newState) override;
  bool IsHero() const override { return true; }
  void AttackAction() override;
  void IdleAction() override;
  void DamagedAction(BigNumber damage, TypyTextDamage typeText) override;
  void DieAction() override;
  lb::Vec2 GetOnHeadPos() const override;
  lb::Vec2 GetOnHeroHealthBar() const override;
  float GetPercentBlood() const override;
  BigNumber GetHealthBase() const override { return hpBase; }
  BigNumber GetHealthCurrent() const override { return hpCurrent; }

  // ---- Stats ----
  void CalculateHeroOriginInfo();
  void RefreshHPBaseInfo();
  void RefreshHeroHp();
  void RefreshDamageBaseInfo();
  void RefreshHeroDamage();
  void RefreshDamageCurrentInfo(const Entity* target);
  DamageRuntime DamageRuntimeWhenAttack(DamageRuntime damageRuntime, const Entity* target);
  void RefreshSpeedHero();
  void ChangeHeroInfo();
  BigNumber GetDamageBase() const { return dpsBase; }
  BigNumber GetDamageRuntime() const { return dpsCurrent; }
  int GetLevel() const { return level; }
  int GetStar() const { return star; }
  void SetStar(int s) { star = s; }
  int GetSkillPoint() const { return skillPoint; }
  int GetSlotIndex() const { return slotIndex; }
  BigNumber GetCoinPerLevelUp() const;
  int GetCardNumber() const;
  const std::vector<int>& GetItemIndex() const { return items; }
  const std::array<Item*, kItemSlots>& GetItemData() const { return itemDatas; }
  // The roster's links; unbound ones when no roster owns this hero.
  const RosterLinks& Links() const;
  // The hero of that kind on this hero's field, or none.
  Hero* Teammate(HeroName kind) const;
  float ItemEff(ItemAffect a) const;         // the entry's eff
  float ItemMore(ItemAffect a) const;        // the entry's moreInfo
  float SkillStat(InfoChange c) const;       // the stat table entry
  float& SkillRef(InfoChange c) { return SkilltreeAffects[c]; }

  // ---- Skill-tree stat table ----
  void ChangeHeroSpeedBySkilltree(float val);
  void ChangeHeroHPBySkilltree(InfoChange info, float val);
  void ChangeHeroDamageBySkilltree(InfoChange info, float val);
  void ChangeHeroCritBySkillTree(InfoChange info, float val);
  void ChangeHeroOneShotBySkillTree(InfoChange info, float val);

  // ---- Equipment ----
  void EquipItemToHero(Item& item);
  // Takes off the slot's item (free again, saved) and saves the hero.
  void UnEqipItem(int slot);
  void UpgradeItemLogic(Item& item);
  // The entry of the item's kind, computed again from the items worn.
  void AddEffectByItem(const Item* item);
  // Sets an entry directly (skills, tests); the next change of an item of
  // that kind computes it again from the items worn.
  void AddAEffectToItemDic(ItemAffect itemAffect, ItemAffectInfo affectInfo);
  bool CanEqiptItem() const;
  static void RefreshItemCanEquip();
  // What the heroes hand the inventory operations: the catalogue's slots
  // and RefreshItemCanEquip.
  static InventoryLinks ItemLinks();
  void AddEffectToList(const EffectAttachOnBullet& eff);
  void RemoveEffectFromList(const EffectAttachOnBullet& eff);
  void RemoveEffectFromList(EffectAttach kind);
  void SetupEffectOnBullet(const EffectSend& eff) { _effSend = eff; }

  // ---- Progression ----
  void UpLevel(int increaseVal);
  void SetLevel(int _level);
  void AddSkillPoint(int addVal);
  void DecreaseSkillPoint();
  void SetSkillPoint(int points);
  void UpgradeStar();
  void ChangeSkeleton(int indexSkeleton);
  void GetSkeletonData(int index, const std::function<void(std::shared_ptr<const lb::SkeletonData>)>& callback) const;
  void SetupDataFromStorage(const HeroDataStruct& record);
  void SetSlotIndex(int slot);
  void AwakeSkilltree();
  void AwakeItem();
  void AwakeItemFromStorage(const std::vector<int>& _items);
  void AddEffectFromItems();
  // Writes this hero's level, star, skill levels, items and points into its
  // save record and saves the hero file.
  void SaveRecord();

  // ---- Monk link ----
  void SetLinkWithMonk() { isLinkWithMonk = true; }
  void RemoveSetVariableLinkWithMonk() { isLinkWithMonk = false; }
  void SetBoosterItemFromPassive2Monk();
  void RemoveLinkWithMonk();
  // Puts back what the Monk's boost raised (nothing when not boosted).
  void RevertMonkBoost();

  // ---- Combat ----
  void UpdateAttack();
  void AttackActionThor();
  void AttackActionMonk();
  void CreateBullet();
  void CreateBulletNun();
  void MonkCreateBullet();
  void AddTargetByItem();
  lb::Routine InstanteBullet(lb::Ref<Entity> target, float after, bool isMainBullet);
  bool RuntimeCheckedOneShot() const;
  void StopSpawnBullet();
  void SetAttackTimeCooldown(float value) { timeCooldownAttack = value; }
  // A hit by an enemy projectile (the contact step).
  void HitByEnemyBullet(lb::SceneObject& bulletObject);
  float GetTimeDie() const { return timeDieCurrent; }
  void LateUpdateDamaged();
  void CheckRevival();
  void Revival();
  void RestoreHealth(BigNumber health);
  void StealEffect();
  void StealHealth(const BigNumber& hp) { RestoreHealth(hp); }
  // Adds hp to the current HP (negative drains). A drain never takes a
  // living hero below 1 HP and never kills; a dead hero is not changed.
  void IncreaseOrDecreaseHealthRuntime(BigNumber hp);
  // Sets the current HP of a living hero; a value at or below 0 keeps 1 HP
  // (death comes only from damage).
  void SetHealthRuntime(BigNumber hp);
  void UpdateHealthBar();
  void HideHealthBar();
  float SetStatePassive(const std::string& animName);
  void SetStatePassive(const std::string& animName, bool isLoop, float timeOut);
  float GetTimeActiveSkill() const;
  void MoveToPosAttack(lb::Vec2 pos);
  void TakeOutHero();
  lb::Routine AppearHero(float timer);
  void SetStateWithLoop(EntityState s, int timeOut, bool isLoop);
  void PlayAttackSound(HeroSoundType type);
  lb::Routine SetDataByFormula();

  // The state a skill or a passive writes directly; refused for a dead hero
  // (only revival leaves DIE). Returns whether it was set.
  bool TrySetLiveState(EntityState s);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnContactEnter(lb::Collider& other) override;

 private:
  void StartAttackScript();
  void PickMainTarget();
  void ExtraBullets(float after);
  void RefreshAfterItemKind(ItemAffect kind);
  // The kind of the item worn in a slot, or null.
  const ItemEffectData* WornKindData(int slot) const;
  // Sets a kind's entry from the items worn and refreshes what it touches.
  void RecomputeItemKind(ItemAffect kind);
  void MarkWornLast(int slot);
  // The slots that wear an item, in the order the items were put on.
  std::vector<int> wornOrder_;
  // What the Monk's passive 2 raised, entry by entry, so ending the link
  // puts back exactly the values it replaced.
  std::map<ItemAffect, ItemAffectInfo> monkBoostedFrom_;
  std::map<ItemAffect, ItemAffectInfo> monkBoostedTo_;
};
