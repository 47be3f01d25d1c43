#include "game/core/balance/formula_sources.h"

#include "game/core/session/game_session.h"

namespace {

FormulaSources::Readers& Current() { return GameSession::Current().formulaReaders; }

template <class T, class F>
T Read(const F& reader, T neutral) {
  return reader ? reader() : neutral;
}

}  // namespace

float* MilestoneRuntime::FieldByIndex(int index) {
  switch (index) {
    case 0: return &heroIncreaseDamage;
    case 1: return &heroIncreaseHP;
    case 3: return &enemyDecreaseDamage;
    case 4: return &enemyDecreaseHP;
    case 5: return &weaponIncreaseDamage;
    // The gold kinds each raise their own bonus: enemy gold the enemies'
    // drop, mystery gold the mystery offers'.
    case 7: return &increaseGoldDrop;
    case 8: return &increaseGoldFromMystery;
    default: return nullptr;
  }
}

FormulaSources::Readers& FormulaSources::Install() { return Current(); }

const ArtifactStruct& FormulaSources::Artifact() {
  static const ArtifactStruct none;
  const auto& r = Current().artifactRuntimeData;
  return r ? r() : none;
}

const MilestoneRuntime& FormulaSources::Milestone() {
  static const MilestoneRuntime none;
  const auto& r = Current().milestoneRuntimeData;
  return r ? r() : none;
}

int FormulaSources::ArtifactTime() { return Read(Current().artifactTime, 0); }
BigNumber FormulaSources::Gold() { return Read(Current().gold, BigNumber::ZERO); }
int FormulaSources::StageCurrent() { return Read(Current().stageCurrent, 1); }
bool FormulaSources::IsBossWave() { return Read(Current().isBossWave, false); }
int FormulaSources::HeroNumber() { return Read(Current().heroNumber, 0); }
int FormulaSources::LevelHeroMin() { return Read(Current().levelHeroMin, 1); }
int FormulaSources::TotalLevelAllHero() { return Read(Current().totalLevelAllHero, 0); }
int FormulaSources::HeroDieCount() { return Read(Current().heroDieCount, 0); }
int FormulaSources::WeaponLevel() { return Read(Current().weaponLevel, 0); }
int FormulaSources::WeaponEvolutionLevel() { return Read(Current().weaponEvolutionLevel, 0); }
int FormulaSources::StartStage() { return Read(Current().startStage, 1); }
std::string FormulaSources::GoldRewardPicture() { return Read(Current().goldRewardPicture, std::string()); }
