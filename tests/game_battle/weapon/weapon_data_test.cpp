// The dragon's data: the authored file loads, and bad data names the field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/data_node.h"
#include "game/battle/weapon/weapon_data.h"

namespace {

// Parses the file anew on each call, so a test can spoil its copy without touching the next case.
lb::Json Authored() {
  std::ifstream in(std::string(LB_SOURCE_DIR) + "/assets/data/" + WeaponDataSO::kFile);
  std::stringstream text;
  text << in.rdbuf();
  return lb::Json::parse(text.str());
}

TEST(WeaponData, TheAuthoredFileHasFiveFormsWithTheirSkeletons) {
  WeaponDataSO d = WeaponDataSO::Load(lb::DataNode(Authored(), WeaponDataSO::kFile));
  // Forms count from 0 and skeletons from 1: forms[0] uses dragon1 and forms[4] dragon5.
  for (int i = 0; i < WeaponDataSO::kForms; ++i)
    EXPECT_EQ(d.forms[i].skeleton.key, "weapon/skeletons/dragon" + std::to_string(i + 1));
  EXPECT_LT(d.stageOpenSkill[0], d.stageOpenSkill[2]);
}

TEST(WeaponData, BadDataNamesTheFieldAndTheProblem) {
  struct Case {
    const char* name;
    void (*spoil)(lb::Json&);
    const char* field;
  };
  // Each row breaks one thing in good data and gives the path the error must name. In {40, 15, 80}
  // the value 15 is below the 40 before it, so the blame falls on index 1, not 0.
  const Case cases[] = {
      {"four forms", [](lb::Json& j) { j["forms"].erase(j["forms"].size() - 1); }, "forms"},
      {"skeleton outside its folder", [](lb::Json& j) { j["forms"][2]["skeleton"] = "heroes/archer"; },
       "forms[2].skeleton"},
      {"bad colour", [](lb::Json& j) { j["forms"][0]["bullet"]["color"] = "orange"; }, "forms[0].bullet.color"},
      {"skills out of order", [](lb::Json& j) { j["stageOpenSkill"] = {40, 15, 80}; }, "stageOpenSkill[1]"},
      {"no aiming bone", [](lb::Json& j) { j.erase("boneName"); }, "boneName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lb::Json j = Authored();
    c.spoil(j);
    try {
      WeaponDataSO::Load(lb::DataNode(j, WeaponDataSO::kFile));
      // Reached only if Load didn't throw, which would mean the bad data was accepted.
      ADD_FAILURE() << "loaded";
    } catch (const lb::DataError& e) {
      // Must stop the test here, since the lines below read the first problem.
      ASSERT_FALSE(e.Problems().empty());
      EXPECT_EQ(e.Problems()[0].file, WeaponDataSO::kFile);
      EXPECT_EQ(e.Problems()[0].field, c.field);
    }
  }
}

}  // namespace
