#pragma once
// A field for the Mage, Monk and Nun trees: their skill objects registered,
// the clone pool and the sound manager present, and the authored skills
// loaded into a hero's tree.
#include <fstream>
#include <string>

#include "engine/assets/assets.h"
#include "game/battle/skills/mage_skill_templates.h"
#include "game/battle/skills/monk_skill_templates.h"
#include "game/battle/skills/nun_skill_templates.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {

inline SkillPtr LoadSkillOf(const std::string& kind, int index) {
  const std::string file =
      std::string(LB_SOURCE_DIR) + "/assets/data/skills/" + kind + "_" + std::to_string(index) + ".json";
  std::ifstream in(file);
  lb::Json json = lb::Json::parse(in);
  return std::make_shared<const Skill>(Skill::FromData(lb::DataNode(json, file)));
}

class TeamTreeTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    lb::Assets& assets = driver->GetEngine().Service<lb::Assets>();
    MageSkillTemplates::Register(assets);
    MonkSkillTemplates::Register(assets);
    NunSkillTemplates::Register(assets);
    lb::SceneObject* o = lb::SceneObject::Create("Extra");
    o->AddComponent<PoolByID>();
    o->AddComponent<SoundManager>();
  }

  // A hero of `kind` whose tree holds the authored skills of `file` at the
  // given levels (applied by the caller, so nothing runs at set-up).
  template <class Tree>
  Tree& TreeOf(Hero& h, const std::string& file, std::vector<int> levels) {
    auto* tree = dynamic_cast<Tree*>(h.skillTree.TryGet());
    EXPECT_NE(tree, nullptr);
    for (int i = 0; i < SkillTree::kSkillCount; ++i) tree->InfoByIndex(i).skill = LoadSkillOf(file, i);
    tree->SetupSkillTree(levels);
    return *tree;
  }

  static float Par(const SkillTree& t, int index, int level) {
    return t.GetSkillDataByIndex(index)->pars[static_cast<size_t>(level - 1)];
  }

  void Kill(Hero& h) { h.DamagedAction(h.hpBase * 10, TypyTextDamage::SMALL); }

  // Takes a hero off the field as the roster does: its own leave step, then
  // out of the line-up, then the object.
  void TakeOff(Hero& h) {
    h.TakeOutHero();
    heroManager->heros.erase(h.Kind());
    std::erase_if(heroManager->heroALiveList, [&](const lb::Ref<Hero>& r) { return r.TryGet() == &h; });
    lb::Destroy(&h.Owner());
    EventManager::CallEvent(GameEvent::UNEQUIP_HERO);
    driver->Step();
  }
};

}  // namespace heroes_test
