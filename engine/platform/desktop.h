#pragma once
// The desktop platform (SDL): the data folder becomes SDL's preference path,
// links open through xdg-open, the app's quit and background requests are
// carried out on the window, the screen-sleep setting reaches SDL, and the
// window's events reach the app lifecycle. Without it everything stays
// headless: recorded, never carried out.
union SDL_Event;
struct SDL_Window;

namespace lb {

class Engine;

void InstallDesktopPlatform(Engine& engine, SDL_Window* window);
// Feeds one SDL event to the lifecycle (background, foreground, focus,
// minimise, restore). The app's event loop calls it for every event.
void HandleDesktopPlatformEvent(Engine& engine, const SDL_Event& event);

}  // namespace lb
