/*
 * Covers the pools that hand out clones of templates: one keyed by pool name, one keyed by the
 * template itself, plus a component that gives its object back on a timer. A popped object comes
 * from the queue if one is waiting, otherwise it is cloned, and giving it back hides it for reuse.
 * A probe component notes where its object stood each time it was shown, which reveals both the
 * number of shows and whether placing came before or after activation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "game/core/pools/common_templates.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/pools/push_to_pool_id.h"
#include "engine/tween/tween.h"

using lb::SceneObject;
using lb::Vec2;

namespace {
// Records where its object stood each time it was shown.
class Probe : public lb::Component {
 public:
  std::vector<Vec2> shownAt;

 protected:
  void OnShow() override { shownAt.push_back(Owner().Position()); }
};

// Not part of any template here, so asking a popped object for it finds nothing.
class Marker : public lb::Component {};

// Each call makes a separate template, even for an equal name. The builder keeps copies of the
// name and place because it runs later, once for every clone.
lb::TemplatePtr MakeTemplate(const std::string& name, Vec2 at = {}) {
  return std::make_shared<lb::Template>(name, [name, at](SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    // The template's own place. PopPool replaces it with the one it is given, while
    // PopPoolResource and the plain GetClone keep it.
    o->SetPosition(at);
    o->AddComponent<Probe>();
    return o;
  });
}

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    // Set up like the editor would: lists filled before the creation step.
    lb::ActivationBatch batch;
    pools = SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
    // COIN stands in two lists with different templates, so a test can see which list is searched
    // first.
    pools->enemyPool = {{PoolName::ENEMY_ARCHETYPE, enemy}, {PoolName::COIN, coinFromEnemyList}};
    pools->bulletPool = {{PoolName::BULLET_ARCHER, arrow}};
    pools->otherPool = {{PoolName::COIN, coin}};
    byId = SceneObject::Create("PoolByID")->AddComponent<PoolByID>();
  }

  lb::Engine engine;
  lb::TemplatePtr enemy = MakeTemplate("Enemy");
  lb::TemplatePtr arrow = MakeTemplate("Arrow");
  lb::TemplatePtr coin = MakeTemplate("Coin");
  lb::TemplatePtr coinFromEnemyList = MakeTemplate("CoinFirst");
  PoolManager* pools = nullptr;
  PoolByID* byId = nullptr;
};
}  // namespace

TEST(PoolNameTest, NumbersAndNames) {
  struct Row {
    PoolName p;
    int number;
    const char* name;
  };
  for (Row r : {Row{PoolName::NULL_, 0, "NULL"}, Row{PoolName::BULLET_ASSASIN, 7, "BULLET_ASSASIN"},
                Row{PoolName::HIT_BULLET_ASSASSIN, 13, "HIT_BULLET_ASSASSIN"}, Row{PoolName::COIN, 26, "COIN"},
                Row{PoolName::TEXT_DAMAGE, 29, "TEXT_DAMAGE"}, Row{PoolName::CRYSTAL, 38, "CRYSTAL"},
                Row{PoolName::GEM_FLY, 42, "GEM_FLY"}, Row{PoolName::TEXT_IMMUNE, 48, "TEXT_IMMUNE"},
                Row{PoolName::FX_EXPLOISE_LIGHTNING_THOR, 53, "FX_EXPLOISE_LIGHTNING_THOR"},
                Row{PoolName::NUN_ANGEL, 58, "NUN_ANGEL"}}) {
    EXPECT_EQ(static_cast<int>(r.p), r.number) << r.name;
    EXPECT_EQ(ToString(r.p), r.name);
  }
  // Every number below the count must have a name; 59, one past NUN_ANGEL, gives an empty one.
  for (int i = 0; i < kPoolNameCount; ++i) EXPECT_FALSE(ToString(static_cast<PoolName>(i)).empty()) << i;
  EXPECT_TRUE(ToString(static_cast<PoolName>(59)).empty());
}

TEST_F(PoolTest, PoppedGivenBackAndPoppedAgainIsTheSameObjectAtTheNewPlace) {
  SceneObject* a = pools->PopPool(PoolName::BULLET_ARCHER, {1, 2}, 30);
  ASSERT_NE(a, nullptr);
  auto* probe = a->GetComponent<Probe>();
  EXPECT_EQ(probe->shownAt, std::vector<Vec2>{Vec2(1, 2)}) << "a new clone is placed before it is shown";
  EXPECT_FLOAT_EQ(a->Rotation(), 30);

  a->SetPosition({5, 5});
  pools->PushPool(a, PoolName::BULLET_ARCHER);
  EXPECT_FALSE(a->ActiveSelf());

  // On reuse the object is activated first and moved afterwards, the reverse of a new clone. Code
  // that reads its position when shown therefore sees the old place, (5, 5), and not (-1, 0).
  SceneObject* again = pools->PopPool(PoolName::BULLET_ARCHER, {-1, 0}, 0);
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->Position(), Vec2(-1, 0));
  EXPECT_FLOAT_EQ(a->Rotation(), 0);
  ASSERT_EQ(probe->shownAt.size(), 2u);
  EXPECT_EQ(probe->shownAt[1], Vec2(5, 5)) << "a reused object is shown where it was given back, then moved";
}

TEST_F(PoolTest, EmptyQueueMakesClonesAndQueueIsFirstInFirstOut) {
  SceneObject* a = pools->PopPool(PoolName::ENEMY_ARCHETYPE, {}, 0);
  SceneObject* b = pools->PopPool(PoolName::ENEMY_ARCHETYPE, {}, 0);
  EXPECT_NE(a, b);
  // Given back in the opposite order to the pops, so that first in, first out can be told from
  // last in, first out.
  pools->PushPool(b, PoolName::ENEMY_ARCHETYPE);
  pools->PushPool(a, PoolName::ENEMY_ARCHETYPE);
  EXPECT_EQ(pools->PopPool(PoolName::ENEMY_ARCHETYPE, {}, 0), b);
  EXPECT_EQ(pools->PopPool(PoolName::ENEMY_ARCHETYPE, {}, 0), a);
  // Two pops gave two objects and nothing more.
  EXPECT_EQ(engine.Scenes().Active()->FindComponents<Probe>().size(), 2u) << "no object was made ahead of use";

  // Queues are per name: giving an enemy back does not feed the arrows.
  pools->PushPool(a, PoolName::ENEMY_ARCHETYPE);
  EXPECT_NE(pools->PopPool(PoolName::BULLET_ARCHER, {}, 0), a);
}

TEST_F(PoolTest, TemplatesAreLookedUpInListOrderAndAMissingOneThrows) {
  EXPECT_EQ(pools->GetTemplateByName(PoolName::COIN), coinFromEnemyList) << "the first list holding the name wins";
  EXPECT_EQ(pools->PopPool(PoolName::COIN, {}, 0)->Name(), "CoinFirst");
  EXPECT_EQ(pools->GetTemplateByName(PoolName::GEM_FLY), nullptr);
  // The queue is empty and no list holds the name, so there is nothing to hand out or to clone.
  EXPECT_THROW(pools->PopPool(PoolName::GEM_FLY, {}, 0), lb::MissingObjectError);
  EXPECT_THROW(pools->PopPool(PoolName::NULL_, {}, 0), lb::MissingObjectError);

  // An object queued under a name without a template is still handed out.
  SceneObject* stray = SceneObject::Create("stray");
  // The queue is looked at before the templates, so a name without a template works as long as
  // something is waiting.
  pools->PushPool(stray, PoolName::GEM_FLY);
  EXPECT_EQ(pools->PopPool(PoolName::GEM_FLY, {}, 0), stray);
}

TEST_F(PoolTest, WithComponentGivesTheComponentOfThePoppedObject) {
  Probe* p = pools->PopPoolWithComponent<Probe>(PoolName::BULLET_ARCHER, {3, 0}, 0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Owner().Position(), Vec2(3, 0));
  // A component that is not there gives null, unlike a missing template, which throws.
  EXPECT_EQ(pools->PopPoolWithComponent<Marker>(PoolName::BULLET_ARCHER, {}, 0), nullptr);
}

TEST_F(PoolTest, GivingBackIgnoresNullKeepsInactiveOnesAndSkipsDestroyedOnes) {
  pools->PushPool(nullptr, PoolName::COIN);
  SceneObject* coinObj = pools->PopPool(PoolName::COIN, {}, 0);
  // Hidden by hand before it is given back; it must still be queued.
  coinObj->SetActive(false);
  auto* probe = coinObj->GetComponent<Probe>();
  pools->PushPool(coinObj, PoolName::COIN);
  EXPECT_EQ(pools->PopPool(PoolName::COIN, {}, 0), coinObj);
  // Shown once by the first pop and once by the second.
  EXPECT_EQ(probe->shownAt.size(), 2u);

  // Destroyed while queued (its parent went): the pop makes a new clone.
  SceneObject* parent = SceneObject::Create("parent");
  coinObj->SetParent(parent);
  pools->PushPool(coinObj, PoolName::COIN);
  // Destroying the parent takes the queued child with it, which leaves a dead entry in the queue.
  lb::Destroy(parent);
  engine.RunFrame();
  SceneObject* fresh = pools->PopPool(PoolName::COIN, {}, 0);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->ActiveSelf());
  // One show means a new clone, as the old coin had two. The old pointer is no use for a
  // comparison because its object is gone.
  EXPECT_EQ(fresh->GetComponent<Probe>()->shownAt.size(), 1u);
}

TEST_F(PoolTest, GivingBackStopsTheTweensOfAnActiveObjectWithoutCompletingThem) {
  SceneObject* a = pools->PopPool(PoolName::BULLET_ARCHER, {0, 0}, 0);
  bool completed = false;
  lb::Tween::Move(a, {4, 0}, 0.5f).OnComplete([&] { completed = true; });
  // At 60 frames a second the move takes 30 frames, so after three it is still under way.
  engine.RunFrames(3);
  Vec2 stoppedAt = a->Position();
  pools->PushPool(a, PoolName::BULLET_ARCHER);
  // Twice the length of the move, so a tween that had survived would have shown itself.
  engine.RunFrames(60);
  EXPECT_EQ(a->Position(), stoppedAt);
  EXPECT_FALSE(completed);

  // An object already inactive is queued as it is, tweens included.
  SceneObject* b = pools->PopPool(PoolName::BULLET_ARCHER, {0, 0}, 0);
  b->SetActive(false);
  lb::Tween::Move(b, {4, 0}, 0.5f);
  pools->PushPool(b, PoolName::BULLET_ARCHER);
  // Hiding an object by hand does not end its tweens, and neither does giving it back afterwards.
  // Reuse then starts with the old movement still attached.
  EXPECT_TRUE(lb::Tween::IsTweening(b));
}

TEST_F(PoolTest, ResourcePoolClonesTheRegisteredTemplateWithoutPlacingIt) {
  EXPECT_THROW(pools->PopPoolResource(PoolName::NUN_ANGEL), lb::MissingObjectError) << "not registered yet";
  // This name has a template in the bullet list, yet the resource route does not fall back to it.
  EXPECT_THROW(pools->PopPoolResource(PoolName::BULLET_ARCHER), lb::MissingObjectError) << "no resource path";
  engine.Service<lb::Assets>().RegisterTemplate(MakeTemplate(PoolManager::kNunAngelTemplate, {2, 3}));
  SceneObject* angel = pools->PopPoolResource(PoolName::NUN_ANGEL);
  EXPECT_TRUE(angel->ActiveSelf());
  EXPECT_EQ(angel->Position(), Vec2(2, 3));
  angel->SetPosition({-1, -1});
  pools->PushPool(angel, PoolName::NUN_ANGEL);
  EXPECT_EQ(pools->PopPoolResource(PoolName::NUN_ANGEL), angel);
  EXPECT_TRUE(angel->ActiveSelf());
  // A reused angel stays where it was given back; only a new clone stands at the template's (2,
  // 3).
  EXPECT_EQ(angel->Position(), Vec2(-1, -1));
}

TEST_F(PoolTest, DelayedGiveBackRunsOnALaterFrameEvenIfThePoolIsDisabled) {
  SceneObject* a = pools->PopPool(PoolName::BULLET_ARCHER, {}, 0);
  // Even a delay of 0 waits for a later frame, so the caller can go on using the object until it
  // returns.
  pools->PushToPushAfter(a, PoolName::BULLET_ARCHER, 0);
  EXPECT_TRUE(a->ActiveSelf()) << "not during the call";
  // Disabling the pool does not cancel a return that is already waiting.
  pools->SetEnabled(false);
  engine.RunFrame();
  EXPECT_FALSE(a->ActiveSelf());
  pools->SetEnabled(true);
  EXPECT_EQ(pools->PopPool(PoolName::BULLET_ARCHER, {}, 0), a);

  // The object went before its time: nothing is queued for it.
  pools->PushToPushAfter(a, PoolName::BULLET_ARCHER, 0.1f);
  engine.DestroyNow(a);
  // 0.1 s is about six frames, so ten carry the test past the time at which the return was due.
  engine.RunFrames(10);
  SceneObject* b = pools->PopPool(PoolName::BULLET_ARCHER, {}, 0);
  EXPECT_NE(b, nullptr);
}

TEST_F(PoolTest, ByIdReusesOnlyFreeClonesOfTheSameTemplate) {
  lb::TemplatePtr fx = MakeTemplate("Fx", {9, 9});
  // Clones are matched by template and not by name; a match by name would mix these two up.
  lb::TemplatePtr twin = MakeTemplate("Fx", {9, 9});  // same name, another template
  SceneObject* a = byId->GetClone(fx);
  EXPECT_EQ(a->Position(), Vec2(9, 9)) << "made where the template puts it";
  SceneObject* b = byId->GetClone(fx);
  EXPECT_NE(a, b) << "every clone in use: a new one";
  SceneObject* other = byId->GetClone(twin);
  EXPECT_NE(other, a);
  EXPECT_NE(other, b);

  a->SetPosition({1, 1});
  byId->PushToPool(a);
  byId->PushToPool(nullptr);
  EXPECT_FALSE(a->ActiveSelf());
  // The freed clone belongs to the other template, so the twin has to make another one.
  EXPECT_NE(byId->GetClone(twin), a);
  EXPECT_EQ(byId->GetClone(fx), a);
  EXPECT_EQ(a->Position(), Vec2(1, 1)) << "reused as it is, not moved";

  byId->PushToPool(a);
  // With a place given, a reused clone is moved first and shown afterwards, the opposite of what
  // PopPool does on reuse.
  Probe* p = byId->GetClone<Probe>(fx, {4, 0}, 90);
  EXPECT_EQ(&p->Owner(), a);
  EXPECT_EQ(p->shownAt.back(), Vec2(4, 0)) << "moved before it is activated";
  EXPECT_FLOAT_EQ(a->Rotation(), 90);
  // Both earlier clones of this template are in use again, so a third is made.
  Probe* q = byId->GetClone<Probe>(fx, {-4, 0}, 0);
  EXPECT_EQ(q->shownAt, std::vector<Vec2>{Vec2(-4, 0)}) << "a new clone is made at the place";

  EXPECT_THROW(byId->GetClone(nullptr), lb::MissingObjectError);
}

TEST_F(PoolTest, PushToPoolIdHandsItsObjectBackAfterItsTimer) {
  // Every clone carries its own timer component pointing at itself, so the object returns without
  // any call from outside.
  auto timed = std::make_shared<lb::Template>("Timed", [](SceneObject* parent) {
    SceneObject* o = SceneObject::Create("Timed", parent);
    auto* push = o->AddComponent<PushToPoolID>();
    push->go = o;
    push->SetTimer(0.5f);
    return o;
  });
  engine.RunFrame();
  SceneObject* a = byId->GetClone(timed);
  // 0.5 s is 30 frames at 60 a second: after 29 the object is still out, and the next one takes it
  // back.
  engine.RunFrames(29);
  EXPECT_TRUE(a->ActiveSelf());
  engine.RunFrame();
  EXPECT_FALSE(a->ActiveSelf()) << "0.5 s after it was shown";
  EXPECT_EQ(byId->GetClone(timed), a);
  EXPECT_TRUE(a->ActiveSelf());
}

TEST(CommonTemplatesTest, FirstEntryOfTheNameWins) {
  // The builders may return null because the lookup only compares template pointers and never
  // makes a clone.
  auto ice = std::make_shared<lb::Template>("Ice", [](SceneObject*) { return nullptr; });
  auto ice2 = std::make_shared<lb::Template>("Ice2", [](SceneObject*) { return nullptr; });
  CommonTemplates t;
  t.templates = {{TemplateName::ICEBERG, ice}, {TemplateName::ICEBERG, ice2}};
  EXPECT_EQ(t.GetByName(TemplateName::ICEBERG), ice);
  EXPECT_EQ(t.GetByName(TemplateName::CRYSTAL_EFF), nullptr);
  EXPECT_EQ(ToString(TemplateName::PRESTIGE_HERO_EFF), "PRESTIGE_HERO_EFF");
}
