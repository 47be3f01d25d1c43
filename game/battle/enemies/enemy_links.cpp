/*
 * Answers an enemy's questions about the battle and passes on its effects, such as gold, bar
 * damage and kills. Each call first looks for a bound hook in the current game session and lets it
 * replace the default entirely. Otherwise it looks up the manager concerned at that moment, and
 * falls back to a neutral result when there is none. Nothing is cached between calls, so hooks and
 * managers may come and go during a session.
 */
#include "game/battle/enemies/enemy_links.h"

#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/hud/coin.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/archiment_manager.h"
#include "game/core/session/game_session.h"

EnemyLinks& EnemyLinks::Hooks() { return GameSession::Current().Get<EnemyLinks>(); }

bool EnemyLinks::IsPlaying() {
  if (Hooks().isPlaying) return Hooks().isPlaying();
  GameManager* gm = GameManager::Instance().TryGet();
  // Without a game manager the answer is true, so enemies act in a scene that has no game state at
  // all.
  return !gm || gm->state == GameState::PLAYING;
}

std::vector<lb::Vec2> EnemyLinks::HeroAliveBodyPoints() {
  if (Hooks().heroAliveBodyPoints) return Hooks().heroAliveBodyPoints();
  std::vector<lb::Vec2> points;
  if (HeroManager* hm = HeroManager::Instance().TryGet())
    for (const auto& h : hm->heroALiveList)
      if (Hero* hero = h.TryGet()) points.push_back(hero->GetBodyPos());
  return points;
}

int EnemyLinks::HeroAliveCount() {
  // The count has no hook of its own. It is taken from the body points hook, so a test that binds
  // the points gets a matching number.
  if (Hooks().heroAliveBodyPoints) return static_cast<int>(Hooks().heroAliveBodyPoints().size());
  HeroManager* hm = HeroManager::Instance().TryGet();
  return hm ? hm->GetHeroALive() : 0;
}

std::optional<EnemyHit> EnemyLinks::HeroHit(HeroName hero, Enemy& enemy) {
  if (Hooks().heroHit) return Hooks().heroHit(hero, enemy);
  HeroManager* hm = HeroManager::Instance().TryGet();
  // NULL_ stands for no hero, so no tree is looked up for it. The empty result means that the hit
  // has no price, which differs from a hit priced at zero damage.
  SkillTree* tree = hm && hero != HeroName::NULL_ ? hm->GetHeroSkillTreebyName(hero) : nullptr;
  if (!tree) return std::nullopt;
  DamageResult r = tree->CalculatorDamageRuntime(enemy);
  return EnemyHit{r.damage, r.isCrit, r.isStun};
}

EnemyHit EnemyLinks::WeaponHit() {
  if (Hooks().weaponHit) return Hooks().weaponHit();
  WeaponManager* weapon = WeaponManager::Instance().TryGet();
  if (!weapon) return {};
  DamageResult r = weapon->CalculatorDamage();
  return EnemyHit{r.damage, r.isCrit, r.isStun};
}

BigNumber EnemyLinks::HeroHpTotal() {
  if (Hooks().heroHpTotal) return Hooks().heroHpTotal();
  HeroManager* hm = HeroManager::Instance().TryGet();
  return hm ? hm->GetHpTotal() : BigNumber(0);
}

float EnemyLinks::HeroGoldDropBonus() {
  if (Hooks().heroGoldDropBonus) return Hooks().heroGoldDropBonus();
  HeroManager* hm = HeroManager::Instance().TryGet();
  return hm ? hm->GetAddGoldDrop() : 0.0f;
}

float EnemyLinks::FirstAidEffect() {
  if (Hooks().firstAidEffect) return Hooks().firstAidEffect();
  // The fallback of 1 is the value for no running stacks, as 0.5 to the power of 0 is 1.
  return TopUIControl::firstAidEffect ? TopUIControl::firstAidEffect() : 1.0f;
}

void EnemyLinks::StageBarDamaged(const BigNumber& amount) {
  // The return matters although nothing is returned: it keeps the real top bar from receiving the
  // same damage after the hook.
  if (Hooks().stageBarDamaged) return Hooks().stageBarDamaged(amount);
  if (TopUIControl* bar = TopUIControl::Instance().TryGet()) bar->InteractWithSlider(amount);
}

void EnemyLinks::DropGold(lb::Vec2 pos, const BigNumber& value, int count) {
  if (Hooks().dropGold) return Hooks().dropGold(pos, value, count);
  // The wallet's drop of pickups: the first carries the whole value.
  PoolManager* pools = PoolManager::Instance().TryGet();
  if (pools) {
    // The count changes only how many pickups appear, not the sum they carry: a value of 120 with
    // a count of 3 gives 120, 0 and 0.
    for (int i = 0; i < count; ++i) {
      Coin* coin = pools->PopPoolWithComponent<Coin>(PoolName::COIN, pos, 0);
      if (coin) coin->SetCoinHolding(i == 0 ? value : BigNumber(0));
    }
  }
  // Runs once per drop with the full value, outside the pool check, so the earning is recorded
  // even when no pickup could be made.
  if (CoinSystem* wallet = CoinSystem::Instance().TryGet())
    wallet->AddGoldEarnAnalytic(SOURCE_GOLD_EARN::FROM_ENEMY, value);
}

void EnemyLinks::SetCanNextStage() {
  if (Hooks().setCanNextStage) return Hooks().setCanNextStage();
  if (LevelManager* level = LevelManager::Instance().TryGet()) level->SetCanNextStage();
}

bool EnemyLinks::CanNextStage() {
  if (Hooks().canNextStage) return Hooks().canNextStage();
  LevelManager* level = LevelManager::Instance().TryGet();
  return level && level->canNextStage;
}

void EnemyLinks::ReportDefeatEnemies(int kills) {
  if (Hooks().reportDefeatEnemies) {
    // The completion hook is asked only when the report hook is bound too. Left unbound, it counts
    // as not complete and the kills are reported.
    if (Hooks().defeatEnemiesAllComplete && Hooks().defeatEnemiesAllComplete()) return;
    return Hooks().reportDefeatEnemies(kills);
  }
  ArchimentManager* goals = ArchimentManager::Instance().TryGet();
  // Once every tier is finished, further kills are not sent on.
  if (!goals || goals->IsAllTierFinished(ArchimentType::DEFEAT_ENEMIES)) return;
  goals->UpdateArchiment(ArchimentType::DEFEAT_ENEMIES, ArchimentLevel::all, kills);
}
