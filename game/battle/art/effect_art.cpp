/*
 * Draws the battle's effect sprites and health bars, and sets up the particle systems that show
 * the effects. An emitter function first makes sure the sprites are registered, so that the lookup
 * by name finds its entry, then clears what a reused system carried over, and last writes the
 * effect's own numbers. A hero's hit starts from the plain hit spark and changes only what differs
 * for that kind. The bars and the snail are registered here too, but no emitter in this code draws
 * them.
 */
#include "game/battle/art/effect_art.h"

#include <stdexcept>

#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace EffectArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
using lb::ParticleSystem;

const Ink kInk{P::Ink, 0.06f};  // sprites here are one unit across and drawn small

// Makes the fill of a health bar: a shaded body with a lighter streak along its upper half. It
// leaves 0.01 free at each end and 0.02 above and below, the same inset as the trough in the bar's
// backing, so at equal size the fill covers the trough exactly.
lb::SpriteDef Bar(const char* name, Color fill, Color dark) {
  // One unit long, 0.2 high; the ends keep their rounding when stretched.
  lb::SpriteDef d = Sprite(name, {1, 0.2f},
                           {Graded(Box({0, 0}, {0.98f, 0.16f}, fill, 0.07f, Ink::None()), dark),
                            Box({0, 0.035f}, {0.9f, 0.035f}, Lighter(fill, 0.35f), 0.017f, Ink::None())});
  // Measured from the sprite's edge, the rounding ends at 0.01 + 0.07 = 0.08. A border of 0.09
  // holds all of it, so only the straight middle stretches.
  d.border = 0.09f;
  return d;
}

// The first definition of a name stays and a later one is dropped. That lets the emitter functions
// call RegisterAll each time without replacing anything.
void Register(lb::SpriteDef d) {
  if (!lb::Sprites::Has(d.name)) lb::Sprites::Register(std::move(d));
}

// A one-shot emitter in the Effect layer drawing `sprite`, every other
// setting at its neutral value.
void Reset(ParticleSystem& ps, const char* sprite) {
  // The lookup is by name, so the sprite has to be registered before Reset runs; the callers see
  // to that with RegisterAll.
  ps.sprite = lb::Sprites::Find(sprite);
  ps.sortingLayer = lb::SortingLayer::Effect;
  ps.worldSpace = true;
  ps.loop = false;
  ps.rateOverTime = 0;
  ps.bursts.clear();
  ps.sizeOverLifetime.clear();
  ps.colorOverLifetime.clear();
  ps.gravityModifier = 0;
  ps.drag = 0;
  ps.startRotation = 0;
  ps.angularVelocity = 0;
  ps.startColor = Color::White();
  ps.randomBetweenColors = false;
  // Only the switch is reset. Bounce and dampen keep their old values, and the effects that turn
  // collision on set both again.
  ps.collision.enabled = false;
  ps.radius = 0;
  // Duration, shape, cone angle, lifetime, speed and size are not covered here. An effect has to
  // set those it relies on, or a reused system goes on with the previous effect's values.
  ps.arc = 360;
}

// A green crystal, long and six-sided, with a light facet and a glint.
lb::SpriteDef CrystalShardSprite() {
  // Body, shade, outline and facet all derive from one palette green, so changing that colour
  // changes them together.
  const Color dark = Darker(P::Crystal, 0.3f);
  return Sprite(kCrystalShard, {0.6f, 1},
                {Graded(Poly({0, 0}, {{0, 0.5f}, {0.26f, 0.2f}, {0.26f, -0.2f}, {0, -0.5f}, {-0.26f, -0.2f}, {-0.26f, 0.2f}},
                             P::Crystal, {Darker(P::Crystal, 0.6f), 0.06f}),
                        dark),
                 Poly({0, 0}, {{0, 0.42f}, {0.09f, 0.17f}, {0.09f, -0.17f}, {0, -0.42f}, {-0.08f, -0.17f}, {-0.08f, 0.17f}},
                      Lighter(P::Crystal, 0.5f), Ink::None()),
                 Oval({-0.13f, 0.16f}, {0.07f, 0.16f}, P::White, Ink::None())});
}

