#pragma once
// The desktop build's presenters for the service substitutes: the rewarded
// video plays as VideoOverlay, a purchase asks through PurchaseOverlay. The
// desktop app installs them once its engine exists; headless runs leave them
// out and keep the services' scripted outcomes.
namespace lb {

class Engine;

void InstallDesktopOverlays(Engine& engine);

}  // namespace lb
