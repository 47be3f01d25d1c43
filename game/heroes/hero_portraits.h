#pragma once
// The heroes' portraits for the hero screens, one per kind and star
// ("hero_icon_<kind>_<star>", star 0..5, as the hero data names them): the
// kind's colours and emblem, the star's outline. Registered once.
#include "engine/core/math.h"
#include "game/core/storage/save_enums.h"

namespace HeroPortraits {
void RegisterAll();
// The kind's main colour (what its fighter wears); the panel's border
// colour for anything that is no hero kind.
lb::Color MainColour(HeroName kind);
}  // namespace HeroPortraits
