/*
 * Writes additive stat changes into heroes' tables and keeps a list of them, so each can be
 * subtracted again by its own amount. Apply feeds the list; Revert and RevertAll walk it from
 * newest to oldest through Undo, which skips heroes that are gone.
 */
#include "game/battle/skills/team_buff_ledger.h"

#include <algorithm>

void TeamBuffLedger::Apply(Hero& hero, InfoChange stat, float value) {
  hero.SkillRef(stat) += value;
  stats_.push_back({lb::Ref<Hero>(&hero), stat, value});
}

void TeamBuffLedger::Undo(const StatEntry& e) {
  if (Hero* h = e.hero.TryGet()) h->SkillRef(e.stat) -= e.value;
}

void TeamBuffLedger::Revert(const Hero& hero) {
  for (auto it = stats_.rbegin(); it != stats_.rend(); ++it)
    if (it->hero.TryGet() == &hero) Undo(*it);
  // Entries with an empty hero reference are dropped in the same pass.
  std::erase_if(stats_, [&](const StatEntry& e) { return e.hero.TryGet() == &hero || e.hero.IsEmpty(); });
}

void TeamBuffLedger::RevertAll() {
  // The list is taken over first, so stats_ is already empty while the entries are undone.
  auto stats = std::move(stats_);
  stats_.clear();
  for (auto it = stats.rbegin(); it != stats.rend(); ++it) Undo(*it);
}

float TeamBuffLedger::Applied(const Hero& hero, InfoChange stat) const {
  float sum = 0;
  for (const StatEntry& e : stats_)
    if (e.hero.TryGet() == &hero && e.stat == stat) sum += e.value;
  return sum;
}

bool TeamBuffLedger::HasAny(const Hero& hero) const {
  return std::any_of(stats_.begin(), stats_.end(), [&](const StatEntry& e) { return e.hero.TryGet() == &hero; });
}

std::vector<Hero*> TeamBuffLedger::Holders() const {
  std::vector<Hero*> out;
  for (const StatEntry& e : stats_)
    if (Hero* h = e.hero.TryGet(); h && std::find(out.begin(), out.end(), h) == out.end()) out.push_back(h);
  return out;
}
