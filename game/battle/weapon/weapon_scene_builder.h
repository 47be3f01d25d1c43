#pragma once
// What an editor would place for the dragon: its template (the object the
// hero roster makes at the layout's weapon point), the full-screen tap
// receiver, the auto-shoot switch, the weapon detail panel, and the pool
// templates of the tap effect, the level-up effect and the five projectile
// looks. The scene composition calls these and wires the results.
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/battle/weapon/game_damage_info_ui.h"
#include "game/battle/weapon/tap_tap_script.h"
#include "game/battle/weapon/weapon_data.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/battle/weapon/weapon_ui.h"
#include "game/core/pools/pool_manager.h"

namespace WeaponSceneBuilder {

// The dragon template's registered name (HeroManager.weaponTemplate).
inline constexpr const char* kDragonTemplate = "WeaponDragon";

// The dragon: "Dragon" with its skeleton display and renderer, the attack
// timeline, the mesh child and the evolution effect child ("EvolutionEff",
// off). Skeleton data is loaded by Setup.
lb::TemplatePtr DragonTemplate(std::shared_ptr<const WeaponDataSO> data);
// Registers the dragon template with the asset service (once).
void RegisterDragonTemplate(lb::Assets& assets, std::shared_ptr<const WeaponDataSO> data);

// TAP_TAP_EFF and WEAPON_LEVELUP_EFF (effectPool), and BULLET_WEAPON1..5
// looks for the bullet list: each projectile template gets its sprite,
// trigger circle, tag "BulletHero" and trail; `dressBullet` adds the
// projectile behaviour of the projectiles code (unbound: none).
std::vector<PoolNameAndTemplate> EffectTemplates();
std::vector<PoolNameAndTemplate> BulletTemplates(const WeaponDataSO& data,
                                                 std::function<void(lb::SceneObject&)> dressBullet = {});

struct Built {
  lb::Ref<TapTapScript> tapTap;
  lb::Ref<GameDamageInfoUI> damageInfo;
  lb::Ref<WeaponUI> weaponUI;
};

// "TapTap" under `worldRoot` (null: a scene root): the tap receiver.
TapTapScript* BuildTapReceiver(lb::SceneObject* worldRoot);
// "ToggleAutoShoot" on a canvas object: the switch with its label.
GameDamageInfoUI* BuildAutoShootToggle(lb::SceneObject& canvasParent);
// "WeaponTab" on a canvas object: the weapon detail panel (off until the
// tab panels open it).
WeaponUI* BuildWeaponPanel(lb::SceneObject& canvasParent);

// All three, the receiver at the scene's root.
Built Build(lb::Scene& scene, lb::SceneObject& battleCanvas, lb::SceneObject& panelParent);

}  // namespace WeaponSceneBuilder
