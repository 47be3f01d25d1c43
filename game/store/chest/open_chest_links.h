#pragma once
// What the chest opening asks of parts other subsystems own: the equipment
// catalogue's and the roster's draws, and the tutorial. Bound by the scene
// composition; an unbound draw yields nothing and an unbound tutorial call
// does nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/storage/save_enums.h"
#include "game/core/wallet/chest_runtime.h"

// Equipment items of one kind won from a chest, as its card shows them.
struct ChestItemDraw {
  std::string name;
  std::string description;  // at the first item level
  std::string icon;         // sprite name
  int number = 0;
};

// Hero cards of one hero won from a chest.
struct ChestCardDraw {
  HeroName hero = HeroName::NULL_;
  std::string icon;  // the hero's card picture
  int number = 0;
};

struct OpenChestLinks {
  // EquipmentManager::RandomItemByChest (the items go into the inventory,
  // saved), then Hero::RefreshItemCanEquip; one entry per kind.
  std::function<std::vector<ChestItemDraw>(ChestId chestId)> randomItemsByChest;
  // EquipmentManager::RandomAItem: one item into the inventory (saved).
  std::function<std::optional<ChestItemDraw>()> randomAItem;
  // HeroManager::RandomCardFromChest: the draws grouped per hero, already
  // added to the hero-card record and saved.
  std::function<std::vector<ChestCardDraw>(ChestId chestId)> randomCardsFromChest;
  // HeroManager::RandomOneCard: a hero picked among the roster (nothing is
  // added; the caller adds the card).
  std::function<std::optional<ChestCardDraw>()> randomOneCard;
  // TutorialNew::CompleteFollowStep, on every close.
  std::function<void()> completeFollowStep;

  std::vector<ChestItemDraw> RandomItemsByChest(ChestId id) const {
    return randomItemsByChest ? randomItemsByChest(id) : std::vector<ChestItemDraw>{};
  }
  std::optional<ChestItemDraw> RandomAItem() const { return randomAItem ? randomAItem() : std::nullopt; }
  std::vector<ChestCardDraw> RandomCardsFromChest(ChestId id) const {
    return randomCardsFromChest ? randomCardsFromChest(id) : std::vector<ChestCardDraw>{};
  }
  std::optional<ChestCardDraw> RandomOneCard() const { return randomOneCard ? randomOneCard() : std::nullopt; }
  void CompleteFollowStep() const {
    if (completeFollowStep) completeFollowStep();
  }
};
