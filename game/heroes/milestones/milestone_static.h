#pragma once
// The milestone kinds as data ("milestones/milestones.json"): one item per
// kind, in kind order (the item at position k is kind k + 1, since the
// effect amounts are taken by position), with the text a reached row shows,
// the step one purchase adds and the most the steps may add up to.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/core/storage/milestone_data.h"

namespace lb {
class Assets;
}

struct MileStoneStaticItem {
  MileStoneType mileStoneType = MileStoneType::NONE;
  MileShortDescription mileShortDescription = MileShortDescription::NONE;
  std::string fullDescription;
  int chance = 0;        // not read
  int valuePerTime = 0;  // percent per purchase, or the skill points / hero levels granted
  int max = 0;           // the sequence holds max / valuePerTime entries of the kind
};

class MileStoneStatic {
 public:
  static constexpr int kMaxItems = 10;
  static constexpr const char* kFile = "milestones/milestones.json";
  static constexpr const char* kKey = "milestones/milestones";

  std::vector<MileStoneStaticItem> mileStoneStaticItems;

  // The first item of that pair; an empty item (zeros, no text) when none.
  MileStoneStaticItem GetMileStoneStatic(MileStoneType type, MileShortDescription kind) const;
  // max / valuePerTime of that item, 0 when there is none.
  int buyMaxTime(MileStoneType type, MileShortDescription kind) const;

  // The group every kind belongs to.
  static MileStoneType GroupOf(MileShortDescription kind);
  static MileStoneStatic Load(const lb::DataNode& root);
  static MileStoneStatic LoadFile(const std::string& path);
  static void Register(lb::Assets& assets);
  // The registered asset, or null.
  static std::shared_ptr<const MileStoneStatic> Find();
};
