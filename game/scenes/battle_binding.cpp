/*
 * Fills the link structs of the enemies, stage loop, top bar, boss timer, roster and weapon with
 * lambdas, so that these parts reach each other through callbacks. Objects known at binding time
 * are captured as Refs, while the scene's singletons are looked up again at each call. Most links
 * turn a missing object into a neutral answer such as zero, null or no action. The field's binding
 * writes into the enemy manager, level, bar and timer it is given, and the fighters' binding into
 * the roster, which passes the weapon links on to each dragon it sets up.
 */
#include "game/scenes/battle_binding.h"

#include <optional>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/render/renderers.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/level_packs.h"
#include "game/battle/level/skill_cam_eff.h"
#include "game/battle/level/timer_boss_control.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/battle/skillui/skill_ui_manager.h"
#include "game/battle/weapon/tap_tap_script.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/pools/common_templates.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/settings/setting_popup.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/archiment_data.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"
#include "game/scenes/battle_composition.h"

namespace GameScenes {
namespace {

void BindEnemies(EnemyLinks& links, const BattleRefs& refs) {
  lb::Ref<HeroManager> heroes = refs.roster.heroManager;
  lb::Ref<LevelManager> level(refs.level.level);
  lb::Ref<TopUIControl> bar(refs.topBar.topUI);
  // With no GameManager the answer is true, so enemies count as playing in a scene that has no
  // game state.
  links.isPlaying = [] {
    GameManager* gm = GameManager::Instance().TryGet();
    return !gm || gm->state == GameState::PLAYING;
  };
  links.heroAliveBodyPoints = [heroes] {
    std::vector<lb::Vec2> points;
    // Entries that no longer resolve are skipped, so the result can be shorter than heroALiveList
    // and its indices must not be used to look up heroes in that list.
    if (const HeroManager* hm = heroes.TryGet())
      for (const auto& h : hm->heroALiveList)
        if (Hero* hero = h.TryGet()) points.push_back(hero->GetBodyPos());
    return points;
  };
  links.heroAliveCount = [heroes] { return heroes ? heroes->GetHeroALive() : 0; };
  // An empty optional means that no hero's skill tree could work out the hit: the roster is gone,
  // the name is NULL_, or the hero has no tree. It differs from a DamageResult, which is a real
  // hit whatever its amount.
  links.heroHit = [heroes](HeroName hero, Enemy& enemy) -> std::optional<DamageResult> {
    SkillTree* tree = heroes && hero != HeroName::NULL_ ? heroes->GetHeroSkillTreebyName(hero) : nullptr;
    if (!tree) return std::nullopt;
    return tree->CalculatorDamageRuntime(enemy);
  };
  links.weaponHit = [] {
    WeaponManager* weapon = WeaponManager::Instance().TryGet();
    return weapon ? weapon->CalculatorDamage() : DamageResult{};
  };
  links.heroHpTotal = [heroes] { return heroes ? heroes->GetHpTotal() : BigNumber(0); };
  links.heroGoldDropBonus = [heroes] { return heroes ? heroes->GetAddGoldDrop() : 0.0f; };
  links.stageBarDamaged = [bar](const BigNumber& amount) {
    if (TopUIControl* b = bar.TryGet()) b->InteractWithSlider(amount);
  };
  links.dropGold = [](lb::Vec2 pos, const BigNumber& value, int count) {
    // The wallet's drop of pickups: the first carries the whole value.
    if (PoolManager* pools = PoolManager::Instance().TryGet()) {
      // With a value of 500 and a count of 3 the coins hold 500, 0 and 0, so together they are
      // worth 500 and not 1500.
      for (int i = 0; i < count; ++i) {
        Coin* coin = pools->PopPoolWithComponent<Coin>(PoolName::COIN, pos, 0);
        if (coin) coin->SetCoinHolding(i == 0 ? value : BigNumber(0));
      }
    }
    // Recorded once per drop with the full value; inside the loop above it would be counted once
    // for every coin.
    if (CoinSystem* wallet = CoinSystem::Instance().TryGet())
      wallet->AddGoldEarnAnalytic(SOURCE_GOLD_EARN::FROM_ENEMY, value);
  };
  links.setCanNextStage = [level] {
    if (LevelManager* l = level.TryGet()) l->SetCanNextStage();
  };
  links.canNextStage = [level] { return level && level->canNextStage; };
  // Also true when there is no goals manager, so false guarantees that a manager exists and still
  // has an unfinished tier.
  links.defeatEnemiesAllComplete = [] {
    ArchimentManager* goals = ArchimentManager::Instance().TryGet();
    return !goals || goals->IsAllTierFinished(ArchimentType::DEFEAT_ENEMIES);
  };
  links.reportDefeatEnemies = [](int kills) {
    if (ArchimentManager* goals = ArchimentManager::Instance().TryGet())
      goals->UpdateArchiment(ArchimentType::DEFEAT_ENEMIES, ArchimentLevel::all, kills);
  };
  // The init capture copies the template holder out of refs, so the link does not depend on how
  // long the caller's struct lives.
  links.icebergTemplate = [templates = refs.shareTemplates]() -> lb::TemplatePtr {
    return templates ? templates->GetByName(TemplateName::ICEBERG) : nullptr;
  };
}

void BindStageLoop(LevelLinks& links, const BattleRefs& refs) {
  lb::Ref<EnemyManager> enemies = refs.enemies.enemyManager;
  links.haveEnemy = [enemies] { return enemies && enemies->HaveEnemy(); };
  links.clearEnemy = [enemies] {
    if (EnemyManager* m = enemies.TryGet()) m->ClearEnemy();
  };
  links.enemyPos = [enemies](int index) { return enemies->GetEnemyPosByIndex(index); };
  // The pack comes back through the callback, as an optional that can be empty, and not as a
  // return value. The asset service is fetched at the call, from the engine running at that
  // moment.
  links.loadPack = [](const std::string& key, std::function<void(std::optional<LevelPack>)> done) {
    LevelPacks::Load(lb::Engine::Current().Service<lb::Assets>(), key, std::move(done));
  };
  links.spawnEnemy = [enemies](const LevelPack& pack, WaveRole role, int kindIndex, lb::Vec2 spawnPos,
                               lb::Vec2 idleTarget) {
    const std::shared_ptr<const EnemyData>& kind = LevelPacks::Kind(pack, role, kindIndex);
    Enemy& e = enemies->Spawn(kind, spawnPos);
    // Spawn takes only the starting position, so the idle target is set on the enemy it returns,
    // before the stage loop gets the record.
    e.idleTarget = idleTarget;
    return SpawnedEnemy{lb::Ref<lb::SceneObject>(&e.Owner()), e.GetHealthBase(),
                        kind->enemyMoveType == EnemyMoveType::FLY};
  };
  // A boss takes its start and idle positions from its own data, unlike a wave enemy, whose idle
  // target comes from the caller. The last field of the record, which tells flyers apart for wave
  // enemies, is fixed to false here.
  links.spawnBoss = [enemies](const LevelPack& pack, int kindIndex, lb::Vec2 spawnPos) {
    const std::shared_ptr<const BossData>& kind = LevelPacks::Boss(pack, kindIndex);
    Enemy& e = enemies->Spawn(kind, spawnPos);
    // Replaces the position given to Spawn, so spawnPos holds only while Spawn runs.
    e.Owner().SetPosition(kind->GetStartPos());
    e.idleTarget = kind->GetIdleTargetPos();
    return SpawnedEnemy{lb::Ref<lb::SceneObject>(&e.Owner()), e.GetHealthBase(), false};
  };
  links.reportBossWave = [] {
    if (QuestManager* q = QuestManager::Instance().TryGet()) q->UpdateQuest(QuestId::KILL_5_BOSS, 1);
  };
  // Reads the progress kept on the max tier's entry. An empty optional means the goals' storage is
  // not loaded yet, which a caller must not take for a progress of 0.
  links.passLevelProgress = []() -> std::optional<int> {
    if (!ArchimentStorage::IsLoaded()) return std::nullopt;
    return ArchimentStorage::archimentUserDataRuntime()
        ->GetAllLevelByIdAndLevel(ArchimentType::PASS_LEVEL, ArchimentLevel::max)
        .progress;
  };
  links.passLevelAllComplete = [] {
    ArchimentManager* a = ArchimentManager::Instance().TryGet();
    return !a || a->IsAllTierFinished(ArchimentType::PASS_LEVEL);
  };
  links.passLevelUpdate = [](int levelPass) {
    if (ArchimentManager* a = ArchimentManager::Instance().TryGet())
      a->UpdateArchiment(ArchimentType::PASS_LEVEL, ArchimentLevel::all, levelPass);
  };
  links.tapOnStage = [tap = refs.weapon.tapTap] { return tap ? tap->tapOnStage : 0; };
}

}  // namespace

// The wallet is looked up when a pickup is credited, so these links can be made before a wallet
// exists; with none at that moment, the credit is skipped.
CoinLinks BattlePickupLinks() {
  CoinLinks links;
  links.addGold = [](const BigNumber& value) {
    if (CoinSystem* wallet = CoinSystem::Instance().TryGet()) wallet->AddGoldFromCoin(value);
  };
  return links;
}

// Links run both ways: the level drives the bar's health, boss timer and stage text, while the bar
// and the timer ask the level about its state. The lambdas hold Refs made from the arguments, not
// the C++ references themselves.
void BindStageLoopToTopBar(LevelManager& level, TopUIControl& bar, TimerBossControl& timer) {
  lb::Ref<LevelManager> loop(&level);
  lb::Ref<TopUIControl> top(&bar);
  // A reference, so the assignments below land in the level's own struct, beside the links that
  // BindStageLoop puts there.
  LevelLinks& links = level.links;
  links.stageBarReset = [top] {
    if (TopUIControl* b = top.TryGet()) b->ResetStageHealthUI();
  };
  links.stageBarAddHealth = [top](const BigNumber& health) {
    if (TopUIControl* b = top.TryGet()) b->AddHealth(health);
  };
  links.stageBarFirstAid = [top] {
    if (TopUIControl* b = top.TryGet()) b->AffectByFAK();
  };
  links.bossTimerStart = [top](float seconds) {
    if (TopUIControl* b = top.TryGet()) b->SetTimerBoss(seconds);
  };
  links.bossTimerOff = [top] {
    if (TopUIControl* b = top.TryGet()) b->TurnOffTimerBoss();
  };
  links.stageTextChanged = [top] {
    if (TopUIControl* b = top.TryGet()) b->SetupStageText();
  };
  bar.links.stageCurrent = [loop] { return loop ? loop->stageCurrent : 0; };
  timer.links.haveEnemy = [loop] { return loop && loop->HaveEnemy(); };
  timer.links.bossFightLost = [loop] {
    loop->SendEventPlayOnStage(false);
    loop->SetNextStageImmediately();
  };
}

// Each part is bound only if its object is present, and the links of an absent part keep what they
// held before.
void BindBattleField(const BattleRefs& refs) {
  if (EnemyManager* enemies = refs.enemies.enemyManager.TryGet()) BindEnemies(enemies->links, refs);
  if (LevelManager* level = refs.level.level) {
    BindStageLoop(level->links, refs);
    // Both the bar and the timer are needed. A level with a bar but no timer gets its enemy links,
    // yet none of the stage bar or boss timer links.
    if (refs.topBar.topUI && refs.topBar.timerBoss)
      BindStageLoopToTopBar(*level, *refs.topBar.topUI, *refs.topBar.timerBoss);
  }
  // Outside the level's block, so the settings button is bound even in a scene without a stage
  // loop.
  if (TopUIControl* bar = refs.topBar.topUI)
    bar->links.showSettingPopup = [] {
      if (auto popups = BackgroundPopup::Instance()) popups->ShowPopup<SettingPopup>(PopupType::SETTING_POPUP);
    };
}

}  // namespace GameScenes

