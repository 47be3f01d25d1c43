#pragma once
// The chest opening's figures: the three chests as skeletons and the
// sprites around them (the light, its halo and stars, the card frames).
//
// A chest is about one unit wide, centred on its root. Clips: "appear" (it
// drops in and bounces), "idle" (a looped wobble with a rattling lid),
// "open" (the lid flies up and the light comes out), "idle_open" and
// "idle_close" (open, the light pulsing, the second calmer).
#include <memory>

#include "engine/anim/skeleton_data.h"

namespace ChestArt {

// 0 common (wood), 1 rare (iron), 2 epic (gold).
std::shared_ptr<const lb::SkeletonData> Chest(int index);

inline constexpr const char* kLight = "chest/light";
inline constexpr const char* kHalo = "chest/halo";
inline constexpr const char* kStar = "chest/star";
inline constexpr const char* kSparkle = "chest/sparkle";
inline constexpr const char* kFrameItem = "chest/frame_item";
inline constexpr const char* kFrameHero = "chest/frame_hero";

// Registers the sprites above once.
void RegisterSprites();

}  // namespace ChestArt