// A golden ring with a soft light inside.
lb::SpriteDef PrestigeHaloSprite() {
  return Sprite(kPrestigeHalo, {1, 1},
                {Oval({0, 0}, {0.86f, 0.86f}, P::GoldLight.WithAlpha(0.2f), Ink::None()),
                 RingShape({0, 0}, {0.94f, 0.94f}, 0.07f, P::Gold, Ink::None()),
                 RingShape({0, 0}, {0.7f, 0.7f}, 0.04f, P::GoldLight.WithAlpha(0.8f), Ink::None())});
}

lb::SpriteDef PrestigeSparkSprite() {
  return Sprite(kPrestigeSpark, {1, 1},
                {StarShape({0, 0}, 1.0f, 4, 0.3f, P::Gold, Ink::None()), Oval({0, 0}, {0.3f, 0.3f}, P::White, Ink::None())});
}

// A snail with an ice-blue shell: the slow status at a glance.
lb::SpriteDef SlowSnailSprite() {
  // The eye stalks come first so that the head covers their lower ends, and the shell comes after
  // the foot so that it sits on top of it.
  const Color body = P::Puff;
  const Ink ink{P::Ink, 0.05f};
  return Sprite(kSlowSnail, {1, 0.8f},
                {Stroke({{0.3f, -0.1f}, {0.27f, 0.22f}}, 0.05f, P::Ink, Ink::None()),
                 Stroke({{0.38f, -0.1f}, {0.45f, 0.22f}}, 0.05f, P::Ink, Ink::None()),
                 Oval({0.27f, 0.24f}, {0.1f, 0.1f}, P::Ink, Ink::None()),
                 Oval({0.45f, 0.24f}, {0.1f, 0.1f}, P::Ink, Ink::None()),
                 Pill({-0.02f, -0.27f}, {0.94f, 0.2f}, body, ink),
                 Oval({0.36f, -0.14f}, {0.24f, 0.3f}, body, ink),
                 Graded(Oval({-0.08f, 0.02f}, {0.6f, 0.58f}, P::Ice, ink), P::IceDark),
                 RingShape({-0.06f, 0.02f}, {0.34f, 0.32f}, 0.07f, P::IceDark, Ink::None()),
                 Oval({-0.05f, 0.02f}, {0.1f, 0.1f}, P::IceDark, Ink::None()),
                 Oval({-0.22f, 0.16f}, {0.08f, 0.12f}, P::White, Ink::None())});
}

}  // namespace

// These names tie EffectSprite, which defines the sprites, to Apply, which looks them up. Two
// effects must not share one, or Register would drop the second sprite.
const char* SpriteName(Effect effect) {
  switch (effect) {
    case Effect::HitSpark: return "fx_spark";
    case Effect::DeathPuff: return "fx_puff";
    case Effect::Coin: return "fx_coin";
    case Effect::LevelUp: return "fx_level_up";
    case Effect::StunStars: return "fx_stun_star";
    case Effect::Slow: return "fx_ice";
    case Effect::Burn: return "fx_flame";
    case Effect::Poison: return "fx_bubble";
  }
  // A value outside the enum falls back to the spark, where HeroHitName throws for a kind it
  // doesn't know.
  return "fx_spark";
}

