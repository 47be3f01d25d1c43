#include "game/scenes/game_data.h"

#include <memory>

#include "engine/assets/assets.h"
#include "game/core/balance/formula_config.h"

namespace GameData {
namespace {
std::unique_ptr<SoundLibrary>& SoundSlot() {
  static std::unique_ptr<SoundLibrary> sounds;
  return sounds;
}
}  // namespace

void LoadAndValidate() {
  const auto dir = lb::AssetPaths::DataDir();
  FormulaConfigSO::LoadFromFile((dir / "balance.json").string());
  SoundSlot() = std::make_unique<SoundLibrary>(SoundLibrary::LoadFile(dir / "sounds.json"));
}

const SoundLibrary& Sounds() {
  if (!SoundSlot()) LoadAndValidate();
  return *SoundSlot();
}

void Reset() { SoundSlot().reset(); }

}  // namespace GameData
