/*
 * Connects the rewarded-video and store services to on-screen overlays: each presenter passes the
 * service's callback to a new overlay, which later reports the player's answer through it.
 */
#include "engine/ui/overlays/desktop_overlays.h"

#include "engine/platform/purchases.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/overlays/purchase_overlay.h"
#include "engine/ui/overlays/video_overlay.h"

namespace lb {

void InstallDesktopOverlays(Engine& engine) {
  // Both presenters keep this raw pointer, so the engine must outlive them.
  Engine* e = &engine;
  engine.Service<RewardedVideo>().SetPresenter(
      [e](const std::string& placement, std::function<void(VideoResult)> done) {
        VideoOverlay::Show(*e, placement, std::move(done));
      });
  engine.Service<Store>().SetPresenter([e](const Product& product, std::function<void(PurchaseOutcome)> done) {
    PurchaseOverlay::Show(*e, product, std::move(done));
  });
}

}  // namespace lb