// The switch only fills the shape list, back to front in a square one unit wide; the return at the
// end adds the name. A new effect needs a case here, in SpriteName and in Apply.
lb::SpriteDef EffectSprite(Effect effect) {
  std::vector<Shape> s;
  switch (effect) {
    case Effect::HitSpark:
      s = {StarShape({0, 0}, 1.0f, 4, 0.28f, P::Spark, Ink::None()), Oval({0, 0}, {0.35f, 0.35f}, P::White, Ink::None())};
      break;
    case Effect::DeathPuff:
      s = {Oval({0, 0}, {0.92f, 0.92f}, P::Puff, {P::PuffShade, 0.05f}), Oval({-0.15f, 0.15f}, {0.35f, 0.3f}, P::White, Ink::None())};
      break;
    case Effect::Coin:
      // The gold face sits 0.03 above the centre of the dark disc, so the rim looks thicker at the
      // bottom, 0.45 - 0.36 = 0.09, than at the top, 0.45 - 0.42 = 0.03.
      s = {Oval({0, 0}, {0.9f, 0.9f}, P::GoldDark, kInk), Graded(Oval({0, 0.03f}, {0.78f, 0.78f}, P::Gold, Ink::None()), P::CoinShade),
           RingShape({0, 0.03f}, {0.56f, 0.56f}, 0.07f, P::GoldLight, Ink::None()), Box({0, 0.03f}, {0.12f, 0.3f}, P::GoldLight, 0.05f, Ink::None())};
      break;
    case Effect::LevelUp:
      s = {Poly({0, 0}, {{0, 0.48f}, {0.42f, 0.04f}, {0.17f, 0.04f}, {0.17f, -0.46f}, {-0.17f, -0.46f}, {-0.17f, 0.04f}, {-0.42f, 0.04f}},
                P::LevelUp, kInk),
           Poly({0, 0}, {{0, 0.36f}, {0.24f, 0.1f}, {0.08f, 0.1f}, {0.08f, -0.36f}, {-0.02f, -0.36f}, {-0.02f, 0.1f}}, Lighter(P::LevelUp, 0.5f), Ink::None())};
      break;
    case Effect::StunStars:
      s = {StarShape({0, 0}, 0.95f, 5, 0.45f, P::FlameCore, kInk), StarShape({0, 0.03f}, 0.45f, 5, 0.45f, P::StarShine, Ink::None())};
      break;
    case Effect::Slow:
      s = {Poly({0, 0}, {{0, 0.5f}, {0.22f, 0.1f}, {0.14f, -0.5f}, {-0.14f, -0.5f}, {-0.22f, 0.1f}}, P::Ice, {P::IceDark, 0.06f}),
           Poly({0, 0}, {{0, 0.36f}, {0.08f, 0.08f}, {0.0f, -0.3f}, {-0.06f, 0.08f}}, P::White, Ink::None())};
      break;
    case Effect::Burn:
      s = {Poly({0, 0}, {{0, 0.5f}, {0.2f, 0.15f}, {0.34f, -0.18f}, {0.22f, -0.44f}, {-0.22f, -0.44f}, {-0.34f, -0.18f}, {-0.16f, 0.2f}},
                P::Flame, {P::FlameDark, 0.06f}),
           Poly({0, 0}, {{0.02f, 0.14f}, {0.16f, -0.16f}, {0.1f, -0.36f}, {-0.1f, -0.36f}, {-0.16f, -0.16f}}, P::FlameCore, Ink::None())};
      break;
    case Effect::Poison:
      s = {Oval({0, 0}, {0.9f, 0.9f}, P::Poison.WithAlpha(0.8f), {Darker(P::Poison, 0.4f), 0.06f}),
           Oval({-0.18f, 0.18f}, {0.25f, 0.2f}, P::White, Ink::None())};
      break;
  }
  return Sprite(SpriteName(effect), {1, 1}, std::move(s));
}

