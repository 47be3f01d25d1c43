/*
 * Assembles a hero object in code: a root with its collider, weapon point, skeleton and health
 * bar, then the Hero component wired to them, then the skill tree and, if the skeleton has the aim
 * bone, the aiming component. Build does the work, MakeTemplate wraps it in a template that runs
 * it again for each instance, and RegisterTemplates makes one template per entry of the hero list.
 * The order inside Build matters, since Hero is handed references to parts that must exist by
 * then. Assets and the skeleton source may be absent; the steps that need them are then skipped.
 */
#include "game/battle/heroes/hero_builder.h"

#include "engine/assets/assets.h"
#include "engine/physics2d/collider.h"
#include "engine/render/skeleton_renderer.h"
#include "game/battle/art/hero_art.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/heroes/hero_attached.h"
#include "game/battle/skills/archer_skill_tree.h"
#include "game/battle/skills/assassin_skill_tree.h"
#include "game/battle/skills/cyborg_skill_tree.h"
#include "game/battle/skills/gunner_skill_tree.h"
#include "game/battle/skills/basic_skill_tree.h"
#include "game/battle/skills/thor_skill_tree.h"
#include "game/battle/skills/vampire_skill_tree.h"
#include "game/battle/skills/zeus_skill_tree.h"
#include "game/battle/skills/mage_skill_tree.h"
#include "game/battle/skills/monk_skill_tree.h"
#include "game/battle/skills/nun_skill_tree.h"
#include "game/battle/skills/santa_skill_tree.h"
#include "game/battle/skills/summoner_skill_tree.h"
#include "game/core/balance/shared_constants.h"

namespace HeroBuilder {

std::shared_ptr<const lb::SkeletonData> ArtSkeleton(HeroName kind, int star) { return HeroArt::Build(kind, star); }

std::string TemplateName(HeroName kind) {
  return "Hero_" + std::string(kHeroNames.Name(kind));
}

SkillTree* AddSkillTree(lb::SceneObject& object, HeroName kind, const lb::Assets* assets) {
  SkillTree* tree = nullptr;
  if (kind == HeroName::ARCHER) tree = object.AddComponent<ArcherSkillTree>();
  else if (kind == HeroName::THOR) tree = object.AddComponent<ThorSkillTree>();
  else if (kind == HeroName::ZEUS) tree = object.AddComponent<ZeusSkillTree>();
  else if (kind == HeroName::VAMPIRE) tree = object.AddComponent<VampireSkillTree>();
  else if (kind == HeroName::ASSASSIN) tree = object.AddComponent<AssassinSkillTree>();
  else if (kind == HeroName::CYBORG) tree = object.AddComponent<CyborgSkillTree>();
  else if (kind == HeroName::GUNNER) tree = object.AddComponent<GunnerSkillTree>();
  else if (kind == HeroName::MAGE) tree = object.AddComponent<MageSkillTree>();
  else if (kind == HeroName::MONK) tree = object.AddComponent<MonkSkillTree>();
  else if (kind == HeroName::NUN) tree = object.AddComponent<NunSkillTree>();
  else if (kind == HeroName::SANTA) tree = object.AddComponent<SantaSkillTree>();
  else if (kind == HeroName::SUMMONER) tree = object.AddComponent<SummonerSkillTree>();
  else tree = object.AddComponent<BasicSkillTree>();
  // Without an asset service the tree is still added, just with its skill entries left as they
  // were.
  if (assets) {
    for (int i = 0; i < SkillTree::kSkillCount; ++i) {
      // The folder constant is the one HeroAssets::Register loads skills from, so key and
      // registration stay in step.
      const std::string key =
          std::string(HeroAssets::kSkillFolder) + "/" + HeroAssets::Key(kind) + "_" + std::to_string(i);
      tree->InfoByIndex(i).skill = assets->Find<Skill>(key);
    }
  }
  return tree;
}

Hero* Build(std::shared_ptr<const HeroData> data, lb::SceneObject* parent, const lb::Assets* assets,
            SkeletonSource skeletons) {
  const HeroName kind = data->heroName;
  lb::SceneObject* root = lb::SceneObject::Create(TemplateName(kind), parent);
  root->tag = TagManager::HERO;
  auto* box = root->AddComponent<lb::Collider>();
  box->SetBox(kHitBox, kHitBoxOffset);

  // WeaponPos is created before Skeleton on purpose: SetEnemyDirect::ResetBone looks for the
  // display on the second child, so a new child ahead of it would break aiming after an evolve.
  lb::SceneObject* weapon = lb::SceneObject::Create("WeaponPos", root);
  lb::SceneObject* look = lb::SceneObject::Create("Skeleton", root);
  std::shared_ptr<const lb::SkeletonData> skeleton = skeletons ? skeletons(kind, 0) : nullptr;
  auto* anim = look->AddComponent<lb::SkeletonAnimation>(skeleton);
  auto* mesh = look->AddComponent<lb::SkeletonRenderer>();
  // The bone gives a world position while the weapon point is a child of the root, hence the
  // conversion. A skeleton without this bone leaves the point where it was created.
  if (skeleton && skeleton->FindBone("weaponPos") >= 0) weapon->SetLocalPosition(root->InverseTransformPoint(anim->BoneWorldPosition("weaponPos")));
  HealthBarControl* bar = HealthBarBuilder::Build(*root, kHealthBarPos, true);

  Hero* hero = root->AddComponent<Hero>();
  hero->heroData = data;
  hero->anim = lb::Ref<lb::SkeletonAnimation>(anim);
  hero->coll = lb::Ref<lb::Collider>(box);
  hero->weaponPos = lb::Ref<lb::SceneObject>(weapon);
  hero->healthBar = lb::Ref<HealthBarControl>(bar);
  // Captures the source by value, because the hero asks for other stars' skeletons long after
  // Build has returned.
  hero->skeletonDatas = [skeletons, kind](int star) { return skeletons ? skeletons(kind, star) : nullptr; };
  // Runs once the animation and the skeleton source are set on the hero.
  hero->AwakeSkeleton();
  if (skeleton && skeleton->FindClip("idle")) {
    hero->state = Entity::EntityState::IDLE;
    anim->SetAnimation(0, "idle", true);
  }

  SkillTree* tree = AddSkillTree(*root, kind, assets);
  hero->skillTree = lb::Ref<SkillTree>(tree);
  // Keeps a hero reference the tree may have found by itself and fills in a missing one.
  if (!tree->hero) tree->hero = lb::Ref<Hero>(hero);
  tree->heroMesh = lb::Ref<lb::RendererComponent>(mesh);
  if (skeleton && skeleton->FindBone(kAimBone) >= 0) {
    auto* aim = root->AddComponent<SetEnemyDirect>();
    aim->boneName = kAimBone;
    aim->skeletonDisplay = lb::Ref<lb::SkeletonAnimation>(anim);
  }
  return hero;
}

lb::TemplatePtr MakeTemplate(std::shared_ptr<const HeroData> data, const lb::Assets* assets,
                             SkeletonSource skeletons) {
  const std::string name = TemplateName(data->heroName);
  // The shared data is kept alive by the capture, but assets is a plain pointer: the asset service
  // must outlive the template.
  return std::make_shared<const lb::Template>(name, [data, assets, skeletons](lb::SceneObject* parent) {
    return &Build(data, parent, assets, skeletons)->Owner();
  });
}

void RegisterTemplates(lb::Assets& assets, const std::vector<std::shared_ptr<const HeroData>>& heroes) {
  for (const auto& h : heroes) assets.RegisterTemplate(MakeTemplate(h, &assets));
}

}  // namespace HeroBuilder
