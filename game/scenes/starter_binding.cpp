/*
 * Connects the starter-pack checker to the stage loop and the offline reward, then the side
 * panel's icon to the checker and the popup. The two halves are independent: a missing checker
 * does not stop the icon from being wired, and a missing panel ends the work after the checker's
 * links are set.
 */
#include "game/scenes/starter_binding.h"

#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/core/ui/widgets/scroll_function_panel.h"
#include "game/offers/offline/offline_reward_checker.h"
#include "game/store/starter/starter_pack_checker.h"
#include "game/store/starter/starter_pack_popup.h"

namespace GameScenes {
namespace {
// Null stands for a missing image as well as an image without a button, so the caller needs one
// test.
lb::Button* IconButton(const lb::Ref<lb::Image>& icon) {
  lb::Image* i = icon.TryGet();
  return i ? i->GetComponent<lb::Button>() : nullptr;
}
}  // namespace

void BindStarterPack(const StarterPackRefs& starter, const BattleRefs& battle, const OffersRefs& offers) {
  lb::Ref<StarterPackChecker> checker(starter.checker);
  if (StarterPackChecker* c = starter.checker) {
    lb::Ref<LevelManager> level(battle.level.level);
    c->links.stageCurrent = [level] { return level ? level->stageCurrent : 0; };
    // Without an offline checker at binding time both slots keep their defaults. If it goes away
    // later, ready and active both turn false.
    if (offers.offline.checker) {
      lb::Ref<OffLineRewardChecker> offline(offers.offline.checker);
      c->links.offlineRewardReady = [offline] { return !offline.IsEmpty(); };
      c->links.offlineRewardActive = [offline] {
        const OffLineRewardChecker* o = offline.TryGet();
        return o && o->isActivePopup;
      };
    }
  }
  // The side panel is the top bar's; its daily-login icon is the bar's to wire.
  lb::SceneObject* sideObj = battle.topBar.topUI ? battle.topBar.topUI->scrollFunctionPanel.TryGet() : nullptr;
  ScrollFunctionPanel* sidePanel = sideObj ? sideObj->GetComponent<ScrollFunctionPanel>() : nullptr;
  if (!sidePanel) return;
  sidePanel->links.checkStarterPackShowAvailble = [checker] {
    const StarterPackChecker* c = checker.TryGet();
    return c && c->CheckStarterPackShowAvailble();
  };
  lb::Ref<StarterPackPopup> popup(starter.popup);
  // Listeners add up, unlike the links, which are overwritten: binding twice would call
  // CallShowPopup twice for one press.
  if (lb::Button* b = IconButton(sidePanel->imageStarterPack))
    b->onClick.AddListener([popup] {
      if (StarterPackPopup* p = popup.TryGet()) p->CallShowPopup();
    });
}

}  // namespace GameScenes