// ---- The fighters: the roster, the dragon and the skill buttons ----------------
namespace GameScenes {
namespace {

ArchimentType TypeOf(WeaponGoal goal) {
  switch (goal) {
    case WeaponGoal::WEAPON_LEVEL_UP: return ArchimentType::WEAPON_LEVEL_UP;
    case WeaponGoal::WEAPON_SKILLS: return ArchimentType::WEAPON_SKILLS;
    case WeaponGoal::WEAPON_TAP_TAP: return ArchimentType::WEAPON_TAP_TAP;
  }
  // Reached only by a value outside the three goals, since each case returns.
  return ArchimentType::NONE;
}

// Converts by number, not by name: both enums must give matching tiers the same value, and a tier
// added or moved in one has to be changed in the other as well.
ArchimentLevel LevelOf(GoalTier tier) { return static_cast<ArchimentLevel>(static_cast<int>(tier)); }

// The registries are looked up at each call: the enemies and the goals are
// scene singletons that a test scene or a reload may lack.
WeaponLinks WeaponLinksFor(const BattleRefs& battle) {
  using lb::Ref;
  // Returned by value, so one set can be built once and copied to several weapons. Only the
  // evolution camera comes from the battle's refs.
  WeaponLinks links;
  // Null covers both a missing enemy manager and a manager that finds no target, so callers test
  // the pointer; enemyManagerReady tells the two apart.
  links.getEnemyNear = [](lb::Vec2 from) -> Entity* {
    Ref<EnemyManager> enemies = EnemyManager::Instance();
    return enemies ? enemies->GetEnemyNear(from) : nullptr;
  };
  links.getRandomEnemy = []() -> Entity* {
    Ref<EnemyManager> enemies = EnemyManager::Instance();
    return enemies ? enemies->GetRandomEnemy() : nullptr;
  };
  links.enemyManagerReady = [] { return static_cast<bool>(EnemyManager::Instance()); };
  // A bullet object without a Bullet component throws instead of being skipped, unlike the links
  // that tolerate a missing manager. The shot carries HeroName::NULL_ and an empty EffectSend
  // because it belongs to no hero; heroHit returns an empty optional for that name.
  links.setupBullet = [](lb::SceneObject& bullet, const WeaponShot& shot) {
    Bullet* b = bullet.GetComponent<Bullet>();
    if (!b) throw lb::MissingObjectError("'" + bullet.Name() + "' has no Bullet");
    b->Setup(HeroName::NULL_, shot.damageBase, shot.isCrit, shot.damage, EffectSend{}, shot.from, shot.target,
             shot.bulletLevel, shot.counterColl);
  };
  links.archimentManagerReady = [] { return static_cast<bool>(ArchimentManager::Instance()); };
  // False when there is no goals manager, the opposite of the tier checks in the battle field's
  // links, which answer true then. archimentManagerReady separates a missing manager from an unmet
  // goal.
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
    // ShowPopup can return null, in which case there is nothing to set up. The empty lambda gives
    // the popup a callback that does nothing.
    if (OopsPopup* oops = popups->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP))
      oops->Setup(true, text, buttonText, [] {});
  };
  return links;
}

