#pragma once
// Builds what an editor would place for the hero roster: the battlefield
// layout (five hero slot points on the left of the field, five enemy
// points on the right, the dragon's point above the heroes and the intro
// enemy's point) as rects on the camera-space canvas, the "Floor" object
// the layout keeps on its floor line, the drag panel that rearranges
// heroes, and the hero manager wired to both.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "game/battle/roster/change_position_hero_script.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/roster/hero_manager.h"

struct RosterSceneRefs {
  lb::Ref<lb::SceneObject> battlefield;  // "Battlefield", holds the layout
  lb::Ref<ConvertPoint> convert;
  lb::Ref<ChangePositionHeroScript> dragPanel;
  lb::Ref<HeroManager> heroManager;
};

class RosterSceneBuilder {
 public:
  // World points of the layout (the battle camera shows y -5.6..5.6 and
  // x -3.15..3.15; the battlefield band is about y -1.3..4.6).
  static constexpr lb::Vec2 kHeroSlots[ConvertPoint::kSlotCount] = {
      {-1.0f, -0.55f}, {-1.7f, 0.05f}, {-2.4f, -0.55f}, {-1.0f, 0.65f}, {-2.4f, 0.65f}};
  static constexpr lb::Vec2 kEnemyPoints[5] = {
      {1.0f, -0.55f}, {1.7f, 0.05f}, {2.4f, -0.55f}, {1.0f, 0.65f}, {2.4f, 0.65f}};
  static constexpr lb::Vec2 kWeaponPoint{-1.7f, 2.3f};
  static constexpr lb::Vec2 kEnemyIntroPoint{1.7f, -0.55f};
  // The hit box of a slot point for picking its hero up, in world units,
  // standing on the point (heroes are about 0.9 tall).
  static constexpr lb::Vec2 kSlotPickSize{0.8f, 1.0f};

  // `canvas` is the main camera-space canvas. The manager's data entries
  // and dragon template are editor values, passed in here. The layout is
  // built before the manager, which reads it when it is created.
  static RosterSceneRefs Build(lb::Scene& scene, lb::SceneObject& canvas, std::vector<HeroDataCombine> heroDataCombines,
                               lb::AssetRef<lb::Template> weaponTemplate = {});

  // One data entry per hero kind in roster order, from the loaded hero data
  // assets, with each kind's template named by `templateKey`. Throws
  // std::out_of_range when a kind has no data asset.
  static std::vector<HeroDataCombine> CombinesFromAssets(const lb::Assets& assets,
                                                         const std::function<std::string(HeroName)>& templateKey);
};
