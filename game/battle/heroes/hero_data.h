#pragma once
// One hero kind's authored data (assets/data/heroes/<kind>.json): when it
// can be hired, its portraits, the bases of its HP and damage formulas and
// its attack timing.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/core/pools/pool_name.h"
#include "game/core/storage/save_enums.h"

namespace lb {
class Assets;
struct SpriteDef;
}  // namespace lb

class HeroData {
 public:
  int levelUnlock = 0;
  // Sprite names of the portrait per star (index = star); index 5 doubles
  // as the card picture.
  std::vector<std::string> icons;
  HeroName heroName = HeroName::ARCHER;
  std::string quote;
  int hpBase = 1;
  int damageBase = 1;
  float timeAttackCooldown = 1;
  float timeAttackBaseDelayAnimation = 0;
  PoolName attackBaseWeapon = PoolName::BULLET_ARCHER;
  std::string skillUISprite;

  int GetLevelUnlock() const { return levelUnlock; }
  // The registered sprite of that portrait; nullptr when the index has no
  // entry or the sprite is not registered.
  const lb::SpriteDef* GetIcon(int index) const;
  const std::string& GetIconName(int index) const;
  HeroName GetName() const { return heroName; }
  const std::string& GetQuote() const { return quote; }
  int GetHpBase() const { return hpBase; }
  int GetDamageBase() const { return damageBase; }
  float GetAttackSpeed() const { return 1.0f / timeAttackCooldown; }
  PoolName GetAttackBaseWeapon() const { return attackBaseWeapon; }
  float GetTimeAttackCooldown() const { return timeAttackCooldown; }
  float GetTimeAttackBaseDelayAnimation() const { return timeAttackBaseDelayAnimation; }
  const lb::SpriteDef* GetSkillUISprite() const;
  const std::string& GetSkillUISpriteName() const { return skillUISprite; }

  // Reads and checks one asset.
  static HeroData FromData(const lb::DataNode& root);
};

namespace HeroAssets {
// The data folders of hero kinds and of skills, below assets/data.
inline constexpr const char* kHeroFolder = "heroes";
inline constexpr const char* kSkillFolder = "skills";
// Registers the hero and skill asset types with the asset service.
void Register(lb::Assets& assets);
// The twelve kinds in roster order, read from the data folder; throws
// lb::DataError naming file, field and problem, also for a kind that is
// missing or given twice.
std::vector<std::shared_ptr<const HeroData>> LoadHeroes(const std::string& dataDir);
// The roster order in which the hero data list is authored.
inline constexpr HeroName kRosterOrder[] = {HeroName::ARCHER,  HeroName::ASSASSIN, HeroName::MAGE,  HeroName::GUNNER,
                                            HeroName::SANTA,   HeroName::VAMPIRE,  HeroName::SUMMONER, HeroName::ZEUS,
                                            HeroName::CYBORG,  HeroName::MONK,     HeroName::THOR,  HeroName::NUN};
const char* Key(HeroName hero);  // "archer", ... the asset's file name
}  // namespace HeroAssets
