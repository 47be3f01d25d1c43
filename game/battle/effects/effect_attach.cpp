#include "game/battle/effects/effect_attach.h"

#include <algorithm>

#include "game/core/balance/math_extensions.h"

std::string_view ToString(EffectAttach eff) {
  switch (eff) {
    case EffectAttach::NULL_: return "NULL";
    case EffectAttach::BURN: return "BURN";
    case EffectAttach::POISONED: return "POISONED";
    case EffectAttach::LIGHTING_SHOCK: return "LIGHTING_SHOCK";
    case EffectAttach::SLOW: return "SLOW";
    case EffectAttach::FREEZE: return "FREEZE";
    case EffectAttach::STUN: return "STUN";
    case EffectAttach::ADD_DAMAGE_BY_HEALTH: return "ADD_DAMAGE_BY_HEALTH";
  }
  return "";
}

bool EffectAttachOnBullet::CalculateProbability() const { return MathExtensions::RandomProbability(_probability); }

const EffectSend EffectSend::NULL_{EffectSend::NullTag{}};

void EffectSend::RemoveAEffect(EffectAttach eff) {
  if (!effAttachList) return;
  auto it = std::find_if(effAttachList->begin(), effAttachList->end(),
                         [eff](const EffectAttachOnBullet& p) { return p._eff == eff; });
  if (it != effAttachList->end()) effAttachList->erase(it);
}