// Overwrites the system's settings with those of one effect. The hit, death, coin and level-up
// effects fire bursts and end; the four status effects loop until the caller stops the system.
void Apply(Effect effect, ParticleSystem& ps) {
  RegisterAll();
  Reset(ps, SpriteName(effect));
  // White at zero alpha, so particles fade out in their own colours instead of shifting towards
  // another one.
  const Color fade = Color::White().WithAlpha(0);
  switch (effect) {
    case Effect::HitSpark:
      // The longest-lived spark lasts 0.3 s, the same as the system, so the burst is over when the
      // duration ends. Without the drag a spark could fly 3 * 0.3 = 0.9 units.
      ps.duration = 0.3f;
      ps.bursts = {{0, 7}};
      ps.shape = lb::EmitShape::Circle;
      ps.startLifetime = {0.15f, 0.3f};
      ps.startSpeed = {1.5f, 3.0f};
      ps.startSize = {0.1f, 0.2f};
      ps.startRotation = {0, 90};
      ps.drag = 0.9f;
      ps.sizeOverLifetime = {{0, 1.2f}, {1, 0.2f}};
      ps.colorOverLifetime = {{0, Color::White()}, {0.6f, Color::White()}, {1, fade}};
      break;
    case Effect::DeathPuff:
      ps.duration = 0.5f;
      ps.bursts = {{0, 10}};
      ps.shape = lb::EmitShape::Circle;
      ps.radius = 0.12f;
      ps.startLifetime = {0.35f, 0.5f};
      ps.startSpeed = {0.6f, 1.3f};
      ps.startSize = {0.22f, 0.34f};
      ps.drag = 0.95f;
      // The puffs more than double, from 0.6 to 1.3 of their start size, while they fade, so they
      // seem to thin out.
      ps.sizeOverLifetime = {{0, 0.6f}, {0.4f, 1.1f}, {1, 1.3f}};
      ps.colorOverLifetime = {{0, Color::White()}, {0.5f, Color::White().WithAlpha(0.85f)}, {1, fade}};
      break;
    case Effect::Coin:
      ps.duration = 0.6f;
      ps.bursts = {{0, 5}};
      ps.shape = lb::EmitShape::Cone;
      ps.coneAngle = 35;
      ps.startLifetime = {0.9f, 1.2f};
      ps.startSpeed = {2.2f, 3.4f};
      ps.startSize = {0.16f, 0.2f};
      ps.gravityModifier = 0.9f;
      // Coins bounce where they land. They live up to 1.2 s, twice the system's duration, so they
      // are still moving after the emission has ended.
      ps.collision.enabled = true;
      ps.collision.bounce = 0.4f;
      ps.collision.dampen = 0.3f;
      ps.colorOverLifetime = {{0, Color::White()}, {0.85f, Color::White()}, {1, fade}};
      break;
    case Effect::LevelUp:
      ps.duration = 0.55f;
      // Two rows of three arrows, 0.12 s apart. The narrow cone keeps them nearly parallel, and
      // the radius spreads them sideways.
      ps.bursts = {{0, 3}, {0.12f, 3}};
      ps.shape = lb::EmitShape::Cone;
      ps.coneAngle = 5;
      ps.radius = 0.25f;
      ps.startLifetime = {0.35f, 0.45f};
      ps.startSpeed = {1.4f, 2.0f};
      ps.startSize = {0.14f, 0.2f};
      ps.sizeOverLifetime = {{0, 0.6f}, {0.3f, 1.1f}, {1, 0.9f}};
      ps.colorOverLifetime = {{0, Color::White()}, {0.7f, Color::White()}, {1, fade}};
      break;
    case Effect::StunStars:
      ps.loop = true;
      ps.duration = 1;
      // Five a second, each living 0.5 to 0.6 s, keeps about three stars in view.
      ps.rateOverTime = 5;
      ps.shape = lb::EmitShape::Circle;
      ps.radius = 0.16f;
      ps.startLifetime = {0.5f, 0.6f};
      ps.startSpeed = {0.25f, 0.4f};
      ps.startSize = {0.09f, 0.12f};
      ps.angularVelocity = {-200, 200};
      // Looping particles appear one at a time, so they fade in over the first fifth of their life
      // instead of popping up.
      ps.colorOverLifetime = {{0, fade}, {0.2f, Color::White()}, {0.8f, Color::White()}, {1, fade}};
      break;
    case Effect::Slow:
      ps.loop = true;
      ps.duration = 1;
      ps.rateOverTime = 8;
      ps.shape = lb::EmitShape::Circle;
      ps.radius = 0.22f;
      ps.startLifetime = {0.45f, 0.6f};
      ps.startSpeed = {0.1f, 0.2f};
      ps.startSize = {0.07f, 0.11f};
      // A slight pull downwards lets the ice sink slowly.
      ps.gravityModifier = 0.08f;
      ps.startRotation = {-20, 20};
      ps.colorOverLifetime = {{0, fade}, {0.2f, Color::White()}, {1, fade}};
      break;
    case Effect::Burn:
      ps.loop = true;
      ps.duration = 1;
      // With lifetimes of 0.3 to 0.45 s this keeps four to six flames alive, the highest rate of
      // the status effects.
      ps.rateOverTime = 14;
      ps.shape = lb::EmitShape::Cone;
      ps.coneAngle = 12;
      ps.radius = 0.16f;
      ps.startLifetime = {0.3f, 0.45f};
      ps.startSpeed = {0.5f, 0.9f};
      ps.startSize = {0.1f, 0.16f};
      // Flames swell until 30% of their life and then shrink to a fifth, so they taper off instead
      // of vanishing at full size.
      ps.sizeOverLifetime = {{0, 0.7f}, {0.3f, 1.1f}, {1, 0.2f}};
      ps.colorOverLifetime = {{0, Color::White()}, {0.7f, Color::White()}, {1, fade}};
      break;
    case Effect::Poison:
      ps.loop = true;
      ps.duration = 1;
      // Gives roughly three or four bubbles at a time: 7 * 0.4 = 2.8 up to 7 * 0.6 = 4.2.
      ps.rateOverTime = 7;
      ps.shape = lb::EmitShape::Cone;
      ps.coneAngle = 15;
      ps.radius = 0.18f;
      ps.startLifetime = {0.4f, 0.6f};
      ps.startSpeed = {0.3f, 0.6f};
      ps.startSize = {0.05f, 0.1f};
      ps.colorOverLifetime = {{0, Color::White()}, {0.8f, Color::White()}, {1, fade}};
      break;
  }
}

