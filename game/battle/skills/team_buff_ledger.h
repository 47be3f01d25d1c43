#pragma once
// What a skill tree gave to which hero, so that taking a buff back touches
// exactly the heroes that received it and by exactly what they received: a
// hero that joined later loses nothing, one that left is skipped, and a
// buff applied again after a revert starts from nothing instead of piling up.
// Entries are additive, so buffs of several trees on one hero can end in
// any order.
#include <vector>

#include "engine/core/object.h"
#include "game/battle/heroes/hero.h"

class TeamBuffLedger {
 public:
  // Adds `value` to the hero's stat table entry and records it.
  void Apply(Hero& hero, InfoChange stat, float value);
  // Takes back what `hero` received.
  void Revert(const Hero& hero);
  // Takes back everything, from every hero still there.
  void RevertAll();
  // The total still applied to `hero` on `stat`.
  float Applied(const Hero& hero, InfoChange stat) const;
  bool HasAny(const Hero& hero) const;
  // The heroes still there that hold something, each once, in the order
  // they first received.
  std::vector<Hero*> Holders() const;
  bool Empty() const { return stats_.empty(); }

 private:
  struct StatEntry {
    lb::Ref<Hero> hero;
    InfoChange stat;
    float value;
  };
  static void Undo(const StatEntry& e);
  std::vector<StatEntry> stats_;
};
