/*
 * Neutral fallbacks for the tab's links: one shared unbound set for a null pointer, and the saved
 * stage, or 0, when no positive stage comes back.
 */
#include "game/heroes/hero_tab_links.h"

#include "game/core/storage/runtime_storage.h"

const HeroTabLinks& HeroTabLinks::Of(const HeroTabLinks* links) {
  static const HeroTabLinks unbound;
  return links ? *links : unbound;
}

int HeroTabLinks::StageNow() const {
  if (stageCurrent)
    if (int stage = stageCurrent(); stage > 0) return stage;
  return RuntimeStorage::persistantLevelData() ? RuntimeStorage::persistantLevelData()->GetStage() : 0;
}
