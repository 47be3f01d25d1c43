#include "game/scenes/game_data.h"

#include "engine/assets/assets.h"
#include "game/core/balance/formula_config.h"

namespace GameData {

void LoadAndValidate() {
  const auto dir = lb::AssetPaths::DataDir();
  FormulaConfigSO::LoadFromFile((dir / "balance.json").string());
}

}  // namespace GameData