void BindHeroGoals(RosterLinks& links) {
  // The achievement and the daily quest are tested apart, so finishing one does not stop the
  // other. A jump of 3 levels reports 3 to each that is still open, in a single call.
  links.reportHeroLevelUp = [](int levels) {
    if (auto am = ArchimentManager::Instance(); am && !am->IsAllTierFinished(ArchimentType::HERO_UP_LEVEL))
      am->UpdateArchiment(ArchimentType::HERO_UP_LEVEL, ArchimentLevel::all, levels);
    if (auto qm = QuestManager::Instance(); qm && !qm->GetDailyQuestStatus(QuestId::HERO_LEVELUP_5_TIME))
      qm->UpdateQuest(QuestId::HERO_LEVELUP_5_TIME, levels);
  };
  // Reaching star 1 reports one evolution to both the first and the second tier, and star 5
  // reports one to the max tier; stars 2 to 4 report nothing. A tier whose status is already true
  // gets no further update.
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
    const auto& em = EnemyManager::Instance();
    return em ? em->GetRandomEnemy() : nullptr;
  };
  links.haveEnemy = [] {
    const auto& em = EnemyManager::Instance();
    return em && em->HaveEnemy();
  };
  // Entries that do not resolve to a live Enemy are left out. The result holds raw pointers that
  // keep no enemy alive, so use it at once and ask again later instead of storing it.
  links.liveEnemies = [] {
    std::vector<Enemy*> out;
    const auto& em = EnemyManager::Instance();
    if (!em) return out;
    for (auto& e : em->enemies)
      if (Enemy* p = lb::Ref<Enemy>(e).TryGet()) out.push_back(p);
    return out;
  };
}

}  // namespace

// Without a roster nothing is bound, because every link set here lives in the roster's struct.
void BindBattleFighters(const BattleRefs& battle) {
  HeroManager* roster = battle.roster.heroManager.TryGet();
  if (!roster) return;
  RosterLinks& links = roster->links;

  // The weapon links are built once, now, and kept inside this lambda; each dragon the roster sets
  // up later receives a copy.
  links.setupWeapon = [weapon = WeaponLinksFor(battle)](lb::SceneObject& dragon, int level, int skillUsingIndex) {
    // The links go in before SetupOnDragon, so the setup can already call them. A dragon without a
    // WeaponManager skips only the assignment.
    if (WeaponManager* w = dragon.GetComponentInChildren<WeaponManager>(true)) w->links = weapon;
    WeaponManager::SetupOnDragon(dragon, level, skillUsingIndex);
  };

  // Without a skill button row, addSkill and removeSkill keep whatever value they had.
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
