// The battle's art as data: every kind builds, carries the clips and bones
// the fighters' code asks for by name, stands the right way and size, and
// the sprites and effects are registered and short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "game/battle/art/backdrop_art.h"
#include "game/battle/art/battle_art.h"
#include "game/battle/art/bullet_art.h"
#include "game/battle/art/dragon_art.h"
#include "game/battle/art/effect_art.h"
#include "game/battle/art/enemy_art.h"
#include "game/battle/art/hero_art.h"

using namespace lb;
using BattleArt::PackTheme;
using EnemyArt::EnemyRole;

namespace {

// Clips that heroes and enemies must both have; "passive" is checked for heroes alone.
const std::vector<std::string> kFighterClips{"idle", "run", "active", "active2", "skill", "dead"};

// Points that outline a shape in its sprite's units (outlines left out).
std::vector<Vec2> ShapeCorners(const Shape& s) {
  std::vector<Vec2> local;
  if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) {
    // Half the line's width is added around each point: a thickness of 0.2 turns (0, 0) into
    // (-0.1, -0.1) and (0.1, 0.1). For polygons it is 0, so each point is merely listed twice,
    // which does not change the bounds.
    float t = s.kind == ShapeKind::Line ? s.thickness / 2 : 0;
    for (Vec2 p : s.points)
      for (Vec2 d : {Vec2{-t, -t}, Vec2{t, t}}) local.push_back(p + d);
  } else {
    // Every other kind is taken as its full box, so a round shape's corners lie outside its curve
    // and its bounds can come out a little large when it is turned.
    Vec2 h = s.size / 2;
    local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  }
  // Turned around the shape's own middle first and moved after; the other way round the offset
  // would be turned as well.
  for (Vec2& p : local) p = p.Rotated(s.rotation) + s.offset;
  return local;
}

// World bounds of every posed part (lower-left, y up).
Rect PosedBounds(const SkeletonAnimation& anim) {
  // Starts inside out, so the first corner sets all four edges. With no solid shape at all the
  // width and height come out negative.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const PosedPart& p : anim.PosedParts())
    for (const Shape& s : p.Sprite().shapes) {
      if (s.kind == ShapeKind::Glyph || s.fill.a < 0.5f) continue;  // letters sit on badges; glows are not the figure
      for (Vec2 c : ShapeCorners(s)) {
        // Corners are in the sprite's units; the part's posed transform brings them into the
        // world, so scaling and mirroring of bones are included.
        Vec2 w = p.world.Apply(c);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
      }
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

// True only for an event strictly between start and end: one at time 0 or exactly at the clip's
// duration does not count, nor does a missing clip.
bool HasEventInside(const SkeletonData& data, const char* clip, const char* event) {
  const AnimationClip* c = data.FindClip(clip);
  if (!c) return false;
  return std::any_of(c->events.begin(), c->events.end(),
                     [&](const AnimationEvent& e) { return e.name == event && e.time > 0 && e.time < c->duration; });
}

class BattleArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    engine.Scenes().Register(0, "art", [](Scene&) {});
    engine.Scenes().LoadNow(0);
  }
  // Puts a skeleton on a new object in the loaded scene. The scene owns both, so the returned
  // pointer is good for as long as the object lives.
  SkeletonAnimation* Show(std::shared_ptr<const SkeletonData> data) {
    // The name has to be read here, before the next line moves the data away.
    auto* o = SceneObject::Create(data->Name());
    return o->AddComponent<SkeletonAnimation>(std::move(data));
  }
  Engine engine;
};

}  // namespace