// Rains about 10 + 36 * 1.2 = 53 crystals. The last ones start at 1.2 s and live up to 2.8 s, so
// the shower needs about 4 s before it has fully gone.
void ApplyCrystalShower(ParticleSystem& ps) {
  RegisterAll();
  Reset(ps, kCrystalShard);
  const Color fade = Color::White().WithAlpha(0);
  ps.duration = 1.2f;
  ps.bursts = {{0, 10}};
  ps.rateOverTime = 36;
  ps.shape = lb::EmitShape::Cone;
  ps.coneAngle = 12;
  // The radius is half the shower's width, so the crystals spread to both sides of the emitter's
  // position.
  ps.radius = kCrystalShowerHalfWidth;
  // Landing takes about 1.4 s from the top of the field; the rest is
  // bouncing and settling before the fade.
  ps.startLifetime = {2.4f, 2.8f};
  ps.startSpeed = {0.4f, 1.4f};
  ps.startSize = {0.16f, 0.26f};
  ps.startRotation = {-30, 30};
  ps.angularVelocity = {-160, 160};
  // Gravity and start speed set the length of the fall, and the lifetime is chosen to outlast it.
  // After a change here, make sure the crystals still land before they fade.
  ps.gravityModifier = 0.45f;
  ps.collision.enabled = true;
  ps.collision.bounce = 0.35f;
  ps.collision.dampen = 0.3f;
  // The fade-out begins at 85% of the life, 2.04 s at the earliest, well after the landing. The
  // fade-in takes only about 0.1 s.
  ps.colorOverLifetime = {{0, fade}, {0.04f, Color::White()}, {0.85f, Color::White()}, {1, fade}};
}

void ApplyPrestigeHalo(ParticleSystem& ps) {
  RegisterAll();
  Reset(ps, kPrestigeHalo);
  const Color fade = Color::White().WithAlpha(0);
  ps.duration = 0.5f;
  ps.bursts = {{0, 1}};
  // A point shape and zero speed keep the one ring centred on the emitter.
  ps.shape = lb::EmitShape::Point;
  ps.startLifetime = 0.5f;
  ps.startSpeed = 0;
  ps.startSize = 0.95f;
  // The ring opens from 0.95 * 0.3 = 0.29 to 0.95 within 0.2 s, then drifts on to 1.14 while it
  // fades during the second half of its life.
  ps.sizeOverLifetime = {{0, 0.3f}, {0.4f, 1.0f}, {1, 1.2f}};
  ps.colorOverLifetime = {{0, Color::White()}, {0.5f, Color::White()}, {1, fade}};
}

