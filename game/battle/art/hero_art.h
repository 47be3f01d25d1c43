#pragma once
// The twelve hero kinds as procedural skeletons, about 0.9 world units tall,
// standing on their root (the feet) and facing right (+x).
//
// Every hero has the fighter clips "idle", "run", "active", "active2",
// "skill" and "dead" plus "passive"; "active", "active2", "skill" and
// "passive" carry a "shoot" event at the moment the shot leaves. Bones:
// "head", "body4", "weaponPos" (the muzzle or weapon tip), "aim" (a free
// bone the aiming code may move), and for Santa "weaponPos1" (the sack) and
// for the Summoner "weapon2" (the floating soul the pet fires from).
#include <memory>

#include "engine/anim/skeleton_data.h"
#include "game/core/storage/save_enums.h"

namespace HeroArt {

inline constexpr float kHeight = 0.9f;

// star 0..5 (clamped): higher stars lift the outline from ink towards gold.
// Throws std::invalid_argument for NULL_ or a value that is no hero kind.
std::shared_ptr<const lb::SkeletonData> Build(HeroName hero, int star);
std::shared_ptr<const lb::SkeletonData> Build(int heroName, int star);

// The outline colour of a star level.
lb::Color OutlineForStar(int star);

// The flying figure of Zeus's active skill: clips "Fly" (looped) and
// "thuder" (the strike, with a "shoot" event at the bolt).
std::shared_ptr<const lb::SkeletonData> BuildZeusFigure(int star);

// The kinds in number order (NULL_ left out).
inline constexpr HeroName kHeroes[] = {HeroName::ARCHER, HeroName::ASSASSIN, HeroName::CYBORG, HeroName::GUNNER,
                                       HeroName::MAGE,   HeroName::SUMMONER, HeroName::ZEUS,   HeroName::VAMPIRE,
                                       HeroName::MONK,   HeroName::THOR,     HeroName::SANTA,  HeroName::NUN};
const char* HeroKey(HeroName hero);  // "archer", ...

}  // namespace HeroArt
