/*
 * Lets the starter-quest panel read its progress from the battle: stage, dragon level, archer
 * level and the stage's gold. Values are fetched at each call, so the panel sees current figures,
 * and a missing source reads as zero.
 */
#include "game/scenes/starter_milestone_binding.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/goals/tutorial/starter_milestone.h"

namespace GameScenes {

void BindStarterMilestone(StarterMilestone& panel, const BattleRefs& battle) {
  StarterMilestoneLinks& links = panel.links;
  lb::Ref<LevelManager> level(battle.level.level);
  links.stageCurrent = [level] { return level ? level->stageCurrent : 0; };
  // The dragon is made once the roster has restored the heroes.
  links.weaponLevel = [] {
    WeaponManager* dragon = WeaponManager::Instance().TryGet();
    return dragon ? dragon->level : 0;
  };
  lb::Ref<HeroManager> heroes = battle.roster.heroManager;
  links.archerLevel = [heroes] {
    // The archer is looked up anew each time, so one who joins the battle after binding is found;
    // until then the level is 0.
    Hero* archer = heroes ? heroes->GetHeroBattleByID(HeroName::ARCHER) : nullptr;
    return archer ? archer->level : 0;
  };
  lb::Ref<EnemyManager> enemies = battle.enemies.enemyManager;
  links.stageGoldValue = [enemies] { return enemies ? enemies->AllGoldDropOnLevel() : BigNumber::ZERO; };
  // completeOneStarterMilestone is the runner's; it binds it.
}

}  // namespace GameScenes
