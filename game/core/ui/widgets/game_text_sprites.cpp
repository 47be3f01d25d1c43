#include "game/core/ui/widgets/game_text_sprites.h"

#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/widget_sprites.h"

namespace GameTextSprites {

const std::array<const char*, 4>& Names() {
  // Order fixed by the texts' tags: GOLD_ICON 0, DAMAGE_ICON and the energy
  // rewards 1, CRYSTAL_ICON 2, GEM_ICON 3.
  static const std::array<const char*, 4> names{UiSprites::IconGold, UiSprites::IconEnergy, UiSprites::IconCrystal,
                                                UiSprites::IconGem};
  return names;
}

void Register() {
  WidgetSprites::RegisterAll();
  std::vector<std::string> list(Names().begin(), Names().end());
  lb::UiSystem::Get().SetTextSprites(std::move(list));
}

}  // namespace GameTextSprites
