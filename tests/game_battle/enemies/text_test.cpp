/*
 * Follows floating damage numbers from the pool through pop and fade and back to the pool. Take
 * fetches a number and gives it a style, and the tests then step time and look at scale, colour
 * and active state. Since the pool hands the same object out again, they also check that nothing
 * of the last use is left on it.
 */
#include <gtest/gtest.h>

#include "game/battle/texts/text_damage.h"
#include "tests/game_battle/enemies/battle_fixture.h"

namespace {
class TextTest : public BattleFixture {
 protected:
  TextDamageScript* Take(const char* text, TypyTextDamage style) {
    auto* t = pools->PopPoolWithComponent<TextDamageScript>(PoolName::TEXT_DAMAGE, {0, 0}, 0);
    t->Setup(text, style);
    return t;
  }
};
}  // namespace

TEST_F(TextTest, StylesPopToTheirScaleAndColour) {
  struct Row {
    TypyTextDamage style;
    float scale;
    float popTime;
    bool crit;
  };
  for (Row r : {Row{TypyTextDamage::SMALL, 1.7f, 0.15f, false}, Row{TypyTextDamage::NORMAL, 2.5f, 0.15f, true},
                Row{TypyTextDamage::HUGE, 4, 0.15f, false}, Row{TypyTextDamage::RESTORE, 2, 0.3f, false}}) {
    TextDamageScript* t = Take("12", r.style);
    EXPECT_EQ(t->_critIcon->ActiveSelf(), r.crit) << ToString(r.style);
    EXPECT_EQ(t->_damageText->enableVertexGradient, r.crit) << ToString(r.style);
    // Looks at both sides of the pop's end: for a 0.15 s pop, the scale is still short at 0.10 s
    // and exact at 0.17 s.
    StepSeconds(r.popTime - 0.05f);
    EXPECT_LT(t->Owner().LocalScale().x, r.scale) << ToString(r.style);
    StepSeconds(0.07f);
    EXPECT_FLOAT_EQ(t->Owner().LocalScale().x, r.scale) << ToString(r.style);
    if (r.style == TypyTextDamage::RESTORE) { EXPECT_EQ(t->_damageText->color, t->_damageColor[3]); }
    StepSeconds(0.6f);
  }
}

TEST_F(TextTest, ReusedNumberLosesItsCritLook) {
  TextDamageScript* crit = Take("99", TypyTextDamage::NORMAL);
  StepSeconds(0.8f);
  TextDamageScript* reused = Take("5", TypyTextDamage::SMALL);
  // It must be the same object, or the checks below would pass on one that was never a crit.
  ASSERT_EQ(reused, crit);
  EXPECT_FALSE(reused->_critIcon->ActiveSelf());
  EXPECT_FALSE(reused->_damageText->enableVertexGradient);
}

TEST_F(TextTest, NullStyleStaysInvisibleWhileItRises) {
  TextDamageScript* t = Take("7", TypyTextDamage::NULL_);
  const float y = t->Owner().Position().y;
  StepSeconds(0.3f);
  EXPECT_EQ(t->Owner().LocalScale(), (lb::Vec2{0, 0}));
  EXPECT_GT(t->Owner().Position().y, y);
}

// Numbers used to stay out of their pool forever, so every hit made a new one.
TEST_F(TextTest, NumbersGoBackToTheirPoolOnceFaded) {
  TextDamageScript* t = Take("3", TypyTextDamage::SMALL);
  // Brackets the return to the pool: still active at 0.5 s, inactive by 0.75 s.
  StepSeconds(0.5f);
  EXPECT_TRUE(t->Owner().ActiveSelf());
  StepSeconds(0.25f);
  EXPECT_FALSE(t->Owner().ActiveSelf());
  EXPECT_EQ(t->_damageText->color.a, 1);  // reset for its next use
  EXPECT_EQ(Take("4", TypyTextDamage::SMALL), t);
  auto* immune = pools->PopPool(PoolName::TEXT_IMMUNE, {0, 0}, 0);
  StepSeconds(0.75f);
  EXPECT_FALSE(immune->ActiveSelf());
}