TEST_F(BattleArtTest, EveryHeroAtEveryStarHasTheClipsBonesAndShotEvents) {
  for (HeroName hero : HeroArt::kHeroes)
    for (int star = 0; star <= 5; ++star) {
      SCOPED_TRACE(std::string(HeroArt::HeroKey(hero)) + " star " + std::to_string(star));
      auto data = HeroArt::Build(hero, star);
      // Looked up for each star level, since every level is built separately.
      for (const std::string& clip : kFighterClips) EXPECT_NE(data->FindClip(clip), nullptr) << clip;
      EXPECT_NE(data->FindClip("passive"), nullptr);
      // FindBone gives a negative index for a missing bone, and 0 is a valid one.
      for (const char* bone : {"head", "body4", "weaponPos", "aim"}) EXPECT_GE(data->FindBone(bone), 0) << bone;
      for (const char* clip : {"active", "active2", "skill", "passive"}) EXPECT_TRUE(HasEventInside(*data, clip, "shoot")) << clip;
      // Comparing two truths checks both ways: this hero must have the extra bone and no other
      // hero may.
      EXPECT_EQ(data->FindBone("weaponPos1") >= 0, hero == HeroName::SANTA);
      EXPECT_EQ(data->FindBone("weapon2") >= 0, hero == HeroName::SUMMONER);
    }
  // The overload taking a plain number must lead to the same hero as the one taking the enum.
  EXPECT_EQ(HeroArt::Build(static_cast<int>(HeroName::THOR), 2)->Name(), HeroArt::Build(HeroName::THOR, 2)->Name());
}

TEST_F(BattleArtTest, HeroesStandOnTheirFeetAboutNineTenthsTallFacingRight) {
  for (HeroName hero : HeroArt::kHeroes) {
    SCOPED_TRACE(HeroArt::HeroKey(hero));
    SkeletonAnimation* anim = Show(HeroArt::Build(hero, 3));
    anim->SetAnimation(0, "idle", true);
    Rect b = PosedBounds(*anim);
    // The lowest solid point sits at the object's origin, so placing a hero at ground height puts
    // the feet on the ground.
    EXPECT_NEAR(b.y, 0, 0.03f);
    EXPECT_GT(b.h, 0.75f);
    EXPECT_LT(b.h, 1.0f);
    // Facing right is read from the bones: the weapon must be on the larger x side of the body.
    EXPECT_GT(anim->BoneWorldPosition("weaponPos").x, anim->BoneWorldPosition("body4").x);
  }
}

TEST_F(BattleArtTest, DeathClipsLayHeroesDownAndShrinkEnemiesAway) {
  // A dead hero lies on the field until revived; a dead enemy goes back to
  // its pool, so it shrinks into its death puff.
  std::vector<SkeletonAnimation*> heroes, enemies;
  for (HeroName hero : HeroArt::kHeroes) heroes.push_back(Show(HeroArt::Build(hero, 0)));
  for (PackTheme theme : BattleArt::kThemes)
    for (EnemyRole role : EnemyArt::kRoles) enemies.push_back(Show(EnemyArt::Build({theme, role, 0})));
  // Measured before the death clips are set, since the limits below are fractions of the living
  // pose.
  std::vector<float> headY, size;
  for (SkeletonAnimation* a : heroes) headY.push_back(a->BoneWorldPosition("head").y);
  for (SkeletonAnimation* a : enemies) size.push_back(PosedBounds(*a).w * PosedBounds(*a).h);
  // Not looped, so the last pose stays and can be measured after the clip has ended.
  for (auto* a : heroes) a->SetAnimation(0, "dead", false);
  for (auto* a : enemies) a->SetAnimation(0, "dead", false);
  engine.RunFrames(60);  // one second: every death clip has ended
  for (size_t i = 0; i < heroes.size(); ++i)
    EXPECT_LT(heroes[i]->BoneWorldPosition("head").y, headY[i] * 0.5f) << heroes[i]->Data()->Name();
  for (size_t i = 0; i < enemies.size(); ++i) {
    Rect b = PosedBounds(*enemies[i]);
    // Compares areas: 0.35 of the area is about 0.59 of each side if both shrink alike.
    EXPECT_LT(b.w * b.h, size[i] * 0.35f) << enemies[i]->Data()->Name();
  }
}

