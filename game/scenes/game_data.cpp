/*
 * Registers sprites, asset kinds and templates in three stages: pictures and formula settings that
 * do not go through the asset store, then the asset kinds followed by one LoadAll over the data
 * directory, then the hero, weapon and skill templates that draw on the loaded data. The stages
 * must keep this order. PrepareCurrent runs it once per engine and leaves a marker service behind
 * as the record. Sounds goes through PrepareCurrent too, so the sounds can be asked for before a
 * scene has been built.
 */
#include "game/scenes/game_data.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "game/battle/art/battle_art.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/enemies/enemy_data.h"
#include "game/battle/heroes/hero_builder.h"
#include "game/battle/heroes/hero_data.h"
#include "game/battle/level/background_so.h"
#include "game/battle/projectiles/bullet_templates.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/storm_skill_templates.h"
#include "game/battle/skills/assassin_skill_templates.h"
#include "game/battle/skills/cyborg_skill_templates.h"
#include "game/battle/skills/gunner_skill_templates.h"
#include "game/battle/skills/mage_skill_templates.h"
#include "game/battle/skills/monk_skill_templates.h"
#include "game/battle/skills/nun_skill_templates.h"
#include "game/battle/skills/santa_skill_templates.h"
#include "game/battle/skills/summoner_skill_templates.h"
#include "game/battle/weapon/weapon_data.h"
#include "game/battle/weapon/weapon_scene_builder.h"
#include "game/core/balance/formula_config.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/game_text_sprites.h"
#include "game/goals/archiment_data.h"
#include "game/goals/daily_quest_static.h"
#include "game/goals/tutorial/starter_milestone_so.h"
#include "game/goals/tutorial/tutorial_records.h"
#include "game/heroes/artifacts/artifact_data.h"
#include "game/heroes/equipment/item_so.h"
#include "game/heroes/hero_portraits.h"
#include "game/heroes/milestones/milestone_static.h"
#include "game/offers/daily_login/daily_login_data.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_static.h"
#include "game/offers/mystery/mystery_so.h"
#include "game/offers/slot/spin_data.h"
#include "game/store/rewards/item_reward_static.h"
#include "game/store/rewards/reward_icons.h"
#include "game/store/shop_static.h"
#include "game/store/starter/starter_pack_data.h"

namespace GameData {
namespace {
// Present on an engine whose assets have been prepared (a new engine starts
// with none).
struct PreparedMarker : lb::EngineService {
  // Carries no data: its presence in the engine is the whole record, which PrepareCurrent tests
  // and later creates.
  explicit PreparedMarker(lb::Engine&) {}
};
// Relative to the data directory: Prepare joins it to that directory for the existence test, but
// hands it to RegisterFile as it stands.
constexpr const char* kTutorialFile = "tutorial/tutorial.json";
}  // namespace

void Prepare(lb::Assets& assets) {
  const auto dir = lb::AssetPaths::DataDir();
  // Read straight from its path and not through `assets`, which is why the same file is declared
  // further down as read elsewhere.
  FormulaConfigSO::LoadFromFile((dir / "balance.json").string());
  UiSprites::RegisterAll();
  GameTextSprites::Register();
  BattleArt::RegisterAll();
  EffectTemplates::RegisterSprites();
  BulletTemplates::RegisterSprites();
  // The reward icons frame the boosters' icons and the heroes' portraits.
  BoosterIcons::RegisterAll();
  HeroPortraits::RegisterAll();
  RewardIcons::RegisterAll();

  // The kinds from here on have to be registered before LoadAll runs, or their files would not be
  // part of that load. Sounds() later fetches this one by its key.
  SoundLibrary::Register(assets);
  EnemyPackSO::Register(assets);
  BackgroundSO::Register(assets);
  HeroAssets::Register(assets);
  WeaponDataSO::Register(assets);
  DailyQuestStatic::Register(assets);
  ArchimentDataStatic::Register(assets);
  ShopStatics::Register(assets);
  StarterPackDataStatic::Register(assets);
  ItemRewardStatic::Register(assets);
  MerchantStaticDatas::Register(assets);
  DataLoginStatic::Register(assets);
  MysterySO::Register(assets);
  SpinDataStatic::Register(assets);
  ArtifactDatabase::Register(assets);
  MileStoneStatic::Register(assets);
  ItemCatalogue::Register(assets);
  // Without its file the tutorial stays off (its binding says so).
  if (std::filesystem::exists(dir / kTutorialFile))
    assets.RegisterFile<TutorialSO>("TutorialSO", kTutorialFile, &TutorialSO::Load);
  StarterMilestoneSO::Register(assets, dir);
  // Read by the formulas and by the stage loop's builder with readers of
  // their own.
  assets.DeclareReadElsewhere("balance.json");
  assets.DeclareReadElsewhere("level/level.json");
  // The turning point of the function: a throw here leaves before a single hero, weapon or skill
  // template is registered.
  assets.LoadAll(dir);

  // The heroes come from a loader that is given the directory itself, and its result goes straight
  // into the template registration.
  HeroBuilder::RegisterTemplates(assets, HeroAssets::LoadHeroes(dir.string()));
  // WeaponDataSO::Get() takes no store as an argument, so it depends on the registration and the
  // load above having been done.
  WeaponSceneBuilder::RegisterDragonTemplate(assets, WeaponDataSO::Get());
  ArcherSkillTemplates::Register(assets);
  StormSkillTemplates::Register(assets);
  AssassinSkillTemplates::Register(assets);
  CyborgSkillTemplates::Register(assets);
  GunnerSkillTemplates::Register(assets);
  MageSkillTemplates::Register(assets);
  MonkSkillTemplates::Register(assets);
  NunSkillTemplates::Register(assets);
  SantaSkillTemplates::Register(assets);
  SummonerSkillTemplates::Register(assets);
}

void PrepareCurrent() {
  lb::Engine& engine = lb::Engine::Current();
  // TryService only looks and does not create, so a repeated call on the same engine ends here,
  // while a new engine has no marker and gets its own preparation.
  if (engine.TryService<PreparedMarker>()) return;
  Prepare(engine.Service<lb::Assets>());
  // Set last on purpose: if Prepare throws, no marker is left, and the next call tries the
  // preparation again instead of taking half-loaded data as ready.
  engine.Service<PreparedMarker>();
}

const SoundLibrary& Sounds() {
  PrepareCurrent();
  // The reference leads into the current engine's store, so fetch it again after a change of
  // engine rather than keeping it.
  return *lb::Engine::Current().Service<lb::Assets>().Get<SoundLibrary>(SoundLibrary::kAssetKey);
}

}  // namespace GameData
