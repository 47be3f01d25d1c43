#pragma once
// The heroes' portraits for the hero screens, one per kind and star
// ("hero_icon_<kind>_<star>", star 0..5, as the hero data names them): the
// kind's colours and emblem, the star's outline. Registered once.
namespace HeroPortraits {
void RegisterAll();
}  // namespace HeroPortraits