TEST_F(BattleArtTest, EveryEnemyKindFacesLeftWithTheFighterClipsAndBones) {
  std::set<std::string> names;
  for (PackTheme theme : BattleArt::kThemes)
    for (EnemyRole role : EnemyArt::kRoles)
      for (int variant = 0; variant < EnemyArt::kVariants; ++variant) {
        auto data = EnemyArt::Build({theme, role, variant});
        SCOPED_TRACE(data->Name());
        // A set, so two kinds with the same name would leave it short of the product checked at
        // the end.
        names.insert(data->Name());
        for (const std::string& clip : kFighterClips) EXPECT_NE(data->FindClip(clip), nullptr) << clip;
        for (const char* bone : {"head", "body", "weaponPos"}) EXPECT_GE(data->FindBone(bone), 0) << bone;
        for (const char* clip : {"active", "active2", "skill"}) EXPECT_TRUE(HasEventInside(*data, clip, "shoot")) << clip;
        // Bone 0 is the root; its scale acts on the whole skeleton, which is why one negative x
        // mirrors the figure.
        Vec2 rootScale = data->Bones()[0].rest.scale;
        EXPECT_LT(rootScale.x, 0);  // mirrored: it looks towards the heroes
        // The height is never mirrored, and only bosses are enlarged through the root.
        EXPECT_FLOAT_EQ(rootScale.y, role == EnemyRole::BOSS ? EnemyArt::kBossScale : 1.0f);
      }
  // The 4 is the number of roles.
  EXPECT_EQ(names.size(), BattleArt::kThemes.size() * 4 * EnemyArt::kVariants);
  // Variants wrap, so any number picks a scheme.
  EXPECT_EQ(EnemyArt::Build({PackTheme::EGYPT, EnemyRole::FLY, 4})->Name(), EnemyArt::Build({PackTheme::EGYPT, EnemyRole::FLY, 1})->Name());
}

TEST_F(BattleArtTest, BossesAreAboutTwiceTheSizeOfTheirPack) {
  for (PackTheme theme : BattleArt::kThemes) {
    SCOPED_TRACE(BattleArt::ThemeKey(theme));
    // Extent: the larger of width and height (some bosses are long, not tall).
    auto extent = [&](EnemyRole role) {
      Rect b = PosedBounds(*Show(EnemyArt::Build({theme, role, 0})));
      return std::max(b.w, b.h);
    };
    // The larger of the two ground roles stands for the pack; the flying one is left out of the
    // comparison.
    float normal = std::max(extent(EnemyRole::IDLE), extent(EnemyRole::MOVE));
    float boss = extent(EnemyRole::BOSS);
    EXPECT_GT(normal, 0.3f);
    EXPECT_LT(normal, 1.1f);
    // A lower limit only: with a normal extent of 0.8 the boss must be over 1.2.
    EXPECT_GT(boss, 1.5f * normal);
  }
}

TEST_F(BattleArtTest, DragonFormsFireFromTheMouthInFrontOfTheBody) {
  for (int form = 0; form < DragonArt::kForms; ++form) {
    SCOPED_TRACE(form);
    SkeletonAnimation* anim = Show(DragonArt::Build(form));
    for (const char* bone : {"fire", "body2", "head", "aim"}) EXPECT_TRUE(anim->HasBone(bone)) << bone;
    EXPECT_NE(anim->FindClip("idle"), nullptr);
    EXPECT_TRUE(HasEventInside(*anim->Data(), "attack", "shoot"));
    // The shot starts at the mouth, which must be clearly ahead of the body on the right, by more
    // than 0.2 units.
    EXPECT_GT(anim->BoneWorldPosition("fire").x, anim->BoneWorldPosition("body2").x + 0.2f);
  }
  // Later forms are larger.
  EXPECT_GT(PosedBounds(*Show(DragonArt::Build(4))).w, PosedBounds(*Show(DragonArt::Build(0))).w * 1.2f);
}

