/*
 * Applies burn, poison, lightning, slow, stun and freeze to spawned enemies and checks hit points,
 * speed, state and the objects lent for the visuals. Most tests call CreateAEffect directly, step
 * the engine past the duration, then check that the enemy's entry is cleared and the pooled object
 * is inactive. Because pooled objects are lent again, several checks are about who may still hand
 * one back. The last tests run the timed helper components without an enemy.
 */
#include <gtest/gtest.h>

#include "game/battle/effects/a_effect.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/texts/text_damage.h"
#include "tests/game_battle/enemies/battle_fixture.h"

namespace {
class EffectsTest : public BattleFixture {
 protected:
  // Counts the texts whether or not their object is active, unlike CountActive, so callers compare
  // against an earlier count.
  int Numbers(const std::string& text) {
    int n = 0;
    for (WorldText* t : scene->FindComponents<WorldText>()) n += t->text == text ? 1 : 0;
    return n;
  }
  // Gives null when the enemy has no burn entry, since a dynamic_cast of null is null.
  BurnEffect* BurnOn(Enemy& e) { return dynamic_cast<BurnEffect*>(e._effDictionary.Get(EffectAttach::BURN)); }
};
}  // namespace

TEST(EffectSendTest, PayloadsCompareByKindAndRemoveFirstOnly) {
  EffectAttachOnBullet a(EffectAttach::BURN, 0.1f, 2, 0.5f), b(EffectAttach::BURN, 0.9f, 5, 1);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != EffectAttachOnBullet(EffectAttach::POISONED, 0.1f, 2, 0.5f));
  EffectSend send(std::make_shared<EffectSend::List>(EffectSend::List{a, b}));
  EffectSend shared(send);
  // Both payloads differ in all their numbers yet match by kind, so the first one goes. The ratio
  // 0.9 left in the list shows that b survived, and reading it through send shows the removal
  // reached the original.
  shared.RemoveAEffect(EffectAttach::BURN);
  ASSERT_EQ(send.effAttachList->size(), 1u);  // the list is shared, not copied
  EXPECT_FLOAT_EQ((*send.effAttachList)[0]._ratio, 0.9f);
  EXPECT_TRUE(EffectSend::NULL_.IsNull());
  EXPECT_FALSE(send.IsNull());
}

TEST_F(EffectsTest, BurnWithTickEqualToDurationTicksOnceThenReturns) {
  Enemy& e = Standing();
  e.hpCurrent = BigNumber(1000);
  // The first parameter scales the damage and the second is the duration, here exactly one tick.
  // One tick takes 100 * 0.5 = 50 and leaves 950; a second one would leave 900.
  e.CreateAEffect(BigNumber(100), EffectAttach::BURN, {0.5f, EffectTemplates::kBurnTick});
  BurnEffect* burn = BurnOn(e);
  ASSERT_NE(burn, nullptr);
  int frames = 0;
  while (e.hpCurrent == BigNumber(1000) && frames < 120) {
    Step();
    ++frames;
  }
  EXPECT_DOUBLE_EQ(e.hpCurrent.ToDouble(), 950);
  // 30 frames run both down (31 when rounding leaves a sliver); the tick
  // comes in the next frame.
  EXPECT_GE(frames, 31);
  EXPECT_LE(frames, 32);
  EXPECT_FALSE(burn->Owner().ActiveSelf());  // back at the end of that same frame
  EXPECT_EQ(e._effDictionary.Get(EffectAttach::BURN), nullptr);
  // Another second of frames would expose a tick that came after the effect went back.
  StepSeconds(1);
  EXPECT_DOUBLE_EQ(e.hpCurrent.ToDouble(), 950);
}

