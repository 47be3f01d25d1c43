/*
 * Rolls a payload's chance and removes payloads by kind from a shot's list.
 */
#include "game/battle/effects/effect_attach.h"

#include <algorithm>

#include "game/core/balance/math_extensions.h"

bool EffectAttachOnBullet::CalculateProbability() const { return MathExtensions::RandomProbability(_probability); }

const EffectSend EffectSend::NULL_{EffectSend::NullTag{}};

// Copies share the list, so the payload disappears from every EffectSend holding it.
void EffectSend::RemoveAEffect(EffectAttach eff) {
  if (!effAttachList) return;
  auto it = std::find_if(effAttachList->begin(), effAttachList->end(),
                         [eff](const EffectAttachOnBullet& p) { return p._eff == eff; });
  if (it != effAttachList->end()) effAttachList->erase(it);
}
