/*
 * Fills the roster's link table with callbacks, so that the heroes and the dragon reach enemies,
 * goals, the camera, analytics and popups without holding those systems. BindBattleFighters writes
 * straight into the hero manager's links, so the roster must be built first. WeaponLinksFor makes
 * one bundle at bind time, which setupWeapon keeps and copies into a dragon's WeaponManager.
 * Singletons are fetched inside the callbacks, and an absent one gives null, false or no action,
 * whereas the skill camera and the skill buttons are captured as Refs when binding runs.
 */
#include "game/scenes/battle_binding_fighters.h"

#include "engine/render/renderers.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/skill_cam_eff.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skillui/skill_ui_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"

namespace GameScenes {
namespace {

// Maps by name, so the two enums may number these goals differently; a value outside the three
// cases comes out as NONE.
ArchimentType TypeOf(WeaponGoal goal) {
  switch (goal) {
    case WeaponGoal::WEAPON_LEVEL_UP: return ArchimentType::WEAPON_LEVEL_UP;
    case WeaponGoal::WEAPON_SKILLS: return ArchimentType::WEAPON_SKILLS;
    case WeaponGoal::WEAPON_TAP_TAP: return ArchimentType::WEAPON_TAP_TAP;
  }
  return ArchimentType::NONE;
}

// Converts by number, not by name: a tier of value 2 becomes the level of value 2. The two enums
// must keep matching values, or progress lands on another tier without an error.
ArchimentLevel LevelOf(GoalTier tier) { return static_cast<ArchimentLevel>(static_cast<int>(tier)); }

// The registries are looked up at each call: the enemies and the goals are
// scene singletons that a test scene or a reload may lack.
WeaponLinks WeaponLinksFor(const BattleRefs& battle) {
  using lb::Ref;
  WeaponLinks links;
  links.getEnemyNear = [](lb::Vec2 from) -> Entity* {
    Ref<EnemyManager> enemies = EnemyManager::Instance();
    return enemies ? enemies->GetEnemyNear(from) : nullptr;
  };
  links.getRandomEnemy = []() -> Entity* {
    Ref<EnemyManager> enemies = EnemyManager::Instance();
    return enemies ? enemies->GetRandomEnemy() : nullptr;
  };
  links.enemyManagerReady = [] { return static_cast<bool>(EnemyManager::Instance()); };
  // A weapon shot names no hero, hence NULL_ and an empty EffectSend. An object without a Bullet
  // throws with its name instead of flying without damage or target.
  links.setupBullet = [](lb::SceneObject& bullet, const WeaponShot& shot) {
    Bullet* b = bullet.GetComponent<Bullet>();
    if (!b) throw lb::MissingObjectError("'" + bullet.Name() + "' has no Bullet");
    b->Setup(HeroName::NULL_, shot.damageBase, shot.isCrit, shot.damage, EffectSend{}, shot.from, shot.target,
             shot.bulletLevel, shot.counterColl);
  };
  links.archimentManagerReady = [] { return static_cast<bool>(ArchimentManager::Instance()); };
  // Without a goal manager this answers false, just as for a goal whose status is false;
  // archimentManagerReady tells the two apart.
  links.getArchimentStatus = [](WeaponGoal goal, GoalTier tier) {
    Ref<ArchimentManager> goals = ArchimentManager::Instance();
    return goals && goals->GetArchimentStatus(TypeOf(goal), LevelOf(tier));
  };
  links.updateArchiment = [](WeaponGoal goal, GoalTier tier, int amount) {
    if (Ref<ArchimentManager> goals = ArchimentManager::Instance())
      goals->UpdateArchiment(TypeOf(goal), LevelOf(tier), amount);
  };
  links.closeCurrentTab = [] {
    Ref<TabMenuControl> tabMenu = TabMenuControl::Instance();
    if (!tabMenu) return;
    tabMenu->InactiveCurrentTabESC();
    tabMenu->InactiveCurrentTab();
  };
  Ref<SkillCamEff> camEff(battle.level.skillCamEff);
  // The Ref is tested at each call, so a battle built without the skill camera simply skips the
  // evolution shot.
  links.evolutionCamEff = [camEff](lb::SceneObject& weaponMesh) {
    if (camEff) camEff->EvolutionWeapon(Ref<lb::RendererComponent>(weaponMesh.GetComponent<lb::RendererComponent>()));
  };
  links.cashFlow = [](const std::string& source, Currency currency, const std::string& value, TypeUsed type) {
    if (Ref<AnalyticsServices> analytics = AnalyticsServices::Instance(); !analytics.IsEmpty())
      analytics->SendEventInGameCashFlowGold(source, currency, value, type);
  };
  links.showOopsPopup = [](const std::string& text, const std::string& buttonText) {
    Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
    if (!popups) return;
    if (OopsPopup* oops = popups->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP))
      oops->Setup(true, text, buttonText, [] {});
  };
  return links;
}

void BindHeroGoals(RosterLinks& links) {
  // The two reports are independent: a finished achievement does not keep the same levels from
  // counting towards the daily quest.
  links.reportHeroLevelUp = [](int levels) {
    if (auto am = ArchimentManager::Instance(); am && !am->IsAllTierFinished(ArchimentType::HERO_UP_LEVEL))
      am->UpdateArchiment(ArchimentType::HERO_UP_LEVEL, ArchimentLevel::all, levels);
    if (auto qm = QuestManager::Instance(); qm && !qm->GetDailyQuestStatus(QuestId::HERO_LEVELUP_5_TIME))
      qm->UpdateQuest(QuestId::HERO_LEVELUP_5_TIME, levels);
  };
  // Only stars 1 and 5 count: reaching 1 adds one to both the first and the second tier, reaching
  // 5 adds one to max, and reaching 3 reports nothing. A tier whose status is already true is
  // skipped.
  links.reportHeroEvolved = [](int newStar) {
    auto am = ArchimentManager::Instance();
    if (!am) return;
    const ArchimentType k = ArchimentType::HERO_EVOLVE;
    if (newStar == 1 && !am->GetArchimentStatus(k, ArchimentLevel::first)) am->UpdateArchiment(k, ArchimentLevel::first, 1);
    if (newStar == 1 && !am->GetArchimentStatus(k, ArchimentLevel::second)) am->UpdateArchiment(k, ArchimentLevel::second, 1);
    if (newStar == 5 && !am->GetArchimentStatus(k, ArchimentLevel::max)) am->UpdateArchiment(k, ArchimentLevel::max, 1);
  };
}

void BindHeroEnemies(RosterLinks& links) {
  links.getRandomEnemy = []() -> Entity* {
    auto em = EnemyManager::Instance();
    return em ? em->GetRandomEnemy() : nullptr;
  };
  links.haveEnemy = [] {
    auto em = EnemyManager::Instance();
    return em && em->HaveEnemy();
  };
  // Builds a new list per call and drops entries whose Ref no longer resolves. The pointers are
  // plain ones, so use the list at once and don't keep it across frames.
  links.liveEnemies = [] {
    std::vector<Enemy*> out;
    auto em = EnemyManager::Instance();
    if (!em) return out;
    for (auto& e : em->enemies)
      if (Enemy* p = lb::Ref<Enemy>(e).TryGet()) out.push_back(p);
    return out;
  };
}

}  // namespace