TEST_F(EffectsTest, ReapplyingMergesLargerDamageAndLongerTime) {
  struct Row {
    double damage;
    float time;
    double expectDamage;
    float expectTime;
  };
  // Damage and time are merged separately. Starting from 50 damage for 3 s, the first row takes
  // the new damage and keeps the old time (100, 3), while the second keeps the old damage and
  // takes the new time (50, 5).
  for (Row r : {Row{100, 1, 100, 3}, Row{20, 5, 50, 5}}) {
    Enemy& e = Standing();
    e.CreateAEffect(BigNumber(50), EffectAttach::POISONED, {1, 3});
    AEffect* first = e._effDictionary.Get(EffectAttach::POISONED);
    e.CreateAEffect(BigNumber(r.damage), EffectAttach::POISONED, {1, r.time});
    EXPECT_EQ(e._effDictionary.Get(EffectAttach::POISONED), first);
    EXPECT_DOUBLE_EQ(first->_damage.ToDouble(), r.expectDamage);
    // No frame runs between the two applications, so the duration can be compared without allowing
    // for elapsed time.
    EXPECT_FLOAT_EQ(first->_duration, r.expectTime);
    // Poison runs on a BurnEffect component too, so a single active one means the second
    // application borrowed nothing new.
    EXPECT_EQ(CountActive<BurnEffect>(), 1);
    manager->ClearEnemy();
    Step(2);
    EXPECT_EQ(CountActive<BurnEffect>(), 0) << "an enemy back in its pool ends its effects";
  }
}

TEST_F(EffectsTest, BurnOnADyingEnemyStopsTicking) {
  Enemy& e = Standing();
  e.CreateAEffect(BigNumber(10), EffectAttach::BURN, {1, 5});
  BurnEffect* burn = BurnOn(e);
  e.DamagedAction(e.hpCurrent, TypyTextDamage::SMALL);
  // Taken after the killing blow, so the number shown for that blow cannot be mistaken for a burn
  // tick if it also reads 10.
  const int before = Numbers("10");
  Step();
  EXPECT_FALSE(burn->Owner().ActiveSelf());
  StepSeconds(1);
  EXPECT_EQ(Numbers("10"), before);
  EXPECT_EQ(drops, 1);
}

TEST_F(EffectsTest, LightningHitsTheOtherOfTwoWhicheverIsStruck) {
  // The enemies are spawned in the same order both times, so striking first a and then b shows
  // that the chain does not depend on the order of spawning.
  for (int struck : {0, 1}) {
    Enemy& a = Standing({1.0f, -0.55f});
    Enemy& b = Standing({1.7f, 0.05f});
    a.hpCurrent = b.hpCurrent = BigNumber(500);
    Enemy& target = struck == 0 ? a : b;
    target.CreateAEffect(BigNumber(100), EffectAttach::LIGHTING_SHOCK, {1});
    // The struck enemy is hurt as well as its neighbour: both go from 500 to 400, and the line
    // gets one point for each of the two.
    EXPECT_DOUBLE_EQ(a.hpCurrent.ToDouble(), 400) << struck;
    EXPECT_DOUBLE_EQ(b.hpCurrent.ToDouble(), 400) << struck;
    auto* fx = scene->FindComponent<LightningShockEffect>();
    EXPECT_EQ(fx->_line->PositionCount(), 2);
    manager->ClearEnemy();
    // Waiting until the effect is inactive lets the next round start with no lightning left over.
    StepSeconds(0.5f);
    EXPECT_FALSE(fx->Owner().ActiveSelf());
  }
}

TEST_F(EffectsTest, LightningOnALoneEnemyDrawsNoLine) {
  Enemy& e = Standing();
  e.hpCurrent = BigNumber(500);
  e.CreateAEffect(BigNumber(100), EffectAttach::LIGHTING_SHOCK, {0.5f});
  // The lone enemy still takes its own share, 100 * 0.5 = 50; with no second point there is
  // nothing to connect.
  EXPECT_DOUBLE_EQ(e.hpCurrent.ToDouble(), 450);
  EXPECT_EQ(scene->FindComponent<LightningShockEffect>()->_line->PositionCount(), 0);
}

