/*
 * Checks the table of reward icons from two sides: the shipped data must give each kind of reward
 * a bordered and a transparent icon that exist as sprites, and the loader must refuse faulty JSON
 * with an exception that names the problem.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/storage/json.h"
#include "game/scenes/game_data.h"
#include "game/store/rewards/item_reward_static.h"
#include "tools/driver/driver.h"

namespace {

TEST(RewardIcons, EveryKindHasBothIconsAndEverySpriteTheyNameIsRegistered) {
  lb::Driver driver;
  GameData::PrepareCurrent();
  const ItemRewardStatic& icons = *ItemRewardStatic::Current();
  // Counts through the enum from GOLDSMALL to CARD_SANTA, so a kind placed after CARD_SANTA is
  // covered only once this bound is moved.
  for (int i = static_cast<int>(ItemType::GOLDSMALL); i <= static_cast<int>(ItemType::CARD_SANTA); ++i) {
    auto type = static_cast<ItemType>(i);
    SCOPED_TRACE(std::string(kItemTypeNames.Name(type)));
    auto [bordered, name] = icons.GetTextureItemBorderAndName(type);
    std::string transparent = icons.GetTextureItemTranferent(type);
    ASSERT_FALSE(bordered.empty());
    ASSERT_FALSE(transparent.empty());
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(lb::Sprites::Has(bordered)) << bordered;
    EXPECT_TRUE(lb::Sprites::Has(transparent)) << transparent;
  }
  EXPECT_EQ(icons.GetTextureItemBorder(ItemType::CARD_ZEUS), "reward_card_zeus");
}

TEST(RewardIcons, TheAssetRefusesASecondRowOfAKindAndAnEmptyIcon) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // Each text has a single fault, in the bordered list; the other list is valid, so the refusal
  // can only come from the fault under test.
  const Case cases[] = {
      {R"({"items_with_border": [{"itemType": "GEMBIG", "icon": "a"}, {"itemType": "GEMBIG", "icon": "b"}],
           "items_with_tranferent": [{"itemType": "GEMBIG", "icon": "a"}]})",
       "already has a row"},
      {R"({"items_with_border": [{"itemType": "GEMBIG", "icon": ""}],
           "items_with_tranferent": [{"itemType": "GEMBIG", "icon": "a"}]})",
       "must not be empty"},
      {R"({"items_with_border": [{"itemType": "RUBY", "icon": "a"}],
           "items_with_tranferent": [{"itemType": "GEMBIG", "icon": "a"}]})",
       "unknown value 'RUBY'"},
  };
  for (const Case& c : cases) {
    lb::Json j = lb::JsonParse(c.json, "reward_icons.json");
    try {
      ItemRewardStatic::Load(lb::DataNode(j, "reward_icons.json"));
      // Reached only when Load did not throw. ADD_FAILURE records the failure without throwing, so
      // the handler below is not entered. The message is searched for a part of its text, which
      // leaves its wording free around it.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

}  // namespace
