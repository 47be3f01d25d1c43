#pragma once
// The hero group: the twelve kinds in roster order with their hire prices,
// which heroes are bought (the hero record) and which stand in the five
// battle slots. Puts bought heroes into slots and takes them out, restores
// the line-up and the dragon when the scene starts, answers the hero
// screens' questions, and runs the queries and buffs over every hero on the
// field at once.
//
// Every loop over the heroes on the field walks the roster order.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "game/battle/effects/effect_attach.h"
#include "game/battle/heroes/hero_data.h"
#include "game/battle/heroes/hero_enums.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/team_buff_ledger.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/core/pools/common_templates.h"
#include "game/core/storage/hero_data.h"
#include "game/core/wallet/chest_runtime.h"

namespace lb {
struct SpriteDef;
}
class ConvertPoint;
class Hero;
class SkillTree;

struct HeroDataCombine {
  HeroName name = HeroName::NULL_;
  std::shared_ptr<const HeroData> heroData;
  lb::AssetRef<lb::Template> templateReference;
};

class HeroManager : public Singleton<HeroManager> {
 public:
  struct CardRandomInfo {
    HeroName heroName = HeroName::NULL_;
    int number = 0;
    bool operator==(const CardRandomInfo&) const = default;
  };
  // An item effect entry of one hero (Hero::ItemAffectInfo's two values).
  struct ItemAffectValue {
    float eff = 0;
    float moreInfo = 0;
  };

  // Editor values and references.
  lb::Ref<lb::SceneObject> weapon;  // the dragon, once created
  // What the roster and its heroes ask of the rest of the game.
  RosterLinks links;
  lb::Ref<ConvertPoint> convert;
  std::vector<lb::Vec2> slots;
  std::vector<HeroDataCombine> heroDataCombines;
  std::map<HeroName, HeroDataCombine> heroDataDict;
  lb::AssetRef<lb::Template> weaponTemplate;
  std::shared_ptr<const CommonTemplates> commonTemplates;

  int slotCount = 0;
  std::vector<lb::Ref<Hero>> heroDieList;
  std::vector<lb::Ref<Hero>> heroALiveList;
  int heroNumber = 0;
  int speedBoosterEffect = 0;
  std::map<HeroName, HeroDataStruct*> heroes;
  std::map<HeroName, lb::Ref<Hero>> heros;
  std::vector<HeroName> heroNames;
  std::map<HeroName, BigNumber> heroCost;
  std::vector<std::function<void()>> OtherAddHeroActions;
  std::vector<CardRandomInfo> cardRandomDatas;

  // The roster order every per-hero loop follows.
  static const std::vector<HeroName>& RosterOrder();

  // Hiring and line-up.
  void AddHeroAction(const HeroData& heroData, int star);
  void MoveHeroToBattle(HeroName heroName);
  void RemoveHeroFromBattle(HeroName heroName);
  void EquipHero(HeroName) {}
  void ReplaceIDPosition(const std::string& newID, const std::string& oldID);

  // Queries.
  const HeroDataCombine& GetHeroDataByID(HeroName heroName);
  std::shared_ptr<const HeroData> GetHeroDataFromHDD(HeroName heroName) const;
  BigNumber GetHeroCost(HeroName heroName) const;
  BigNumber GetCoinBuyNextHero() const;
  Hero* GetHeroBattleByID(HeroName heroName) const;
  Hero* FindHero(HeroName heroName) const { return GetHeroBattleByID(heroName); }
  SkillTree* GetHeroSkillTreebyName(HeroName heroName) const;
  void LoadHeroDataToHeroes();
  const std::map<HeroName, HeroDataStruct*>& GetAllHeroBuyed();
  HeroDataStruct* GetHeroBuyedByName(HeroName heroName);
  bool CheckHeroBattle(HeroName heroName) const;
  std::vector<HeroDataStruct*> GetAllHeroBattle() const;
  std::vector<std::shared_ptr<const HeroData>> GetAllDataHeroLock() const;
  // The heroes on the field in roster order (what every loop walks).
  std::vector<Hero*> HeroesOnField() const;
  // Whether a hire of that kind is on its way onto the field (its template
  // still loading).
  bool IsArriving(HeroName heroName) const { return arriving_.count(heroName) > 0; }

