#pragma once
// The starter pack's numbers as the offer popup and the shop's Pack page
// show them ("shop/starter_pack.json"). They are meant to match what the
// purchase grants (2 auto-tap, 2 gold-bag and 2 speed-up units, 500 gems,
// 8 energies); the grant itself does not read them.
#include <memory>

#include "engine/assets/data_node.h"

namespace lb {
class Assets;
}

struct StarterPackData {
  int discount = 0;  // never read
  int autotapTime = 0;
  int goldBagsTime = 0;
  int gemTime = 0;
  int energyTime = 0;
  int speedTime = 0;
};

struct StarterPackDataStatic {
  static constexpr const char* kFile = "shop/starter_pack.json";

  StarterPackData starterPackData;

  static StarterPackDataStatic Load(const lb::DataNode& root);
  static void Register(lb::Assets& assets);
  // The loaded asset of the running engine, or nullptr.
  static std::shared_ptr<const StarterPackDataStatic> Find();
};