void ApplyPrestigeSparkles(ParticleSystem& ps) {
  RegisterAll();
  Reset(ps, kPrestigeSpark);
  const Color fade = Color::White().WithAlpha(0);
  ps.duration = 0.5f;
  // Fourteen sparks in two waves. One from the second wave can last until 0.12 + 0.45 = 0.57 s, a
  // little past the system's duration.
  ps.bursts = {{0, 8}, {0.12f, 6}};
  ps.shape = lb::EmitShape::Cone;
  ps.coneAngle = 30;
  ps.radius = 0.35f;
  ps.startLifetime = {0.3f, 0.45f};
  ps.startSpeed = {0.9f, 1.8f};
  ps.startSize = {0.08f, 0.14f};
  ps.drag = 0.8f;
  ps.angularVelocity = {-200, 200};
  ps.sizeOverLifetime = {{0, 0.4f}, {0.3f, 1.1f}, {1, 0.3f}};
  ps.colorOverLifetime = {{0, Color::White()}, {0.7f, Color::White()}, {1, fade}};
}

// Ask this before ApplyHeroHit, which throws for kinds without their own hit. A kind listed in
// kHeroHits needs a case in both HeroHitName and HeroHitSprite; without one RegisterAll would
// throw, and with it the emitter functions that call it.
bool HasHeroHit(HeroName kind) {
  for (HeroName k : kHeroHits)
    if (k == kind) return true;
  return false;
}

std::string HeroHitName(HeroName kind) {
  switch (kind) {
    case HeroName::GUNNER: return "fx_hit_gunner";
    case HeroName::MAGE: return "fx_hit_mage";
    case HeroName::ASSASSIN: return "fx_hit_assassin";
    case HeroName::CYBORG: return "fx_hit_cyborg";
    case HeroName::SUMMONER: return "fx_hit_summoner";
    default: break;
  }
  throw std::invalid_argument("no own hit for hero kind " + std::to_string(static_cast<int>(kind)));
}

lb::SpriteDef HeroHitSprite(HeroName kind) {
  std::vector<Shape> s;
  switch (kind) {
    case HeroName::GUNNER:  // a hot six-point muzzle spark
      s = {StarShape({0, 0}, 1.0f, 6, 0.32f, P::Flame, Ink::None()), StarShape({0, 0}, 0.55f, 6, 0.4f, P::FlameCore, Ink::None()),
           Oval({0, 0}, {0.22f, 0.22f}, P::White, Ink::None())};
      break;
    case HeroName::MAGE:  // an arcane ring with a bright core
      s = {RingShape({0, 0}, {0.9f, 0.9f}, 0.14f, P::ArcaneOrb, Ink::None()),
           Oval({0, 0}, {0.4f, 0.4f}, P::ArcaneGlow.WithAlpha(0.6f), Ink::None()),
           StarShape({0, 0}, 0.36f, 4, 0.3f, P::White, Ink::None())};
      break;
    case HeroName::ASSASSIN:  // a thin violet slash
      // The slash lies flat along x, one unit long and 0.14 high; the emitter's start rotation
      // gives it its slant.
      s = {Poly({0, 0}, {{-0.5f, 0}, {0, 0.07f}, {0.5f, 0}, {0, -0.07f}}, P::SlashViolet, Ink::None()),
           Poly({0, 0}, {{-0.36f, 0}, {0, 0.025f}, {0.36f, 0}, {0, -0.025f}}, P::White, Ink::None())};
      break;
    case HeroName::CYBORG:  // a cyan pixel shard
      s = {Box({0, 0}, {0.8f, 0.8f}, P::CyborgAccent, 0.08f, Ink::None()),
           Box({-0.12f, 0.12f}, {0.32f, 0.32f}, P::White, 0.04f, Ink::None())};
      break;
    case HeroName::SUMMONER:  // a little soul rising away
      s = {Poly({0, 0}, {{-0.3f, 0.05f}, {0.3f, 0.05f}, {0.12f, -0.3f}, {0.0f, -0.5f}, {-0.12f, -0.3f}}, P::SoulWisp.WithAlpha(0.7f),
                Ink::None()),
           Oval({0, 0.12f}, {0.62f, 0.62f}, P::SoulFace, Ink::None()),
           Oval({-0.12f, 0.16f}, {0.1f, 0.16f}, P::SummonerDark, Ink::None()),
           Oval({0.12f, 0.16f}, {0.1f, 0.16f}, P::SummonerDark, Ink::None())};
      break;
    default: throw std::invalid_argument("no own hit for hero kind " + std::to_string(static_cast<int>(kind)));
  }
  return Sprite(HeroHitName(kind), {1, 1}, std::move(s));
}

