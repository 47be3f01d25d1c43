#pragma once
// The swarm of souls the Summoner's active skill releases ("SummonerSouls"):
// pale wisps streaming out toward the enemies, as many a second as the
// skill's level gives (set through its SetEmittionPS). It switches itself
// off after the last strike, which frees it in the template pool.
#include "engine/core/template.h"

namespace lb {
class Assets;
}

namespace SummonerSkillTemplates {
inline constexpr const char* kSouls = "SummonerSouls";
inline constexpr const char* kSoulSprite = "summoner_skill_soul";
lb::TemplatePtr Souls();
void Register(lb::Assets& assets);
}  // namespace SummonerSkillTemplates
