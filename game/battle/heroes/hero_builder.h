#pragma once
// The hero templates an editor would author: one per kind, made from its
// data asset, its skeletons per star and its skill tree.
//
//   <Kind> (tag "Hero"): Collider, Hero, the kind's SkillTree, SetEnemyDirect
//     WeaponPos       where bullets leave without an aiming bone
//     Skeleton        SkeletonAnimation + SkeletonRenderer (the second child)
//     HealthBar       HealthBarControl
//
// A kind without a tree of its own gets BasicSkillTree.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/battle/heroes/hero_data.h"

namespace lb {
class Assets;
}
class Hero;
class SkillTree;

namespace HeroBuilder {

inline constexpr lb::Vec2 kHitBox{0.45f, 0.85f};
inline constexpr lb::Vec2 kHitBoxOffset{0, 0.42f};
inline constexpr lb::Vec2 kHealthBarPos{0, 1.05f};
inline constexpr const char* kAimBone = "aim";

using SkeletonSource = std::function<std::shared_ptr<const lb::SkeletonData>(HeroName kind, int star)>;

// The procedural skeleton of the art kit for that kind and star.
std::shared_ptr<const lb::SkeletonData> ArtSkeleton(HeroName kind, int star);

// Builds one hero object under `parent` (or as a root). `assets` gives the
// kind's seven Skill assets ("skills/<kind>_0" .. "_6") when present.
Hero* Build(std::shared_ptr<const HeroData> data, lb::SceneObject* parent, const lb::Assets* assets,
            SkeletonSource skeletons = ArtSkeleton);

// The template name of a kind: "Hero_<KIND>".
std::string TemplateName(HeroName kind);
lb::TemplatePtr MakeTemplate(std::shared_ptr<const HeroData> data, const lb::Assets* assets,
                             SkeletonSource skeletons = ArtSkeleton);
// Registers the twelve templates with the asset service (by TemplateName).
void RegisterTemplates(lb::Assets& assets, const std::vector<std::shared_ptr<const HeroData>>& heroes);

// Adds the skill tree of the kind to a hero object (Archer: ArcherSkillTree,
// others BasicSkillTree) and gives it its skill assets.
SkillTree* AddSkillTree(lb::SceneObject& object, HeroName kind, const lb::Assets* assets);

}  // namespace HeroBuilder