TEST_F(BattleArtTest, TheDragonsShotIsNoSmallerThanAHerosArrow) {
  // What the eye sees of a shot: its solid shapes, not the faint glow.
  auto solid = [](const SpriteDef& d) {
    // Like PosedBounds, but in the sprite's own units, because a bullet has no skeleton to pose
    // it.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Shape& s : d.shapes) {
      if (s.fill.a < 0.5f) continue;
      for (Vec2 c : ShapeCorners(s)) x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
  };
  const Rect arrow = solid(BulletArt::HeroBullet(HeroName::ARCHER));
  for (int form = 0; form < DragonArt::kForms; ++form) {
    const Rect fire = solid(BulletArt::Fireball(form));
    // Width and height are checked apart, so a long thin shot cannot make up for being too flat.
    EXPECT_GE(fire.w, arrow.w) << "form " << form;
    EXPECT_GE(fire.h, arrow.h) << "form " << form;
  }
}

TEST_F(BattleArtTest, KindsThatDoNotExistAreRejected) {
  EXPECT_THROW(HeroArt::Build(HeroName::NULL_, 0), std::invalid_argument);
  EXPECT_THROW(HeroArt::Build(99, 0), std::invalid_argument);
  // Enum casts accept numbers that name no member, so the builders have to check the range
  // themselves; 0 is not a theme.
  EXPECT_THROW(EnemyArt::Build({static_cast<PackTheme>(0), EnemyRole::MOVE, 0}), std::invalid_argument);
  // The role is one past the last of the four, the nearest wrong value.
  EXPECT_THROW(EnemyArt::Build({PackTheme::ALIEN, static_cast<EnemyRole>(4), 0}), std::invalid_argument);
  // One past the last form: the forms are numbered from 0 to 4.
  EXPECT_THROW(DragonArt::Build(5), std::invalid_argument);
  EXPECT_THROW(BulletArt::Fireball(-1), std::invalid_argument);
  EXPECT_THROW(BackdropArt::Build(static_cast<PackTheme>(9)), std::invalid_argument);
}

TEST_F(BattleArtTest, StarsLightenTheOutline) {
  auto luma = [](Color c) { return c.r + c.g + c.b; };
  // The three channels are added up, and each star must raise the sum by more than 0.1, so
  // neighbouring levels can be told apart.
  for (int star = 1; star <= 5; ++star) EXPECT_GT(luma(HeroArt::OutlineForStar(star)), luma(HeroArt::OutlineForStar(star - 1)) + 0.1f);
  // Star counts above 5 get the outline of 5 instead of failing.
  EXPECT_EQ(HeroArt::OutlineForStar(9), HeroArt::OutlineForStar(5));
}

TEST_F(BattleArtTest, BackdropsFillTheBattlefieldFromSkyToGround) {
  auto* camObj = SceneObject::Create("Main Camera");
  auto* camera = camObj->AddComponent<Camera>();
  Rect field = BackdropArt::FieldRect();
  // Screen y grows downwards, so the top of the field has the smaller number, 170, and its bottom
  // 1180.
  EXPECT_NEAR(camera->WorldToScreen({0, field.y + field.h}).y, 170, 0.5f);
  EXPECT_NEAR(camera->WorldToScreen({0, field.y}).y, 1180, 0.5f);
  // Together with the next line this asks for at least 6.3 units of width, reaching 3.15 to each
  // side of the middle.
  EXPECT_LE(field.x, -3.15f);
  EXPECT_GE(field.x + field.w, 3.15f);
  for (PackTheme theme : BattleArt::kThemes) {
    SCOPED_TRACE(BattleArt::ThemeKey(theme));
    auto layers = BackdropArt::Build(theme);
    // Asserted because the layers are picked by index below: 0 is the sky and 2 the ground.
    ASSERT_EQ(layers.size(), 3u);
    auto world = [](const BackdropArt::Layer& l) {
      Rect b = SpriteBounds(l.sprite);
      // Sprite bounds are relative to the layer, so its position is added to get world bounds.
      return Rect{b.x + l.position.x, b.y + l.position.y, b.w, b.h};
    };
    Rect sky = world(layers[0]), ground = world(layers[2]);
    EXPECT_NEAR(sky.y, field.y, 1e-3f);
    EXPECT_NEAR(sky.y + sky.h, field.y + field.h, 1e-3f);
    // The ground runs on behind the skill buttons down to the DPS row.
    EXPECT_NEAR(camera->WorldToScreen({0, ground.y}).y, 1680, 0.5f);
    EXPECT_NEAR(ground.y + ground.h, BackdropArt::kHorizon, 1e-3f);
    // Strictly rising orders, so no two layers share one and the drawing order is settled.
    EXPECT_LT(layers[0].order, layers[1].order);
    EXPECT_LT(layers[1].order, layers[2].order);
    for (const auto& l : layers) EXPECT_FALSE(l.sprite.shapes.empty()) << l.sprite.name;
  }
}

