#pragma once
// Battle effects: particle presets (short bursts and status loops) with
// their sprites, and the health-bar sprites.
#include <string>

#include "engine/core/shape.h"
#include "engine/render/particle_system.h"
#include "game/core/storage/save_enums.h"

namespace EffectArt {

enum class Effect {
  HitSpark,    // a projectile's hit: a quick star burst
  DeathPuff,   // an enemy's death: a ring of smoke puffs
  Coin,        // gold coins arcing out of a dead enemy (they fall; set a floor plane)
  LevelUp,     // green arrows rising around a hero
  StunStars,   // stars circling over a head (loops)
  Slow,        // icy shards drifting down (loops)
  Burn,        // flames licking upwards (loops)
  Poison,      // green bubbles rising (loops)
};
inline constexpr Effect kEffects[] = {Effect::HitSpark, Effect::DeathPuff, Effect::Coin,  Effect::LevelUp,
                                      Effect::StunStars, Effect::Slow,     Effect::Burn,  Effect::Poison};

// Sprite names: "fx_spark", "fx_puff", "fx_coin", "fx_level_up", "fx_stun_star",
// "fx_ice", "fx_flame", "fx_bubble".
const char* SpriteName(Effect effect);
lb::SpriteDef EffectSprite(Effect effect);

// Sets the emitter up for the effect (registering the sprites if needed).
// The one-shot bursts last under 0.6 s; the status effects loop until
// stopped. Drawn in the Effect sorting layer.
void Apply(Effect effect, lb::ParticleSystem& system);

// The hit of a hero kind's own shot, for the kinds that have one (the
// Gunner's muzzle sparks, the Mage's arcane rings, the Assassin's slashes,
// the Cyborg's pixel shards, the Summoner's rising souls); the other kinds'
// shots burst with the shared explosion. Sprites "fx_hit_<kind>".
bool HasHeroHit(HeroName kind);
std::string HeroHitName(HeroName kind);
lb::SpriteDef HeroHitSprite(HeroName kind);  // throws std::invalid_argument for a kind without one
// A one-shot burst (under 0.6 s) of the kind's hit sprite, registering it.
void ApplyHeroHit(HeroName kind, lb::ParticleSystem& system);
inline constexpr HeroName kHeroHits[] = {HeroName::GUNNER, HeroName::MAGE, HeroName::ASSASSIN, HeroName::CYBORG,
                                         HeroName::SUMMONER};

// The shared effects of the whole battle (one copy each, not pooled bursts):
//   the prestige's crystal shower: green crystals falling over the field,
//     bouncing on the floor plane (collision on; the caller lays the plane)
//     and fading, all gone within about 4 s; emitted downwards along the
//     object's width, so place it over the field turned by 180 degrees;
//   a hero's prestige glow: a golden halo that swells and fades, with
//     sparkles rising around the hero, both under 0.6 s;
//   the slow icon: a small ice-blue snail, one unit across.
inline constexpr const char* kCrystalShard = "fx_crystal_shard";
inline constexpr const char* kPrestigeHalo = "fx_prestige_halo";
inline constexpr const char* kPrestigeSpark = "fx_prestige_spark";
inline constexpr const char* kSlowSnail = "fx_slow_snail";
// Half the width of the shower's emitting line, in world units.
inline constexpr float kCrystalShowerHalfWidth = 2.7f;
void ApplyCrystalShower(lb::ParticleSystem& system);
void ApplyPrestigeHalo(lb::ParticleSystem& system);
void ApplyPrestigeSparkles(lb::ParticleSystem& system);

// Health bars, nine-sliced so they stretch to any width: the dark back
// with its outline, and the fills (draw them with a horizontal fill
// amount). "hp_star" is one star of the crown a starred hero wears above
// its bar.
inline constexpr const char* kBarBack = "hp_bar_back";
inline constexpr const char* kBarHero = "hp_bar_hero";
inline constexpr const char* kBarEnemy = "hp_bar_enemy";
inline constexpr const char* kBarStar = "hp_star";

void RegisterAll();

}  // namespace EffectArt
