#pragma once
// What a hero reads of an equipment kind: its effect, the effect's amount
// per item level and its threshold or second value. The equipment catalogue
// (hero progression) installs the lookup when it loads; until then, and for
// a key it does not know, an item gives nothing.
#include <functional>
#include <vector>

#include "game/battle/heroes/hero_enums.h"

struct ItemEffectData {
  ItemAffect itemAffectType = ItemAffect::CRIT_CHANGE;
  std::vector<float> levelInfo;  // amount per item level 0..4
  float infoMore = 0;
  int slotIndex = 0;

  // The amount at a level, the level clamped into the table.
  float GetDataItemByLevel(int level) const;
};

class HeroItemCatalogue {
 public:
  using Lookup = std::function<const ItemEffectData*(int dataIndex)>;
  // Installed into the running engine's game session: a new game starts
  // without a catalogue.
  static void Install(Lookup lookup) { Installed() = std::move(lookup); }
  // nullptr for an unknown key or when no catalogue is installed.
  static const ItemEffectData* Find(int dataIndex) {
    const Lookup& lookup = Installed();
    return lookup ? lookup(dataIndex) : nullptr;
  }

 private:
  static Lookup& Installed();
};
