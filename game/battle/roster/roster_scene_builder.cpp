/*
 * Builds the battle's roster scene and hands back references to its main parts. World positions
 * become canvas points under one battlefield object, and these are collected in a ConvertPoint.
 * The drag script and the hero manager both receive that same ConvertPoint, so it has to be filled
 * first. A separate helper prepares the hero list that the caller passes into the build.
 */
#include "game/battle/roster/roster_scene_builder.h"

#include <string>

#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/balance/shared_constants.h"

namespace {
// Canvas units per world unit: the canvas's 1920 units span the camera's
// full height.
constexpr float kUnitsPerWorld = 1920.0f / (2 * lb::Camera::kDefaultOrthographicSize);
constexpr float kPointSize = 24;

// Anchored at the parent's centre, so world (0, 0) lands in the middle of the field. Were the
// camera's half-height 5, one world unit would be 192 canvas units.
lb::RectTransform& Point(const std::string& name, lb::SceneObject* parent, lb::Vec2 world) {
  lb::SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectTransform& r = lb::RectOf(*o);
  r.Place({0.5f, 0.5f}, world * kUnitsPerWorld, {kPointSize, kPointSize});
  return r;
}
}  // namespace

RosterSceneRefs RosterSceneBuilder::Build(lb::Scene& scene, lb::SceneObject& canvas,
                                          std::vector<HeroDataCombine> heroDataCombines,
                                          lb::AssetRef<lb::Template> weaponTemplate) {
  RosterSceneRefs refs;
  lb::SceneObject* field = lb::CreateUiObject("Battlefield", &canvas);
  lb::RectOf(*field).Stretch();
  field->SetAsFirstSibling();  // under every panel of the canvas
  refs.battlefield = lb::Ref<lb::SceneObject>(field);

  auto* convert = field->AddComponent<ConvertPoint>();
  // The push order matters: entry i of heroPos is slot i, and it starts with no hero.
  for (int i = 0; i < ConvertPoint::kSlotCount; ++i) {
    lb::RectTransform& r = Point("HeroPos" + std::to_string(i), field, kHeroSlots[i]);
    r.Owner().layer = ChangePositionHeroScript::kHeroPointLayer;
    auto* pick = r.Owner().AddComponent<lb::Collider>();
    lb::Vec2 size = kSlotPickSize * kUnitsPerWorld;
    // Raising the box by half its height puts its lower edge on the point: a height of 200 reaches
    // from 0 to 200.
    pick->SetBox(size, {0, size.y / 2});
    convert->heroPos.push_back({HeroName::NULL_, lb::Ref<lb::RectTransform>(&r)});
  }
  for (int i = 0; i < 5; ++i)
    convert->enemyPos.emplace_back(&Point("EnemyPos" + std::to_string(i), field, kEnemyPoints[i]));
  convert->weaponPos = lb::Ref<lb::RectTransform>(&Point("WeaponPos", field, kWeaponPoint));
  convert->enemyIntro = lb::Ref<lb::RectTransform>(&Point("EnemyIntro", field, kEnemyIntroPoint));
  refs.convert = lb::Ref<ConvertPoint>(convert);
  lb::SceneObject* floor = scene.CreateObject("Floor");
  floor->tag = TagManager::FLOOR;
  convert->floor = lb::Ref<lb::SceneObject>(floor);

  lb::SceneObject* dragObj = scene.CreateObject("ChangePositionHero");
  auto* drag = dragObj->AddComponent<ChangePositionHeroScript>();
  drag->point = refs.convert;
  refs.dragPanel = lb::Ref<ChangePositionHeroScript>(drag);

  lb::SceneObject* managerObj = scene.CreateObject("HeroManager");
  // The fields below are filled after AddComponent returns, so nothing that runs inside that call
  // can rely on them.
  auto* manager = managerObj->AddComponent<HeroManager>();
  manager->convert = refs.convert;
  manager->heroDataCombines = std::move(heroDataCombines);
  manager->weaponTemplate = std::move(weaponTemplate);
  refs.heroManager = lb::Ref<HeroManager>(manager);
  return refs;
}

// Follows the roster order, so a combine's index matches its kind's place there. Hero data is
// fetched right away by folder and key, while the template is stored as a reference made from the
// caller's key.
std::vector<HeroDataCombine> RosterSceneBuilder::CombinesFromAssets(
    const lb::Assets& assets, const std::function<std::string(HeroName)>& templateKey) {
  std::vector<HeroDataCombine> out;
  for (HeroName kind : HeroManager::RosterOrder()) {
    std::string key = std::string(HeroAssets::kHeroFolder) + "/" + HeroAssets::Key(kind);
    out.push_back({kind, assets.Get<HeroData>(key), lb::AssetRef<lb::Template>(templateKey(kind))});
  }
  return out;
}