TEST_F(EffectsTest, LightningChainsThreeOfMany) {
  std::vector<Enemy*> all;
  for (lb::Vec2 p : {lb::Vec2{1.0f, -0.55f}, {1.7f, 0.05f}, {2.4f, -0.55f}, {1.0f, 0.65f}}) {
    all.push_back(&Standing(p));
    all.back()->hpCurrent = BigNumber(500);
  }
  all[0]->CreateAEffect(BigNumber(100), EffectAttach::LIGHTING_SHOCK, {1});
  int hit = 0;
  for (Enemy* e : all) hit += e->hpCurrent < BigNumber(500) ? 1 : 0;
  EXPECT_DOUBLE_EQ(all[0]->hpCurrent.ToDouble(), 400);
  // The count includes the struck enemy. The bounds ask for at least one neighbour and leave at
  // least one of the four unhurt, without fixing which ones are chosen.
  EXPECT_GE(hit, 2);
  EXPECT_LE(hit, 3);
}

TEST_F(EffectsTest, SlowSetsTheSpeedForItsDurationAndIgnoresASecond) {
  Enemy& e = Spawn(Walker(), {3.0f, -0.55f}, -5.0f);
  Step(5);
  e.CreateAEffect(BigNumber(0), EffectAttach::SLOW, {0.3f, 1});
  Step(2);
  // Had this one been accepted, the speed would be 1 - 0.8 = 0.2 and the slow would outlast the
  // 1.1 s wait below. The first gives 1 - 0.3 = 0.7 and ends after 1 s.
  e.CreateAEffect(BigNumber(0), EffectAttach::SLOW, {0.8f, 3});
  Step(2);
  EXPECT_FLOAT_EQ(e.speedMiddleware, 0.7f);
  EXPECT_FLOAT_EQ(e.GetAnim().timeScale, 0.7f);
  EXPECT_TRUE(e.isSlowly);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(e.speedMiddleware, 1);
  EXPECT_FALSE(e.isSlowly);
  EXPECT_FALSE(e.subSceneObject[EffectAttach::SLOW].StillHeld()) << "the slow marker went back";
}

TEST_F(EffectsTest, OverlappingStunsLastUntilTheLastEnds) {
  Enemy& e = Spawn(Walker(), {3.0f, -0.55f}, -5.0f);
  Step(5);
  ASSERT_TRUE(e.isMove);
  e.CreateAEffect(BigNumber(0), EffectAttach::STUN, {2});
  EXPECT_EQ(e.state, Entity::EntityState::STUN);
  StepSeconds(1);
  // The first stun covers seconds 0 to 2, this one 1 to 4. The check at 3.9 s is past the end of
  // the first, which must not release the enemy; at 4.1 s both are over.
  e.CreateAEffect(BigNumber(0), EffectAttach::STUN, {3});
  const float x = e.Owner().Position().x;
  StepSeconds(2.9f);
  EXPECT_TRUE(e.isStuning);
  EXPECT_FLOAT_EQ(e.speedMiddleware, 0);
  // The enemy was walking when it was stunned, with a goal far to the left, so an unchanged x
  // shows that the speed of 0 holds it.
  EXPECT_FLOAT_EQ(e.Owner().Position().x, x);
  StepSeconds(0.2f);
  EXPECT_FALSE(e.isStuning);
  EXPECT_FLOAT_EQ(e.speedMiddleware, 1);
  EXPECT_EQ(e.state, Entity::EntityState::STUN);  // what the second stun found
  EXPECT_TRUE(e.isMove);
  EXPECT_FALSE(e.canAttack);
}

TEST_F(EffectsTest, FreezeShowsAnIceBlockForItsDuration) {
  Enemy& e = Standing();
  e.CreateAEffect(BigNumber(0), EffectAttach::FREEZE, {1});
  ASSERT_EQ(e.subSceneObject.count(EffectAttach::FREEZE), 1u);
  lb::SceneObject* ice = e.subSceneObject[EffectAttach::FREEZE].obj.TryGet();
  ASSERT_NE(ice, nullptr);
  EXPECT_FLOAT_EQ(ice->LocalScale().x, 0.6f);
  // A freeze also counts as a stun, so the flag and the ice block have to end together.
  EXPECT_TRUE(e.isStuning);
  StepSeconds(1.1f);
  EXPECT_FALSE(ice->ActiveSelf());
  EXPECT_FALSE(e.isStuning);
}

