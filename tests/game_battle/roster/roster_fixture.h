#pragma once
// A small battlefield for the roster's tests: a camera, a camera-space
// canvas with the roster's layout, drag panel and hero manager, and hero
// templates of every kind (a skeleton, a hit box, a plain skill tree and a
// hero) loadable by reference.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/art/hero_art.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/roster_scene_builder.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/balance/formula_config.h"
#include "game/core/balance/formulas.h"
#include "tests/support/game_harness.h"

namespace roster_test {

class PlainTree : public SkillTree {
 public:
  lb::Routine ActiveSkill() override { co_return; }
  void CalculateTimeCooldown() override {}
};

inline std::string TemplateKey(HeroName kind) { return std::string("Test/") + HeroAssets::Key(kind); }

class RosterTest : public ::testing::Test {
 protected:
  static constexpr int kScene = 7;

  void SetUp() override {
    lb::Log::SetEcho(false);
    driver = std::make_unique<lb::Driver>();
    GamePrefs::UseFolder(driver->DataDir());
    // The balance bases, so heroes get real HP and damage.
    Formulas::GetConfigParams(FormulaConfigSO::LoadFromFile(LB_SOURCE_DIR "/assets/data/balance.json"));
    RegisterKinds(*driver, datas, combines);
  }

 public:
  // A record as a save from an earlier run would hold it.
  static HeroDataStruct& SavedHero(HeroName kind, int slot, int level, bool inBattle) {
    HeroDataStruct h;
    h.heroName = kind;
    h.slotIndex = slot;
    h.level = level;
    h.skillTree.assign(HeroDataStruct::kSkillCount, 0);
    h.skillTree[0] = 1;
    h.isBuyed = true;
    h.isHeroBattle = inBattle;
    RuntimeStorage::persistantHeroData().listHeroData.push_back(std::move(h));
    return RuntimeStorage::persistantHeroData().listHeroData.back();
  }

  // Every kind's data and its hero template, loadable by reference.
  static void RegisterKinds(lb::Driver& driver, std::vector<std::shared_ptr<HeroData>>& datas,
                            std::vector<HeroDataCombine>& combines) {
    for (HeroName kind : HeroManager::RosterOrder()) {
      auto data = std::make_shared<HeroData>();
      data->heroName = kind;
      data->hpBase = 100;
      data->damageBase = 10;
      data->timeAttackCooldown = 2;
      data->skillUISprite = std::string("skill_") + HeroAssets::Key(kind);
      for (int star = 0; star <= Hero::kMaxStar; ++star)
        data->icons.push_back("hero_icon_" + std::string(HeroArt::HeroKey(kind)) + "_" + std::to_string(star));
      datas.push_back(data);
      combines.push_back({kind, data, lb::AssetRef<lb::Template>(TemplateKey(kind))});
      driver.GetEngine().Service<lb::Assets>().RegisterTemplate(std::make_shared<lb::Template>(
          TemplateKey(kind), [kind, data](lb::SceneObject* parent) { return BuildHero(kind, data, parent); }));
    }
  }

 protected:
  void TearDown() override {
    driver.reset();
  }

  static lb::SceneObject* BuildHero(HeroName kind, std::shared_ptr<const HeroData> data, lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create(HeroAssets::Key(kind), parent);
    o->tag = "Hero";
    auto* skeleton = o->AddComponent<lb::SkeletonAnimation>(HeroArt::Build(kind, 0));
    o->AddComponent<lb::Collider>()->SetBox({0.6f, 0.9f}, {0, 0.45f});
    o->AddComponent<PlainTree>();
    auto* hero = o->AddComponent<Hero>();
    hero->heroData = std::move(data);
    hero->anim = lb::Ref<lb::SkeletonAnimation>(skeleton);
    hero->skeletonDatas = [kind](int star) { return HeroArt::Build(kind, star); };
    return o;
  }

  // Boots the battlefield; records already in the hero save are restored.
  void Boot() {
    driver->Scenes().Register(kScene, "Roster", [this](lb::Scene& scene) {
      lb::SceneObject* camObj = scene.CreateObject("Main Camera");
      camObj->tag = "MainCamera";
      camera = camObj->AddComponent<lb::Camera>();
      lb::SceneObject* canvasObj = scene.CreateObject("Canvas");
      auto* canvas = canvasObj->AddComponent<lb::Canvas>();
      canvas->renderMode = lb::CanvasRenderMode::CameraSpace;
      canvas->worldCamera = lb::Ref<lb::Camera>(camera);
      refs = RosterSceneBuilder::Build(scene, *canvasObj, combines);
    });
    driver->Boot(kScene);
  }

  HeroManager& Manager() { return refs.heroManager.Get(); }
  ConvertPoint& Layout() { return refs.convert.Get(); }
  ChangePositionHeroScript& Drag() { return refs.dragPanel.Get(); }
  Hero& HeroOf(HeroName kind) {
    Hero* h = Manager().GetHeroBattleByID(kind);
    if (!h) throw std::runtime_error(std::string("no hero on the field: ") + HeroAssets::Key(kind));
    return *h;
  }
  const HeroData& DataOf(HeroName kind) {
    for (auto& d : datas)
      if (d->heroName == kind) return *d;
    throw std::runtime_error("no data");
  }
  // Hires and lets the hero arrive and walk in.
  void Hire(HeroName kind, int star = 0) {
    Manager().AddHeroAction(DataOf(kind), star);
    driver->StepSeconds(2);
  }
  // What a hero's death does to the roster: it is dead and says so.
  static void Kill(Hero& h) {
    h.hpCurrent = BigNumber(0);
    h.state = Entity::EntityState::DIE;
    h.timeDieCurrent = Hero::kReviveSeconds;  // not back before the test ends
    HeroEvents::CallEvent(GameEvent::DIE_HERO, &h);
  }

  lb::Vec2 Screen(lb::Vec2 world) const { return camera->WorldToScreen(world); }
  void PointerDown(lb::Vec2 world) {
    lb::Input::Get().QueuePointerReference(0, lb::PointerPhase::Down, Screen(world));
    driver->Step();
  }
  // Moves the finger to a world point over a few frames.
  void PointerMove(lb::Vec2 from, lb::Vec2 to, int frames = 6) {
    for (int i = 1; i <= frames; ++i) {
      lb::Vec2 p = from + (to - from) * (static_cast<float>(i) / frames);
      lb::Input::Get().QueuePointerReference(0, lb::PointerPhase::Move, Screen(p));
      driver->Step();
    }
  }
  void PointerUp(lb::Vec2 world) {
    lb::Input::Get().QueuePointerReference(0, lb::PointerPhase::Up, Screen(world));
    driver->Step();
  }

  std::unique_ptr<lb::Driver> driver;
  std::vector<std::shared_ptr<HeroData>> datas;
  std::vector<HeroDataCombine> combines;
  lb::Camera* camera = nullptr;
  RosterSceneRefs refs;
};

}  // namespace roster_test
