/*
 * Turns the authored JSON of hero kinds into checked HeroData and answers lookups on it. FromData
 * reads one asset and rejects values outside its ranges, and it serves both the asset service,
 * through Register, and LoadHeroes, which reads the whole roster from disk. LoadHeroes gathers the
 * problems of all files before it throws, so one run reports them together. Portrait and item
 * level lookups tolerate indexes outside their lists.
 */
#include "game/battle/heroes/hero_data.h"

#include <string_view>

#include "game/battle/art/hero_art.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "game/battle/heroes/hero_items.h"
#include "game/battle/skills/skill.h"

namespace {
// GetIconName returns a reference, so the answer for a bad index needs a string that outlives the
// call.
const std::string kEmpty;

std::vector<lb::DataProblem> ProblemsOf(const lb::DataError& e) { return e.Problems(); }
}  // namespace

const lb::SpriteDef* HeroData::GetIcon(int index) const {
  const std::string& name = GetIconName(index);
  return name.empty() ? nullptr : lb::Sprites::Find(name);
}

const std::string& HeroData::GetIconName(int index) const {
  if (index < 0 || index >= static_cast<int>(icons.size())) return kEmpty;
  return icons[static_cast<size_t>(index)];
}

const lb::SpriteDef* HeroData::GetSkillUISprite() const {
  return skillUISprite.empty() ? nullptr : lb::Sprites::Find(skillUISprite);
}

HeroData HeroData::FromData(const lb::DataNode& root) {
  HeroData d;
  d.levelUnlock = root.Int("levelUnlock", 0);
  // Five or six icons are accepted; with five, index 5 has no entry and GetIcon(5) gives nullptr.
  for (const auto& icon : root.Array("icons", 5, 6)) d.icons.push_back(icon.AsString());
  d.heroName = root.Enum("heroName", kHeroNames);
  if (d.heroName == HeroName::NULL_) root["heroName"].Fail("NULL is the empty slot, not a hero kind");
  d.quote = root.String("quote");
  d.hpBase = root.Int("hpBase", 1);
  d.damageBase = root.Int("damageBase", 1);
  // The lower bound also keeps GetAttackSpeed finite, as it divides by this value: 0.05 gives at
  // most 20 attacks per second.
  d.timeAttackCooldown = root.Float("timeAttackCooldown", 0.05f, 60);
  d.timeAttackBaseDelayAnimation = root.Float("timeAttackBaseDelayAnimation", 0, 10);
  const std::string weapon = root.String("attackBaseWeapon");
  const std::optional<PoolName> pool = kPoolNameNames.Parse(weapon);
  // The dereference below relies on Fail not returning for an unknown name.
  if (!pool || *pool == PoolName::NULL_) root["attackBaseWeapon"].Fail("unknown pool '" + weapon + "'");
  d.attackBaseWeapon = *pool;
  d.skillUISprite = root.StringOr("skillUISprite", "");
  return d;
}

float ItemEffectData::GetDataItemByLevel(int level) const {
  // Needed before the clamp, whose upper bound would be -1 for an empty list. Otherwise levels
  // outside the list take the nearest entry: with three entries, level 7 reads index 2.
  if (levelInfo.empty()) return 0;
  return levelInfo[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(levelInfo.size()) - 1))];
}

namespace HeroAssets {

const char* Key(HeroName hero) {
  // The art's kind names are the data files' names too; no kind, no file.
  const char* key = HeroArt::HeroKey(hero);
  return std::string_view(key) == "none" ? "" : key;
}

void Register(lb::Assets& assets) {
  assets.RegisterFolder<HeroData>("HeroData", kHeroFolder, &HeroData::FromData);
  assets.RegisterFolder<Skill>("Skill", kSkillFolder, &Skill::FromData);
}

std::vector<std::shared_ptr<const HeroData>> LoadHeroes(const std::string& dataDir) {
  std::vector<lb::DataProblem> problems;
  std::map<HeroName, std::shared_ptr<const HeroData>> byKind;
  const std::filesystem::path folder = std::filesystem::path(dataDir) / kHeroFolder;
  for (HeroName kind : kRosterOrder) {
    const std::string file = (std::filesystem::path(kHeroFolder) / (std::string(Key(kind)) + ".json")).string();
    std::ifstream in(folder / (std::string(Key(kind)) + ".json"));
    if (!in) {
      problems.push_back({file, "", "missing: every hero kind needs its data"});
      continue;
    }
    try {
      lb::Json json = lb::Json::parse(in);
      HeroData d = HeroData::FromData(lb::DataNode(json, file));
      // A file copied under another kind's name would parse without error, so the kind inside is
      // compared with the one the file name stands for.
      if (d.heroName != kind) {
        problems.push_back({file, "heroName", "names another kind than the file"});
        continue;
      }
      byKind[kind] = std::make_shared<const HeroData>(std::move(d));
    } catch (const lb::DataError& e) {
      for (auto& p : ProblemsOf(e)) problems.push_back(p);
    } catch (const std::exception& e) {
      // Catches failures that carry no field, such as malformed JSON.
      problems.push_back({file, "", e.what()});
    }
  }
  // Past this point each kind has its entry, so the lookups below cannot yield a null pointer.
  if (!problems.empty()) throw lb::DataError(problems);
  std::vector<std::shared_ptr<const HeroData>> out;
  // Walks the roster again because the map is sorted by enum value, not by roster order.
  for (HeroName kind : kRosterOrder) out.push_back(byKind[kind]);
  return out;
}

}  // namespace HeroAssets
