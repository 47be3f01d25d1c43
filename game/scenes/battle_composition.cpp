// The battle screen of the main scene, composed from each subsystem's
// builders: the backdrop and stage loop, the pools, the battlefield layout
// with the hero roster and the shared effect templates, the enemies, the
// dragon with the tap receiver, the top bar, and the daily quests and
// achievements.
#include "game/scenes/battle_composition.h"

#include "game/heroes/artifacts/artifact_builder.h"

#include "game/scenes/battle_binding.h"
#include "game/scenes/slot_binding.h"
#include "game/scenes/common_templates_builder.h"
#include "game/scenes/hero_detail_binding.h"
#include "game/scenes/game_scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "game/battle/art/effect_art.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/enemies/enemy_scene_builder.h"
#include "game/battle/heroes/hero_builder.h"
#include "game/battle/hud/top_bar_builder.h"
#include "game/battle/level/level_scene_builder.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/battle/roster/roster_scene_builder.h"
#include "game/battle/weapon/weapon_data.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/battle/weapon/weapon_scene_builder.h"
#include "game/battle/hud/coin.h"
#include "game/battle/level/background_control.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/game_manager.h"
#include "game/battle/skillui/skill_ui_builder.h"
#include "game/battle/skillui/skill_ui_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"

namespace GameScenes {
namespace {
// A one-shot particle burst that gives itself back to its pool: the heroes'
// level-up, death and life-steal effects (every pool a fighter pops must
// exist, or the call that pops it stops half-way).
lb::TemplatePtr BurstEffect(const std::string& name, EffectArt::Effect look, PoolName pool) {
  // The name, look and pool are captured by value because this builder runs after BurstEffect has
  // returned, once for each copy made.
  return std::make_shared<lb::Template>(name, [name, look, pool](lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create(name, parent);
    EffectArt::Apply(look, *o->AddComponent<lb::ParticleSystem>());
    auto* back = o->AddComponent<InactiveOnTime>();
    back->timeToInactive = 0.8f;
    // Must name the pool the template is listed under, since this is where the burst goes back to
    // when its 0.8 seconds are over.
    back->nameTemplate = pool;
    return o;
  });
}
}  // namespace

// Builds the battle from the parts others depend on to the parts that use them, collecting the
// handles in refs, and binds the links only at the end. Call it once per scene, since it creates
// the pool and goal managers itself.
BattleRefs BuildBattle(lb::Scene& scene, lb::SceneObject& mainCamObj, lb::Camera& mainCam, lb::SceneObject& canvas) {
  using namespace lb;
  Assets& assets = Engine::Current().Service<Assets>();
  BattleRefs refs;

  // Pools first: their lists are editor values read when the pools are made.
  auto* pools = scene.CreateObject("PoolManager")->AddComponent<PoolManager>();
  scene.CreateObject("PoolByID")->AddComponent<PoolByID>();
  EnemySceneBuilder::FillPools(*pools, BulletCatalog::Current());
  for (auto& p : LevelSceneBuilder::PoolTemplates(BattlePickupLinks())) pools->otherPool.push_back(p);
  for (auto& p : WeaponSceneBuilder::EffectTemplates()) pools->effectPool.push_back(p);
  pools->effectPool.push_back({PoolName::LEVEL_UP_EFF_UI, WidgetBuilders::LevelUpArrowTemplate()});
  // The pool name appears twice on purpose: first as the key fighters pop by, then as the pool the
  // burst returns to. With different names, copies would leave one pool and come back to another.
  pools->effectPool.push_back({PoolName::LEVEL_UP_EFFECT, BurstEffect("LevelUpEffect", EffectArt::Effect::LevelUp, PoolName::LEVEL_UP_EFFECT)});
  pools->effectPool.push_back({PoolName::DIE_EFFECT, BurstEffect("DieEffect", EffectArt::Effect::DeathPuff, PoolName::DIE_EFFECT)});
  pools->effectPool.push_back({PoolName::STEAL_EFF, BurstEffect("StealEffect", EffectArt::Effect::HitSpark, PoolName::STEAL_EFF)});
  for (auto& p : WeaponSceneBuilder::BulletTemplates(*WeaponDataSO::Get())) pools->bulletPool.push_back(p);

  // The backdrop comes before the level because BuildLevel takes its refs; they are also kept for
  // BindGameManager, which needs the background.
  BackdropRefs backdrop = LevelSceneBuilder::BuildBackdrop(scene, &mainCam);
  refs.level = LevelSceneBuilder::BuildLevel(scene, &mainCamObj, backdrop, LevelConfig::LoadFile());
  refs.backdrop = backdrop;

  // Hero templates are found among the assets by the name HeroBuilder gives each kind, so an asset
  // must be stored under exactly that name. The dragon is passed as an asset reference, not as a
  // built object.
  RosterSceneRefs roster = RosterSceneBuilder::Build(
      scene, canvas,
      RosterSceneBuilder::CombinesFromAssets(assets, [](HeroName kind) { return HeroBuilder::TemplateName(kind); }),
      AssetRef<Template>{WeaponSceneBuilder::kDragonTemplate});
  // Build runs once and both sides share the result: the hero manager uses the set for fighters'
  // effects, and refs carries it to the prestige's crystal call.
  roster.heroManager->commonTemplates = refs.shareTemplates = CommonTemplatesBuilder::Build();
  refs.roster = roster;

  refs.skills = SkillUIBuilder::Build(canvas);

  // Needs the roster's convert, so the enemies can't be built before the roster.
  refs.enemies = EnemySceneBuilder::Build(scene, roster.convert);
  refs.weapon = WeaponSceneBuilder::Build(scene, canvas, canvas);
  refs.topBar = TopBarBuilder::Build(&canvas);

  // Both goal managers sit on one object; the links find them through Instance() when called.
  SceneObject* goals = scene.CreateObject("Goals");
  refs.quests = lb::Ref<QuestManager>(goals->AddComponent<QuestManager>());
  refs.archiments = lb::Ref<ArchimentManager>(goals->AddComponent<ArchimentManager>());
  // Binding reads the finished refs. Run earlier, BindBattleFighters would find no hero manager
  // and return, or find no skill buttons and leave their links out, in both cases without an
  // error.
  BindBattleField(refs);
  BindBattleFighters(refs);
  return refs;
}

// Gives the game manager its calls into the battle. The level, the background and the hero manager
// must be alive whenever their links run; the canvas, quest and reward text links instead do
// nothing when their target is absent.
void BindGameManager(GameManager& gm, const BattleRefs& refs) {
  using lb::Ref;
  Ref<GameManager> self(&gm);
  Ref<LevelManager> level(refs.level.level);
  Ref<BackgroundControl> background(refs.backdrop.background);
  Ref<HeroManager> heroes = refs.roster.heroManager;
  GameManagerLinks& links = gm.links;
  // Reads effectCam at call time, not here, so the effect camera may be assigned after this
  // binding.
  links.turnOnCanvas = [self](EffectPopup popup) {
    if (!self || !self->effectCam) return;
    if (auto* control = self->effectCam->GetComponent<EffectCamControl>()) control->TurnOnCanvas(popup);
  };
  links.reportPrestigeQuest = [] {
    auto quests = QuestManager::Instance();
    if (quests && !quests->GetDailyQuestStatus(QuestId::PRESTIGE_1)) quests->UpdateQuest(QuestId::PRESTIGE_1, 1);
  };
  links.increasePrestige = [level] { level->IncreasePrestige(); };
  links.backgroundTransition = [background] { background->TransitionEff(); };
  links.prestigeHeroAction = [heroes] { heroes->PrestigeHeroAction(); };
  links.addPrestigeEffect = [heroes] { heroes->AddPrestigeEffect(); };
  // Holds a shared pointer, so the templates live at least as long as this link does.
  links.crystalEffect = [templates = refs.shareTemplates] { CommonTemplatesBuilder::ShowCrystalEffect(templates.get()); };
  links.hideAllCoins = [] { Coin::HideAllCoin(); };
  links.resetTimePlayed = [level] { level->ResetTimePlayed(); };
  links.resetStage = [level](int stage) { level->ResetStage(stage); };
  links.showRewardText = [](const std::string& text) {
    auto pools = PoolManager::Instance();
    if (!pools) return;
    // When the pool hands out no text object, the reward text is skipped; the reward itself
    // doesn't depend on this link.
    if (auto* t = pools->PopPoolWithComponent<TextDamageScript>(PoolName::TEXT_DAMAGE, {0, 0}, 0))
      t->Setup(text, TypyTextDamage::HUGE);
  };
}

// Registers the recipe for the effect camera scene. BuildEffectCamScene has to come first, because
// the later steps look for the EffectCamControl and the canvases it leaves on the scene's roots.
void RegisterBattleScenes(lb::SceneManager& scenes) {
  scenes.Register(kEffectCam, "EffectCam", [](lb::Scene& scene) {
    LevelSceneBuilder::BuildEffectCamScene(scene);
    for (const auto& root : scene.Roots())
      if (auto* control = root->GetComponent<EffectCamControl>())
        if (lb::SceneObject* canvas = control->_artifactCanvas.TryGet()) ArtifactBuilder::BuildCinematic(*canvas);
    ComposeEvolveCinematic(scene);
    // Roots without the control, or with no slot machine canvas set, are passed over, so the slot
    // screen is built only where there is a place for it.
    for (const auto& root : scene.Roots())
      if (auto* control = root->GetComponent<EffectCamControl>())
        if (lb::SceneObject* canvas = control->_slotMachineCanvas.TryGet()) {
          SlotScreenRefs slot = SlotBuilder::Build(*canvas);
          // The control gets the object that owns the slot's popup host, so it can reach the spin
          // popups without knowing the slot's types.
          control->popupSpinRef = lb::Ref<lb::SceneObject>(&slot.popups.host->Owner());
          BindSlot(slot);
        }
  });
}

}  // namespace GameScenes
