// The main scene: cameras, the managers (the game manager first) and the
// canvases of the battle screen.
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_objects.h"
#include "game/core/boot/staged_start.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/services_builder.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/ui/settings/setting_popup.h"
#include "game/core/ui/settings/settings_builder.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/quest_window/quest_window_builder.h"
#include "game/goals/tutorial/starter_milestone_builder.h"
#include "game/goals/tutorial/tutorial_overlay_builder.h"
#include "game/heroes/hero_tab_builder.h"
#include "game/heroes/milestones/milestone_tab_builder.h"
#include "game/intro/intro_scene_builder.h"
#include "game/battle/plane/plane_builder.h"
#include "game/offers/daily_login/daily_login_builder.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_builder.h"
#include "game/offers/mystery/mystery_builder.h"
#include "game/offers/offline/offline_reward_builder.h"
#include "game/scenes/artifacts_binding.h"
#include "game/scenes/battle_composition.h"
#include "game/scenes/chest_binding.h"
#include "game/scenes/game_data.h"
#include "game/scenes/core_binding.h"
#ifdef LB_DEVELOPER
#include "game/scenes/developer_binding.h"
#endif
#include "game/scenes/equipment_binding.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/goals_binding.h"
#include "game/scenes/hero_detail_binding.h"
#include "game/scenes/heroes_binding.h"
#include "game/scenes/merchant_binding.h"
#include "game/scenes/milestones_binding.h"
#include "game/scenes/offers_binding.h"
#include "game/scenes/plane_binding.h"
#include "game/scenes/shop_binding.h"
#include "game/scenes/shortcuts_binding.h"
#include "game/scenes/starter_binding.h"
#include "game/scenes/starter_milestone_binding.h"
#include "game/scenes/store_binding.h"
#include "game/scenes/tutorial_binding.h"
#include "game/scenes/tutorial_conditions_binding.h"
#include "game/store/chest/open_chest_builder.h"
#include "game/store/rewards/reward_popup_builder.h"
#include "game/store/shop_manager.h"