  // Lists.
  void HeroDie(Hero* const& hero);
  void RevivalHero(Hero* const& hero);
  int GetHeroALive() const { return static_cast<int>(heroALiveList.size()); }

  // Totals and selections.
  BigNumber GetHpTotal() const;
  BigNumber GetTotalDPS() const;
  int GetTotalLevelAllHero() const;
  int GetLevelHeroMin() const;
  float GetAddGoldDrop() const;
  ItemAffectValue ItemEffect(HeroName heroName, ItemAffect affect) const;
  std::pair<bool, Hero*> IsHaveSkillPoint() const;
  HeroName MonkGetHeroLinkAvailble() const;
  Hero* GetHeroLargestDPS(const Hero* subtract) const;
  bool GetHeroUpgradeLevelAvailble() const;

  // Effects on every hero.
  void LevelupAllHeroes(int increaseVal);
  void AddSkillPointToAllHeroes(int addVal);
  void RefeshDamageInfoAllHero();
  void RefeshHPInfoAllHero();
  void DoubleSpeedAllHero();
  void CancelDoubleSpeedAllHero();
  void MagePassiveSkill1(const EffectAttachOnBullet& effectAttachOnBullet, float timeAffect,
                         const lb::SpriteDef* iconEffect, float valueIncreaseDamageRuntime, bool caseApply);
  void MagePassiveSkill2(const lb::TemplatePtr& effectRestoreHealth, const lb::SpriteDef* iconEffect,
                         float passiveValueRestoreHealth, float passiveValueChangeSpeed,
                         float passiveValueChangeSpeedCountdown, int passiveSkill4Level);
  void MagePassiveSkill3(const lb::SpriteDef* iconEffect, float countdown, float valueIncreaseDamageRuntime);

  // Prestige.
  void PrestigeHeroAction();
  void PrestigeHero(HeroName heroName);
  void AddPrestigeEffect();

  // Hero cards.
  const std::vector<CardRandomInfo>& RandomCardFromChest(ChestId chest);
  CardRandomInfo RandomOneCard() const;

  // Step routines (members so they stop with the manager).
  lb::Routine SetupHeroByPersistantData();
  lb::Routine AddSkillUI(int slot, lb::Ref<Hero> hero);
  lb::Routine AddToListHeroPos(lb::Ref<Hero> hero);
  lb::Routine RunOtherAddHeroActions();
  lb::Routine MoveHeroLater(lb::Ref<Hero> hero, lb::Vec2 pos);
  lb::Routine Ex2MageRestoreHealth(float value);
  lb::Routine Ex2MageChangeSpeedWithCoundown(float passiveValueChangeSpeed, float coundown,
                                             const lb::SpriteDef* icon, lb::TemplatePtr effectRestoreHealth);
  lb::Routine Ex3MageIncreaseDamage(const lb::SpriteDef* iconEffect, float countdown, float value);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  void LoadCost();
  void SetupData();
  void SetupWeaponByPersistantData();
  void InstallFormulaReaders();
  void BuyHero(const HeroData& heroData, int star);
  void RefreshAddHeroArea();
  const HeroDataCombine* CombineOf(HeroName heroName) const;
  void OnHeroTemplateLoaded(HeroName heroName, int slot, lb::TemplatePtr tpl);
  void OnRestoredHeroLoaded(HeroName heroName, lb::TemplatePtr tpl);
  void Forget(Hero* hero);

  bool setupStarted_ = false;
  // Held for the manager's whole life.
  Subscription dieListener_, revivalListener_;
  // Hires whose slot is reserved while their template loads.
  std::set<HeroName> arriving_;
  bool restoreStepDone_ = false;
  // What the Mage's switched surge gave to whom, so that its end takes back
  // exactly that from exactly those heroes.
  TeamBuffLedger mage1Damage_;
};
