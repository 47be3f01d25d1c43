/*
 * Turns the balance JSON into a FormulaConfigSO, or throws a FormulaConfigError at the first
 * problem found. LoadFromFile opens and parses the text, then hands it to FromJson, which pulls
 * each field through a Reader that checks presence, type, range and rule in that order. The Reader
 * also remembers the names it was asked for, and FromJson uses that set at the end to reject
 * unknown keys, so that check has to come after the last read.
 */
#include "game/core/balance/formula_config.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>

namespace {

enum class Rule {
  Any,        // any value of its type
  Positive,   // above 0
  AboveOne,   // above 1 (a growth factor)
  AtLeastOne  // a multiplier of 1 or more
};

// Holds references to the JSON and the file name, so it must not outlive either.
struct Reader {
  const nlohmann::json& data;
  const std::string& file;
  std::set<std::string> seen;

  const nlohmann::json& Field(const char* name) {
    // Recorded by the lookup itself, so reading a new field in FromJson is enough to make its key
    // accepted.
    seen.insert(name);
    auto it = data.find(name);
    if (it == data.end()) throw FormulaConfigError(file, name, "is missing");
    return *it;
  }

  float Float(const char* name, Rule rule) {
    const nlohmann::json& j = Field(name);
    if (!j.is_number()) throw FormulaConfigError(file, name, "must be a number, not " + std::string(j.type_name()));
    double d = j.get<double>();
    // Tested before the cast, because converting a double beyond float's range is undefined: 1e39
    // is a valid double but is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      throw FormulaConfigError(file, name, "is out of the single-precision range");
    Check(name, d, rule);
    return static_cast<float>(d);
  }

  int Int(const char* name, Rule rule) {
    const nlohmann::json& j = Field(name);
    // A number written with a fraction or exponent is stored as floating point, so 3.0 is refused
    // where 3 passes.
    if (!j.is_number_integer())
      throw FormulaConfigError(file, name, "must be a whole number, not " + j.dump());
    int64_t i = j.get<int64_t>();
    // Compared in 64 bits before narrowing: 3000000000 is reported here instead of wrapping to a
    // negative int.
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      throw FormulaConfigError(file, name, "is out of the int range");
    Check(name, static_cast<double>(i), rule);
    return static_cast<int>(i);
  }

  void Check(const char* name, double d, Rule rule) {
    std::ostringstream value;
    value << d;
    switch (rule) {
      case Rule::Any:
        return;
      case Rule::Positive:
        // The bound itself fails: 0 is refused here and 1 under AboveOne, while AtLeastOne accepts
        // 1.
        if (!(d > 0)) throw FormulaConfigError(file, name, "must be above 0, is " + value.str());
        return;
      case Rule::AboveOne:
        if (!(d > 1)) throw FormulaConfigError(file, name, "must be above 1, is " + value.str());
        return;
      case Rule::AtLeastOne:
        if (!(d >= 1)) throw FormulaConfigError(file, name, "must be 1 or more, is " + value.str());
        return;
    }
  }
};

}  // namespace

// The base class is initialised first, so the message is built from both strings before they are
// moved into the members.
FormulaConfigError::FormulaConfigError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(file + ": field \"" + field + "\" " + problem), file_(std::move(file)),
      field_(std::move(field)) {}

FormulaConfigSO FormulaConfigSO::FromJson(const nlohmann::json& data, const std::string& fileName) {
  if (!data.is_object()) throw FormulaConfigError(fileName, "(root)", "must be an object");
  Reader r{data, fileName, {}};
  FormulaConfigSO c;
  c._evolveMultiplyHero = r.Int("_evolveMultiplyHero", Rule::AtLeastOne);
  c._costBaseHero = r.Float("_costBaseHero", Rule::Positive);
  // The hero max-count formula divides by (factor - 1).
  c._factorCostHero = r.Float("_factorCostHero", Rule::AboveOne);
  c._factorHPHero = r.Float("_factorHPHero", Rule::Positive);
  c._factorDPSHero = r.Float("_factorDPSHero", Rule::Positive);
  c._damageMultiplyWhenCrit = r.Float("_damageMultiplyWhenCrit", Rule::Positive);
  c._hpMutiplyBossEnemy = r.Int("_hpMutiplyBossEnemy", Rule::AtLeastOne);
  c._hpBaseEnemy = r.Float("_hpBaseEnemy", Rule::Positive);
  c._factorHPEnemy = r.Float("_factorHPEnemy", Rule::Positive);
  c._goldDropMultiplyBoss = r.Int("_goldDropMultiplyBoss", Rule::AtLeastOne);
  c._goldDropBase = r.Float("_goldDropBase", Rule::Positive);
  c._factorGoldDrop = r.Float("_factorGoldDrop", Rule::Positive);
  c._damageMultiplyBoss = r.Int("_damageMultiplyBoss", Rule::AtLeastOne);
  c._baseDamageEnemy = r.Float("_baseDamageEnemy", Rule::Positive);
  c._factorDamageEnemy = r.Float("_factorDamageEnemy", Rule::Positive);
  c._baseTapDamage = r.Float("_baseTapDamage", Rule::Positive);
  c._factorTapDamage = r.Float("_factorTapDamage", Rule::Positive);
  c._factorEvolveWeapon = r.Int("_factorEvolveWeapon", Rule::AtLeastOne);
  c._costBaseUpgradeWeapon = r.Float("_costBaseUpgradeWeapon", Rule::Positive);
  c._factorUpgradeWeapon = r.Float("_factorUpgradeWeapon", Rule::Positive);
  // Any value passes, but the field must still be present and a whole number.
  c.tabSelect = r.Int("tabSelect", Rule::Any);
  // A misspelt field would otherwise be ignored while its value silently
  // falls back to nothing.
  for (auto it = data.begin(); it != data.end(); ++it) {
    // The one extra key allowed, so the asset can carry a note.
    if (it.key() == "_comment") continue;
    if (!r.seen.count(it.key())) throw FormulaConfigError(fileName, it.key(), "is not a balance field");
  }
  return c;
}

FormulaConfigSO FormulaConfigSO::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FormulaConfigError(path, "(file)", "cannot be opened");
  nlohmann::json data;
  try {
    data = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    // Rethrown as the config error type, so a syntax error also names its file; "(file)" stands
    // where a field name would.
    throw FormulaConfigError(path, "(file)", std::string("is not valid JSON: ") + e.what());
  }
  return FromJson(data, path);
}
