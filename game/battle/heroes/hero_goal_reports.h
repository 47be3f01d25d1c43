#pragma once
// The progress a hero reports to the achievements and the daily quests:
// levels bought and evolves. Without the goals managers in the scene
// (tests, the intro) nothing is reported.
class HeroGoalReports {
 public:
  // `levels` levels bought at once: the HERO_UP_LEVEL achievement on tier
  // all (unless its first, second and max tiers are all done), then the
  // daily quest HERO_LEVELUP_5_TIME (unless finished).
  static void LevelUp(int levels);
  // An evolve to `newStar`: HERO_EVOLVE tiers first and second at star 1,
  // max at star 5, each unless done.
  static void Evolved(int newStar);
};
