/*
 * Loads the balance bases from JSON and checks both ends of that path. The shipped asset must
 * load, arrive unchanged in the static fields of Formulas and keep hero prices and damage in
 * proportion to gold and enemy strength. Altered copies of the same JSON and unreadable files must
 * raise FormulaConfigError with a text that lets the culprit be found.
 */
#include "game/core/balance/formula_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "game/core/balance/formulas.h"

namespace {

const std::string kAsset = std::string(LB_SOURCE_DIR) + "/assets/data/balance.json";

nlohmann::json ShippedJson() {
  std::ifstream in(kAsset);
  return nlohmann::json::parse(in);
}

TEST(FormulaConfig, ShippedAssetLoadsAndIsCopiedIntoTheFormulas) {
  lb::Engine engine;  // the price caches the new bases clear live in its session
  const FormulaConfigSO c = FormulaConfigSO::LoadFromFile(kAsset);
  Formulas::GetConfigParams(c);
  EXPECT_EQ(Formulas::costBaseHero, BigNumber(c._costBaseHero));
  EXPECT_EQ(Formulas::factorCostHero, BigNumber(c._factorCostHero));
  EXPECT_EQ(Formulas::goldDropMutiplyBoss, c._goldDropMultiplyBoss);
  EXPECT_EQ(Formulas::damageBossMytiply, c._damageMultiplyBoss);
  EXPECT_EQ(Formulas::factorUpgradeWeapon, BigNumber(c._factorUpgradeWeapon));
  // What the numbers are for: hero prices outgrow the 6 % a stage of gold,
  // and a level buys less damage growth than the 8.1 % of enemy HP.
  EXPECT_GT(c._factorCostHero, 1.06f);
  // log(1.06) / log(price factor) is how many levels one stage's gold growth buys; times
  // log(damage factor) it is the damage growth per stage. With a price factor of 1.1236, half a
  // level per stage, a damage factor of 1.1 would yield 4.9 %, under the 8.1 % limit.
  EXPECT_LT(std::log(1.06) / std::log(c._factorCostHero) * std::log(c._factorDPSHero), std::log(1.081));
  EXPECT_FALSE(ShippedJson().value("_comment", "").empty());
}

struct BadCase {
  const char* what;
  const char* field;
  nlohmann::json value;  // null removes the field
  const char* problem;
};

TEST(FormulaConfig, ErrorsNameTheFileTheFieldAndTheProblem) {
  const std::vector<BadCase> cases = {
      {"missing", "_factorHPHero", nullptr, "is missing"},
      {"text for a number", "_costBaseHero", "ten", "must be a number"},
      {"fraction for a whole number", "_damageMultiplyBoss", 2.5, "must be a whole number"},
      {"zero base", "_baseDamageEnemy", 0, "must be above 0"},
      {"flat price factor", "_factorCostHero", 1.0, "must be above 1"},
      {"boss multiplier below 1", "_goldDropMultiplyBoss", 0, "must be 1 or more"},
      {"beyond float", "_factorDPSHero", 1e300, "single-precision range"},
      {"misspelt field", "_costBaseHeroo", 5, "is not a balance field"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json data = ShippedJson();
    // Each case changes one field of a fresh copy, so the error can concern nothing else.
    // Assigning to a name that is not there adds it, which is how the misspelt field gets in.
    if (c.value.is_null())
      data.erase(c.field);
    else
      data[c.field] = c.value;
    try {
      FormulaConfigSO::FromJson(data, "balance.json");
      ADD_FAILURE() << "accepted";
    } catch (const FormulaConfigError& e) {
      EXPECT_EQ(e.file(), "balance.json");
      EXPECT_EQ(e.field(), c.field);
      const std::string message = e.what();
      EXPECT_NE(message.find("balance.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

TEST(FormulaConfig, UnreadableFilesAreReportedWithTheirPath) {
  const auto dir = std::filesystem::temp_directory_path() / "lb_balance_test";
  std::filesystem::create_directories(dir);
  const std::string broken = (dir / "broken.json").string();
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(broken) << "{ \"_costBaseHero\": ";
  EXPECT_THROW(
      {
        try {
          FormulaConfigSO::LoadFromFile(broken);
        } catch (const FormulaConfigError& e) {
          EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos);
          EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
          // Passes the exception on to EXPECT_THROW, which would otherwise see none and fail.
          throw;
        }
      },
      FormulaConfigError);
  EXPECT_THROW(FormulaConfigSO::LoadFromFile((dir / "absent.json").string()), FormulaConfigError);
  std::filesystem::remove_all(dir);
}

}  // namespace