TEST_F(BattleArtTest, RegisterAllNamesEverySpriteOnce) {
  BattleArt::RegisterAll();
  BattleArt::RegisterAll();  // again: nothing new
  // Collects every name the art can ask for, from the same functions that make the names, so a new
  // hero, theme or effect is covered without a change here.
  std::vector<std::string> expected{BulletArt::kEnemyDefault, EffectArt::kBarBack, EffectArt::kBarHero, EffectArt::kBarEnemy,
                                    EffectArt::kBarStar};
  for (HeroName h : HeroArt::kHeroes) expected.push_back(BulletArt::HeroBulletName(h));
  for (PackTheme t : BattleArt::kThemes) {
    expected.push_back(BulletArt::EnemyBulletName(t));
    for (const auto& l : BackdropArt::Build(t)) expected.push_back(l.sprite.name);
  }
  for (int f = 0; f < DragonArt::kForms; ++f) expected.push_back(BulletArt::FireballName(f));
  for (EffectArt::Effect e : EffectArt::kEffects) expected.push_back(EffectArt::SpriteName(e));
  // Putting the names in a set drops duplicates; equal sizes mean that no two pieces of art share
  // a name.
  EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), expected.size());
  for (const std::string& name : expected) {
    const SpriteDef* d = Sprites::Find(name);
    // Asserted because the next line reads through the pointer.
    ASSERT_NE(d, nullptr) << name;
    EXPECT_FALSE(d->shapes.empty()) << name;
  }
  // Two names are spelled out, so a change in the naming functions shows up; fireball names count
  // from 1 while forms count from 0.
  EXPECT_EQ(BulletArt::FireballName(0), "bullet_weapon1");
  EXPECT_EQ(BulletArt::HeroBulletName(HeroName::ARCHER), "bullet_archer");
}

TEST_F(BattleArtTest, BurstEffectsAreOverWithinSixTenthsAndStatusEffectsKeepGoing) {
  for (EffectArt::Effect e : EffectArt::kEffects) {
    SCOPED_TRACE(EffectArt::SpriteName(e));
    auto* o = SceneObject::Create("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnShow = false;
    EffectArt::Apply(e, *ps);
    // Compares pointers: the effect must use the registered sprite itself, not an equal one.
    EXPECT_EQ(ps->sprite, Sprites::Find(EffectArt::SpriteName(e)));
    EXPECT_EQ(ps->sortingLayer, SortingLayer::Effect);
    ps->Play();
    int peak = 0;
    float t = 0;
    // Steps by hand without engine frames, and gives up at 3 seconds, since status effects would
    // otherwise keep the loop going forever.
    for (; t < 3 && ps->IsAlive(); t += 0.02f) {
      ps->Simulate(0.02f);
      // The highest count is kept because a finished burst has no particles left to show that it
      // ever had some.
      peak = std::max(peak, ps->ParticleCount());
    }
    EXPECT_GT(peak, 0);
    bool status = e == EffectArt::Effect::StunStars || e == EffectArt::Effect::Slow || e == EffectArt::Effect::Burn ||
                  e == EffectArt::Effect::Poison;
    if (status) {
      // Still alive after the full 3 seconds, so something else has to stop it when the status
      // ends.
      EXPECT_TRUE(ps->IsAlive());
    } else if (e != EffectArt::Effect::Coin) {  // coins fly on to the gold icon
      EXPECT_FALSE(ps->IsAlive());
      // The limit is 0.6 seconds plus one step of 0.02, as the end is noticed only after a whole
      // step.
      EXPECT_LE(t, 0.62f);
    }
  }
}
