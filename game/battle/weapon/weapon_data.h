#pragma once
// The dragon as data: where it aims without a target, its aiming bone, the
// auto-shoot intervals, the stages that open the three weapon skills, and
// the looks of its five forms (the evolution bands: levels up to 9, 10s,
// 20s, 30s, 40 and up). A form's look is its skeleton and its projectile
// (colour, size, trail). Which levels make a band, and its projectile pool,
// belong to the weapon's rules, not to data; so does the damage, which the
// balance formulas double from the first evolution on.
//
// The skeletons are data assets of their own ("weapon/skeletons/<name>"),
// each naming the form of the battle art's dragon it shows, so the dragon
// can load them by asset reference like every other skeleton.
#include <array>
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "game/core/routines/asset_loader.h"

struct DragonForm {
  std::string name;
  SkeletonAssetReference skeleton;
  lb::Color bulletColor = lb::Color::White();
  lb::Color bulletCore = lb::Color::White();
  float bulletRadius = 0.12f;  // world units
  float trailWidth = 0.1f;     // 0: no trail
  float bulletSpeed = 9;       // world units a second
  float bulletTimelife = 1.5f;  // seconds before it gives itself back
};

class WeaponDataSO {
 public:
  static constexpr int kForms = 5;
  static constexpr int kSkills = 3;
  static constexpr const char* kFile = "weapon/dragon.json";
  static constexpr const char* kKey = "weapon/dragon";
  static constexpr const char* kSkeletonFolder = "weapon/skeletons";

  std::string boneName = "aim";
  lb::Vec2 defaultTapPos{1.2f, 0.4f};
  float timeCooldownShootFast = 0.25f;
  float timeCooldownAttackAuto = 0.5f;
  float timecooldownFireSkill = 3;
  std::array<int, kSkills> stageOpenSkill{};
  // One per band, in band order.
  std::array<DragonForm, kForms> forms{};

  // Checks every field (exactly five forms, skeleton keys inside the
  // skeleton folder, stages of the skills from 1 and rising).
  static WeaponDataSO Load(const lb::DataNode& root);
  // Registers the dragon file and the skeleton folder with the asset service.
  static void Register(lb::Assets& assets);
  // The loaded dragon data; throws std::out_of_range when it is not loaded.
  static std::shared_ptr<const WeaponDataSO> Get();
  static std::shared_ptr<const WeaponDataSO> Find();

  // A skeleton asset: {"form": 0..4}, the battle art's dragon of that form.
  static lb::SkeletonData LoadSkeleton(const lb::DataNode& root);
};