void BindBattleFighters(const BattleRefs& battle) {
  HeroManager* roster = battle.roster.heroManager.TryGet();
  if (!roster) return;
  RosterLinks& links = roster->links;

  // The links go in before SetupOnDragon, so the setup can already use them. Each dragon gets its
  // own copy of the bundle.
  links.setupWeapon = [weapon = WeaponLinksFor(battle)](lb::SceneObject& dragon, int level, int skillUsingIndex) {
    if (WeaponManager* w = dragon.GetComponentInChildren<WeaponManager>(true)) w->links = weapon;
    WeaponManager::SetupOnDragon(dragon, level, skillUsingIndex);
  };

  // Without a skill button manager, addSkill and removeSkill keep whatever value they had before
  // this call.
  if (SkillUIManager* buttons = battle.skills.manager) {
    lb::Ref<SkillUIManager> row(buttons);
    links.addSkill = [row](int index, const std::string& sprite, Hero& hero) {
      if (SkillUIManager* r = row.TryGet()) r->AddSkill(index, sprite, hero);
    };
    links.removeSkill = [row](int slotIndex) {
      if (SkillUIManager* r = row.TryGet()) r->RemoveSkill(slotIndex);
    };
  }

  BindHeroEnemies(links);
  lb::Ref<SkillCamEff> camEff(battle.level.skillCamEff);
  links.activeSkillCam = [camEff](float seconds, lb::Ref<lb::RendererComponent> heroMesh) {
    if (camEff) camEff->ActiveSkill(seconds, heroMesh);
  };
  links.saveProgress = [] { LevelManager::SavingDataProgress(); };
  BindHeroGoals(links);
}

}  // namespace GameScenes