namespace GameScenes {
namespace {
// Sorting orders of the canvases over the battle screen's.
// The starter card sorts under every screen of the battle canvas too (the
// tab panels slide up over it), but over the battlefield, which the camera
// draws first.
constexpr int kStarterCardOrder = -1, kDetailOrder = 50, kPopupOrder = 100, kTutorialOrder = 200;

// A stretched canvas nested in `parent`, sorted by its own order. Without a
// raycaster of its own it takes presses as the canvas above it does.
lb::SceneObject* SortedCanvas(const char* name, lb::SceneObject* parent, int order) {
  lb::SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Stretch();
  auto* c = o->AddComponent<lb::Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = order;
  return o;
}

lb::SceneObject* SubCanvas(const char* name, lb::SceneObject* parent, int order) {
  lb::SceneObject* o = SortedCanvas(name, parent, order);
  o->AddComponent<lb::UiRaycaster>();
  return o;
}
}  // namespace

void BuildMainScene(lb::Scene& scene) {
  using namespace lb;
#ifdef LB_DEVELOPER
  FinishDeveloperReset();
#endif
  GameData::PrepareCurrent();

  SceneObject* mainCamObj = scene.CreateObject("Main Camera");
  mainCamObj->tag = "MainCamera";
  auto* mainCam = mainCamObj->AddComponent<Camera>();
  mainCam->depth = 0;
  mainCam->clearColor = Palette::SceneClear;

  SceneObject* uiCamObj = scene.CreateObject("UI Camera");
  auto* uiCam = uiCamObj->AddComponent<Camera>();
  uiCam->depth = 1;
  uiCam->clearFlags = CameraClear::None;

  SceneObject* gmObj = scene.CreateObject("GameManager");
  auto* gm = gmObj->AddComponent<GameManager>();
  gm->mainCam = Ref<Camera>(mainCam);
  gm->uiCam = Ref<Camera>(uiCam);

  SceneObject* managers = scene.CreateObject("Managers");
  auto* statics = managers->AddComponent<StaticVariable>();
  auto* wallet = managers->AddComponent<CoinSystem>();
  // Loads the shop's records (energy, owned chests, gold and gem packs).
  auto* shop = managers->AddComponent<ShopManager>();
  CreateAudioManagers(GameData::Sounds(), managers);

  SceneObject* canvasObj = scene.CreateObject("Canvas");
  auto* canvas = canvasObj->AddComponent<Canvas>();
  canvas->renderMode = CanvasRenderMode::CameraSpace;
  canvas->worldCamera = Ref<Camera>(uiCam);
  auto* raycaster = canvasObj->AddComponent<UiRaycaster>();
  gm->uiRaycasters.push_back(Ref<UiRaycaster>(raycaster));
  canvasObj->AddComponent<AwakeUI>();
  canvasObj->AddComponent<OptimizeRenderWhenStart>();
  statics->uiCanvas = Ref<SceneObject>(canvasObj);

  auto* stager = canvasObj->AddComponent<LoadChild>();
  SceneObject* popupCanvas = SubCanvas("PopupCanvas", canvasObj, kPopupOrder);
  SceneObject* tutorialCanvas = SubCanvas("TutorialCanvas", canvasObj, kTutorialOrder);
  SceneObject* detailCanvas = SubCanvas("DetailCanvas", canvasObj, kDetailOrder);
  for (SceneObject* c : {popupCanvas, tutorialCanvas, detailCanvas}) {
    gm->uiRaycasters.push_back(Ref<UiRaycaster>(c->GetComponent<UiRaycaster>()));
    c->SetActive(false);
  }
  stager->gobPopupCanvas = Ref<SceneObject>(popupCanvas);
  stager->gobTutorialCanvas = Ref<SceneObject>(tutorialCanvas);
  stager->gobDetailCanvas = Ref<SceneObject>(detailCanvas);
  PopupCanvasBuilder::Build(*popupCanvas, *managers);
  // The tutorial's overlay: the mask, the pointer hand and the bubble.
  TutorialNew* tutorial = TutorialOverlayBuilder::Build(*tutorialCanvas);
  SettingsBuilder::Build(*popupCanvas);
  ServicesRefs services = ServicesBuilder::Build(scene, *managers);

  BattleRefs battle = BuildBattle(scene, *mainCamObj, *mainCam, *canvasObj);
  BindGameManager(*gm, battle);

  // The bottom panels and the menu bar draw over the skill buttons.
  TabsRefs tabs = TabsBuilder::Build(*canvasObj);
  TabsBuilder::BindSkillPanel(tabs, *battle.skills.root);
  BindCore(*gm, *wallet, services, battle, tabs);
  // The quest window with its milestone tab.
  QuestWindowRefs questWindow = QuestWindowBuilder::Build(*TabsBuilder::MakePanel(tabs, 1).content);
  MilestoneTabRefs milestones = MilestoneTabBuilder::BuildManagers(scene);
  MilestoneTabBuilder::BuildPage(questWindow, milestones);
  BindGoals(battle, tabs, questWindow);
  BindMilestones(battle, questWindow, milestones);
  // The heroes tab: its page, its popups, its badge and the roster's calls.
  HeroTabRefs heroTab = HeroTabBuilder::BuildPanel(*TabsBuilder::MakePanel(tabs, 0).content);
  HeroTabBuilder::BuildPopups(*popupCanvas, heroTab);
  if (Button* heroButton = tabs.menuBar.buttons[0]) HeroTabBuilder::BuildTabBadge(heroButton->Owner(), heroTab);
  if (HeroManager* heroes = battle.roster.heroManager.TryGet()) HeroTabBuilder::BindRoster(*heroes, heroTab);
  BindHeroTab(heroTab, battle.level.level, tabs.tabMenu);
  MerchantScreenRefs merchantScreens =
      MerchantTabBuilder::Build(*TabsBuilder::MakePanel(tabs, static_cast<int>(MenuButtonName::MERCHANT)).content,
                                *popupCanvas);
  MerchantManager& merchant = MerchantBuilder::Build(*managers, *canvasObj);
  BindMerchant(merchant, merchantScreens, battle, tabs, *wallet);
  // The plane with its boxes, the first-aid kit and the mystery offers.
  BindPlane(PlaneBuilder::Build(scene, *popupCanvas), MysteryBuilder::Build(*managers, *popupCanvas), battle, merchant,
            tutorial);
  // The artifacts: the manager, the tab's page and the prestige popup.
  ArtifactRefs artifacts = ArtifactBuilder::Build(*managers, *TabsBuilder::MakePanel(tabs, 3).content, *popupCanvas);
  BindArtifacts(artifacts, battle.level.level);
  // Equipment: the catalogue's manager, the inventory and item popups.
  InventoryRefs inventory = InventoryBuilder::BuildPopups(*popupCanvas);
  BindEquipment(*managers, inventory);
  // The hero detail over the heroes tab, opened from a fighting hero's row.
  HeroDetailRefs heroDetail = HeroDetailBuilder::Build(*TabsBuilder::MakeHeroDetailPanel(tabs).content);
  HeroDetailBuilder::BuildPopups(*popupCanvas, heroDetail);
  BindHeroDetail(heroDetail, tabs, battle.level.level, battle.roster.heroManager.TryGet(), inventory);
  auto* iap = managers->AddComponent<IAPServices>();
  RewardPopupUI* rewardPopup = RewardPopupBuilder::Build(*popupCanvas);
  BindStore(*shop, *rewardPopup, *iap);
  OpenChestPopupNew* chest = OpenChestBuilder::Build(*popupCanvas);
  BindChest(*chest, *shop);
  // The shop's page with its sub-tabs and its confirm popups.
  ShopScreenRefs shopScreens = ShopTabBuilder::Build(*TabsBuilder::MakePanel(tabs, 4).content, *popupCanvas);
  BindShop(*shop, shopScreens, battle, tabs);
  BindShopPurchases(*shop, shopScreens, *iap);
  // The shortcut bar under the top bar, in the merchant's booster pictures.
  ShotcutRefs shortcuts = ShotcutBuilder::Build(*battle.topBar.root, BoosterIcons::SpriteOf(MerchantItem::AUTO_TAP),
                                                BoosterIcons::SpriteOf(MerchantItem::GOLD_BAG));
  BindShortcuts(shortcuts, merchant, merchantScreens, *shop, shopScreens, battle);
  // The daily login and the offline reward: their popups and the checker.
  OffersRefs offers{DailyLoginBuilder::Build(*popupCanvas), OfflineRewardBuilder::Build(*managers, *popupCanvas)};
  BindOffers(offers, battle, heroTab);
  BindOfferRewards(offers, *shop, *rewardPopup, battle.topBar.topUI);
  // The starter-quest panel: on the tutorial canvas (it shows while the
  // tutorial runs), but sorted under the screens, the popups and the
  // tutorial's own mask, which it would otherwise cover.
  // Its presses follow the tutorial canvas's raycaster.
  StarterMilestone* starterMilestone =
      BuildStarterMilestonePanel(*SortedCanvas("StarterMilestoneCanvas", tutorialCanvas, kStarterCardOrder));
  BindStarterMilestone(*starterMilestone, battle);
  // The starter pack's offer: its checker and its popup.
  BindStarterPack(StarterPackBuilder::Build(*managers, *popupCanvas), battle, offers);
#ifdef LB_DEVELOPER
  BindDeveloperTools(*canvasObj, *popupCanvas);
#endif
  BindTutorial(*tutorial, battle, tabs, offers);
  BindTutorialPeers(*tutorial, BindTutorialConditions(*managers, {battle, heroTab, questWindow, shopScreens, heroDetail}),
                    *starterMilestone, *chest);
}

void Register(lb::SceneManager& scenes) {
  scenes.Register(kBoot, "Boot", &BuildBootScene);
  scenes.Register(kMain, "Main", &BuildMainScene);
  scenes.Register(kIntro, "AgeScene", [](lb::Scene& s) { GameData::PrepareCurrent(); BuildIntroScene(s); });
  RegisterBattleScenes(scenes);
}

}  // namespace GameScenes