// A burn that ended by itself is back in its pool and may already burn
// another enemy: the first enemy must not hand it back a second time.
TEST_F(EffectsTest, EndedEffectsAreNotHandedBackTwice) {
  Enemy& a = Standing({1.0f, -0.55f});
  Enemy& b = Standing({1.7f, 0.05f});
  a.CreateAEffect(BigNumber(1), EffectAttach::BURN, {1, 0.1f});
  lb::SceneObject* burn = &BurnOn(a)->Owner();
  StepSeconds(0.5f);
  ASSERT_FALSE(burn->ActiveSelf());
  b.CreateAEffect(BigNumber(1), EffectAttach::BURN, {1, 5});
  // The rest of the test means something only if the pool lends the very same object again, hence
  // the assert.
  ASSERT_EQ(&BurnOn(b)->Owner(), burn);  // the same object, lent again
  a.DamagedAction(a.hpCurrent, TypyTextDamage::SMALL);
  // These 2 s lie well within the 5 s of b's burn, so it has to be active still.
  StepSeconds(2);  // a dies and goes back to its pool
  EXPECT_TRUE(burn->ActiveSelf());
  EXPECT_EQ(BurnOn(b), burn->GetComponent<BurnEffect>());
}

TEST_F(EffectsTest, InactiveOnTimeReturnsToTheRightPool) {
  lb::SceneObject* fx = pools->PopPool(PoolName::EXPLOSE_EFF, {0, 0}, 0);
  StepSeconds(0.3f);
  EXPECT_FALSE(fx->ActiveSelf());
  // Popping once more and getting the same object proves that it went back to the pool it came
  // from, not merely that it was switched off.
  EXPECT_EQ(pools->PopPool(PoolName::EXPLOSE_EFF, {0, 0}, 0), fx);  // queued in its own pool

  int putIn = 0;
  lb::SceneObject* intro = scene->CreateObject("IntroFx");
  // Kept inactive while the component is added and its fields are set, so activation finds the
  // callback, the scene name and the time in place.
  intro->SetActive(false);
  auto* t = intro->AddComponent<InactiveOnTime>();
  t->links.putIn = [&putIn](lb::SceneObject* o) {
    ++putIn;
    o->SetActive(false);
  };
  t->Scene = "AgeScene";
  t->timeToInactive = 0.1f;
  intro->SetActive(true);
  // Runs twice the 0.1 s lifetime, so a repeated return would push putIn above 1.
  StepSeconds(0.2f);
  EXPECT_EQ(putIn, 1);
}

TEST_F(EffectsTest, ScaleRepeatRunsEachAxisOnItsOwnTime) {
  lb::SceneObject* o = scene->CreateObject("Pulse");
  auto* s = o->AddComponent<ScaleRepeat>();
  s->_xAxis = s->_yAxis = true;
  s->_fromX = 1, s->_toX = 2, s->_timeX = 0.5f;
  s->_fromY = 1, s->_toY = 3, s->_timeY = 1.0f;
  // 31 frames are just past the 0.5 s of the x axis, so x is near its peak of 2 while y is about
  // half way from 1 to 3.
  StepSeconds(0.52f);
  EXPECT_NEAR(o->LocalScale().x, 2, 0.1f);
  EXPECT_GT(o->LocalScale().y, 1.5f);  // half way through its own, longer pulse
  EXPECT_LT(o->LocalScale().y, 2.9f);
  // Now 61 frames have run: x has come back to 1 after its second half second, and y has just
  // reached 3.
  StepSeconds(0.5f);
  EXPECT_NEAR(o->LocalScale().x, 1, 0.1f);
  EXPECT_NEAR(o->LocalScale().y, 3, 0.1f);
}