void ApplyHeroHit(HeroName kind, ParticleSystem& ps) {
  // The spark burst's settings, then each kind's own motion on top.
  Apply(Effect::HitSpark, ps);
  // Throws for a kind without its own hit. By then ps already holds the plain spark's settings.
  Register(HeroHitSprite(kind));
  ps.sprite = lb::Sprites::Find(HeroHitName(kind));
  // Duration, circle shape, lifetime and fade stay as the spark set them for all kinds. Drag,
  // rotation and size curve stay too, unless a case replaces them.
  switch (kind) {
    case HeroName::GUNNER:
      ps.bursts = {{0, 6}};
      ps.startSpeed = {1.8f, 3.2f};
      ps.startSize = {0.12f, 0.22f};
      break;
    case HeroName::MAGE:
      ps.bursts = {{0, 3}};
      ps.startSpeed = {0.1f, 0.4f};
      ps.startSize = {0.2f, 0.3f};
      // The rings hardly move but grow from half to 1.6 times their start size, so a 0.2 ring
      // widens from 0.1 to 0.32 and reads as a pulse, not a spray.
      ps.sizeOverLifetime = {{0, 0.5f}, {1, 1.6f}};
      break;
    case HeroName::ASSASSIN:
      ps.bursts = {{0, 3}};
      ps.startSpeed = {0.2f, 0.5f};
      ps.startSize = {0.35f, 0.45f};
      ps.startRotation = {-60, 60};
      ps.sizeOverLifetime = {{0, 0.6f}, {0.3f, 1.1f}, {1, 0.9f}};
      break;
    case HeroName::CYBORG:
      ps.bursts = {{0, 8}};
      ps.startSpeed = {1.2f, 2.6f};
      ps.startSize = {0.05f, 0.09f};
      // In a life of at most 0.3 s a shard turns no further than 108 degrees.
      ps.angularVelocity = {-360, 360};
      break;
    case HeroName::SUMMONER:
      ps.bursts = {{0, 4}};
      ps.startSpeed = {0.4f, 0.8f};
      ps.startSize = {0.1f, 0.16f};
      // The soul has a face with its tail below, so the spark's random rotation of 0 to 90 degrees
      // has to go, or it would lie on its side.
      ps.startRotation = 0;
      // Negative gravity lifts the souls upwards.
      ps.gravityModifier = -0.4f;
      ps.drag = 0.5f;
      break;
    // Not reached, since HeroHitSprite has already thrown for the other kinds.
    default: break;
  }
}

// Builds the definitions on each call and leaves it to Register to drop the names already known.
// It has to run before a sprite of this namespace is looked up by name; the emitter functions do
// that themselves.
void RegisterAll() {
  for (Effect e : kEffects) Register(EffectSprite(e));
  for (HeroName k : kHeroHits) Register(HeroHitSprite(k));
  Register(CrystalShardSprite());
  Register(PrestigeHaloSprite());
  Register(PrestigeSparkSprite());
  Register(SlowSnailSprite());
  lb::SpriteDef back = Sprite(kBarBack, {1, 0.2f}, {Box({0, 0}, {1, 0.2f}, P::BarBack, 0.09f, Ink::None()),
                                                       Box({0, 0}, {0.98f, 0.16f}, P::BarTrough, 0.07f, Ink::None())});
  // Here the rim fills the sprite right to its edge with a rounding of 0.09, so the border has to
  // be slightly wider than that.
  back.border = 0.1f;
  Register(std::move(back));
  Register(Bar(kBarHero, P::BarHero, P::BarHeroDark));
  Register(Bar(kBarEnemy, P::BarEnemy, P::BarEnemyDark));
  Register(Sprite(kBarStar, {1, 1}, {StarShape({0, 0}, 0.96f, 5, 0.48f, P::Gold, kInk), StarShape({0, 0.04f}, 0.4f, 5, 0.48f, P::GoldLight, Ink::None())}));
}

}  // namespace EffectArt
