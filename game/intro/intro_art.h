#pragma once
// The intro's own figures in the battle's flat style: the boss that wipes
// out the heroes, the egg of the egg screen, the heroes' projectiles and the
// prompts' sprites.
//
// Boss (about 2.3 world units tall, facing left towards the heroes, root at
// the feet): clips "null" (the rest pose), "idle" (looped breathing),
// "laugh" and "attack" (the club raised and slammed down at kAttackHit).
// Egg (about 1.2 units tall, centred on its root): clips "idle" (a slow
// wobble), "idle_fly" (hovering, cracked open, glowing), "crack" (shaking
// while the cracks run), "down" (the drop onto the screen with its bounce)
// and "null" (hidden).
#include <memory>

#include "engine/anim/skeleton_data.h"
#include "game/core/storage/save_enums.h"

namespace IntroArt {

// Seconds into "attack" when the club lands: the boss script's attack
// strikes then.
inline constexpr float kAttackHit = 2.6f;
inline constexpr float kAttackLength = 3.1f;
inline constexpr float kLaughLength = 1.6f;
inline constexpr float kEggDownLength = 1.0667f;
inline constexpr float kEggCrackLength = 1.5f;
inline constexpr float kEggIdleFlyLength = 1.2f;
// Hit box of the boss on its root (size, offset).
inline constexpr lb::Vec2 kBossHitBox{1.3f, 2.2f};
inline constexpr lb::Vec2 kBossHitBoxOffset{0, 1.1f};

std::shared_ptr<const lb::SkeletonData> Boss();
std::shared_ptr<const lb::SkeletonData> Egg();

// Sprite names.
inline constexpr const char* kTapRing = "intro/tap_ring";
inline constexpr const char* kTapHand = "intro/tap_hand";
inline constexpr const char* kEggGlow = "intro/egg_glow";
inline constexpr const char* kEggSparkle = "intro/egg_sparkle";
// The intro projectile look of a hero kind ("bullet/arrow0" for the Archer).
const char* BulletSprite(HeroName hero);

// Registers the sprites above once.
void RegisterSprites();

}  // namespace IntroArt
