// The authored hero data: every kind present and valid, errors that name
// file and field, the opening pace it is tuned for, and the health bar.
#include <filesystem>
#include <fstream>

#include "game/battle/heroes/health_bar.h"
#include "game/battle/skills/skill.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

// The root of the authored data: heroes and skills have a folder each, and balance.json lies
// beside them.
const std::string kData = std::string(LB_SOURCE_DIR) + "/assets/data";

TEST(HeroData, AllTwelveKindsLoadInRosterOrderWithTheirSkills) {
  const auto heroes = HeroAssets::LoadHeroes(kData);
  ASSERT_EQ(heroes.size(), 12u);
  for (size_t i = 0; i < heroes.size(); ++i) {
    // Position matters as well as presence: the checks of heroes[0] here and in the pace test rely
    // on the Archer coming first.
    EXPECT_EQ(heroes[i]->heroName, HeroAssets::kRosterOrder[i]);
    EXPECT_GT(heroes[i]->GetAttackSpeed(), 0);
    EXPECT_LT(heroes[i]->timeAttackBaseDelayAnimation, 0.5f) << "the shot leaves inside the 0.5 s attack clip";
  }
  EXPECT_EQ(heroes[0]->GetLevelUnlock(), 0) << "the Archer is there from the start";
  for (int i = 0; i < 7; ++i) {
    const std::string file = kData + "/skills/archer_" + std::to_string(i) + ".json";
    std::ifstream in(file);
    // The file name goes in with the parsed data so that an error can name it.
    const Skill s = Skill::FromData(lb::DataNode(lb::Json::parse(in), file));
    EXPECT_EQ(s.pars.size(), 3u);
  }
}

TEST(HeroData, BadDataNamesFileAndField) {
  const auto dir = std::filesystem::temp_directory_path() / "lb-heroes-bad";
  // Clears what a failed run left behind. FAIL() returns before the clean-up at the end, and
  // copy_file refuses to overwrite an existing file.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "heroes");
  // Starts from a full set of good files, so the only errors are the ones planted below.
  for (HeroName kind : HeroAssets::kRosterOrder) {
    const std::string key = HeroAssets::Key(kind);
    std::filesystem::copy_file(kData + "/heroes/" + key + ".json", dir / "heroes" / (key + ".json"));
  }
  {
    std::ifstream in(dir / "heroes" / "mage.json");
    lb::Json j = lb::Json::parse(in);
    j["timeAttackCooldown"] = -1;
    j["attackBaseWeapon"] = "BULLET_NOWHERE";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader reads it.
    std::ofstream(dir / "heroes" / "mage.json") << j.dump();
  }
  std::filesystem::remove(dir / "heroes" / "thor.json");
  try {
    HeroAssets::LoadHeroes(dir.string());
    FAIL() << "bad data must not load";
  } catch (const lb::DataError& e) {
    // One error must name both the spoiled file and the missing one, so the loader has to gather
    // problems across files instead of stopping at the first.
    const std::string text = e.what();
    EXPECT_NE(text.find("mage.json"), std::string::npos) << text;
    EXPECT_NE(text.find("timeAttackCooldown"), std::string::npos) << text;
    EXPECT_NE(text.find("thor.json"), std::string::npos) << text;
  }
  std::filesystem::remove_all(dir);

  const std::string skillFile = "skills/archer_9.json";
  // Two values where a skill needs three. No such file is read; the name only labels the error.
  lb::Json twoValues = {{"nameText", "x"}, {"timeCooldown", 1}, {"pars", {1, 2}}};
  EXPECT_THROW(Skill::FromData(lb::DataNode(twoValues, skillFile)), lb::DataError);
}

TEST(HeroData, ArcherClearsTheFirstStageWithTapsInsideHalfAMinute) {
  lb::Engine engine;  // no readers installed: the neutral values
  Formulas::GetConfigParams(FormulaConfigSO::LoadFromFile(kData + "/balance.json"));
  const auto archer = HeroAssets::LoadHeroes(kData)[0];
  BigNumber hp, dps;
  Formulas::CalculateHeroInfo(1, hp, BigNumber(archer->hpBase), dps, BigNumber(archer->damageBase), 0);
  const float attackClip = 0.5f;  // the art's attack clip
  // Despite its name, dps is the damage of one shot here, so it is divided by the length of a
  // whole attack cycle, cooldown plus clip.
  const double archerPerSecond = dps.ToDouble() / (archer->timeAttackCooldown + attackClip);
  // Assumes a player who taps twice a second.
  const double tapsPerSecond = 2 * Formulas::DpsWeapon(1).ToDouble();
  const double waveHp = 2 * Formulas::GetFormulaHpEnemy(1, false).ToDouble();  // two enemies on stage 1
  const double walkIn = 3;                                                      // seconds before they can be hit
  EXPECT_LT(walkIn + waveHp / (archerPerSecond + tapsPerSecond), 30);
  EXPECT_GT(walkIn + waveHp / (archerPerSecond + tapsPerSecond), 5) << "not over before it starts";
}

TEST_F(HeroTest, HealthBarFillFollowsTheFraction) {
  Hero& hero = MakeHero();
  HealthBarControl& bar = hero.healthBar.Get();
  bar.minX = 1.2f;
  struct Case {
    float value, x;
  };
  // The fill moves by (value - 1) x minX: 0.25 gives -0.75 x 1.2 = -0.9. Values above 1 are not
  // clamped, so 1.5 gives +0.6.
  for (const Case c : {Case{1, 0}, Case{0.25f, -0.9f}, Case{0, -1.2f}, Case{1.5f, 0.6f}}) {
    bar.SetupHealthBar(c.value);
    EXPECT_NEAR(bar._val->LocalPosition().x, c.x, 1e-5f) << c.value;
  }
  hero.hpCurrent = hero.hpBase / 2;
  hero.UpdateHealthBar();
  EXPECT_NEAR(bar._val->LocalPosition().x, -0.6f, 1e-4f);
  EXPECT_EQ(bar.Owner().Name(), "HealthBar");
}

}  // namespace
}  // namespace heroes_test
