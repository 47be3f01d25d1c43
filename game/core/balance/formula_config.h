#pragma once
// The tunable balance bases, an authored data asset (assets/data/balance.json).
// Loading validates every field; a bad asset stops the start with an error
// that names the file, the field and what is wrong.
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct FormulaConfigSO {
  int _evolveMultiplyHero = 0;
  float _costBaseHero = 0;
  float _factorCostHero = 0;
  float _factorHPHero = 0;
  float _factorDPSHero = 0;
  float _damageMultiplyWhenCrit = 0;
  int _hpMutiplyBossEnemy = 0;
  float _hpBaseEnemy = 0;
  float _factorHPEnemy = 0;
  int _goldDropMultiplyBoss = 0;
  float _goldDropBase = 0;
  float _factorGoldDrop = 0;
  int _damageMultiplyBoss = 0;
  float _baseDamageEnemy = 0;
  float _factorDamageEnemy = 0;
  float _baseTapDamage = 0;
  float _factorTapDamage = 0;
  int _factorEvolveWeapon = 0;
  float _costBaseUpgradeWeapon = 0;
  float _factorUpgradeWeapon = 0;
  int tabSelect = 0;  // an editor-side selector; nothing reads it

  // `fileName` only names the source in errors.
  static FormulaConfigSO FromJson(const nlohmann::json& data, const std::string& fileName);
  static FormulaConfigSO LoadFromFile(const std::string& path);
};

class FormulaConfigError : public std::runtime_error {
 public:
  FormulaConfigError(std::string file, std::string field, const std::string& problem);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};
