// Rearranging heroes on the field by long press and drag.
#include "tests/game_battle/roster/roster_fixture.h"

namespace roster_test {
namespace {

constexpr lb::Vec2 kBody{0, 0.4f};  // a press on a hero's body, above its feet
const lb::Vec2* Slots = RosterSceneBuilder::kHeroSlots;

bool Near(lb::Vec2 a, lb::Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

class DragTest : public RosterTest {
 protected:
  // The base set-up comes first because it creates the driver and registers the hero templates
  // that Boot and Hire rely on. Each Hire steps two seconds, so both heroes stand at their points
  // before a test presses on them.
  void SetUp() override {
    RosterTest::SetUp();
    Boot();
    Hire(HeroName::ARCHER);    // slot 0
    Hire(HeroName::ASSASSIN);  // slot 1
  }
  Hero& A() { return HeroOf(HeroName::ARCHER); }
  Hero& B() { return HeroOf(HeroName::ASSASSIN); }
  // Leaves the pointer down, so the caller has to move or release it. PointerDown already steps
  // one frame, which makes the real hold slightly longer than the given seconds.
  void HoldOn(lb::Vec2 world, float seconds) {
    PointerDown(world);
    driver->StepSeconds(seconds);
  }
};

// The tests bracket the hold time without fixing it: 0.7 seconds selects nothing, while the 1
// second used by the others picks the hero up.
TEST_F(DragTest, AShortHoldChangesNothing) {
  HoldOn(Slots[0] + kBody, 0.7f);
  EXPECT_TRUE(Drag().hero_selected.IsEmpty());
  PointerUp(Slots[0] + kBody);
  EXPECT_TRUE(Near(A().Owner().Position(), Slots[0]));
  EXPECT_EQ(A().drag_id, "HeroPos0");
}

TEST_F(DragTest, DroppingOnAnotherHeroSwapsTheirHomesAndSlotNames) {
  HoldOn(Slots[0] + kBody, 1);
  ASSERT_EQ(Drag().hero_selected.TryGet(), &A());
  EXPECT_FLOAT_EQ(A().Owner().LocalScale().x, 1.1f);
  PointerMove(Slots[0] + kBody, Slots[1] + kBody);
  // This frame passes with the pointer still down, so the next check sees the preview and not the
  // result of the drop.
  driver->Step();
  EXPECT_TRUE(Near(B().Owner().Position(), Slots[0])) << "B previews the swap at A's home";
  PointerUp(Slots[1] + kBody);

  EXPECT_TRUE(Near(A().Owner().Position(), Slots[1]));
  EXPECT_TRUE(Near(A().drag_position_default, Slots[1]));
  EXPECT_TRUE(Near(B().drag_position_default, Slots[0]));
  EXPECT_EQ(A().drag_id, "HeroPos1");
  EXPECT_EQ(B().drag_id, "HeroPos0");
  EXPECT_EQ(Drag().HeroAt("HeroPos1"), &A());
  EXPECT_EQ(Drag().HeroAt("HeroPos0"), &B());
  EXPECT_FLOAT_EQ(A().Owner().LocalScale().x, 1.0f);
}

TEST_F(DragTest, DraggingOffTheOtherHeroSendsItBack) {
  HoldOn(Slots[0] + kBody, 1);
  PointerMove(Slots[0] + kBody, Slots[1] + kBody);
  driver->Step();
  lb::Vec2 ground{0, 3};
  // The finger stays down between the two moves, so this is one drag that enters B's point and
  // leaves it again.
  PointerMove(Slots[1] + kBody, ground);
  driver->Step();
  EXPECT_TRUE(Near(B().Owner().Position(), Slots[1]));
  PointerUp(ground);
  EXPECT_TRUE(Near(A().Owner().Position(), Slots[0])) << "dropped on the ground: back home";
  EXPECT_EQ(A().drag_id, "HeroPos0");
  EXPECT_EQ(B().drag_id, "HeroPos1");
}

TEST_F(DragTest, DroppingOnAFreePointMovesTheHeroThere) {
  HoldOn(Slots[0] + kBody, 1);
  PointerMove(Slots[0] + kBody, Slots[3] + kBody);
  driver->Step();
  PointerUp(Slots[3] + kBody);
  EXPECT_TRUE(Near(A().Owner().Position(), Slots[3]));
  EXPECT_EQ(A().drag_id, "HeroPos3");
  EXPECT_EQ(Drag().HeroAt("HeroPos3"), &A());
  EXPECT_EQ(Drag().listHero.count("HeroPos0"), 0u);
  auto& used = Layout().DestroyPositions;
  EXPECT_EQ(std::count(used.begin(), used.end(), "HeroPos0"), 0);
  EXPECT_EQ(std::count(used.begin(), used.end(), "HeroPos3"), 1);

  // The freed point 0 goes to the next hero that enters the field.
  Manager().RemoveHeroFromBattle(HeroName::ASSASSIN);
  driver->Step();
  Hire(HeroName::MAGE);
  Hero& mage = HeroOf(HeroName::MAGE);
  // Slot index and standing point part ways here: the archer keeps index 0 while standing at
  // HeroPos3, and the mage takes index 1 but stands at HeroPos0.
  EXPECT_EQ(mage.GetSlotIndex(), 1) << "the archer keeps slot 0; the assassin's slot 1 was freed";
  EXPECT_EQ(mage.drag_id, "HeroPos0");
  EXPECT_TRUE(Near(mage.Owner().Position(), Slots[0]));
}

TEST_F(DragTest, APressOverAPointWhoseHeroLeftPicksNothingUp) {
  // The archer stays on the field, so only the pressed point has lost its hero.
  Manager().RemoveHeroFromBattle(HeroName::ASSASSIN);
  driver->Step();
  HoldOn(Slots[1] + kBody, 1);
  EXPECT_TRUE(Drag().hero_selected.IsEmpty());
  PointerUp(Slots[1] + kBody);
}

}  // namespace
}  // namespace roster_test
