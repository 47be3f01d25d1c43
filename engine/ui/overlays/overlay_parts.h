#pragma once
// What the desktop service overlays are built from: a top-most screen-space
// canvas in the scene that survives loads, with a backdrop that takes every
// press, and the panels, texts and buttons in the game's flat style.
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace lb::overlay {

// Above every canvas the game makes, so nothing can cover a service screen.
constexpr int kSortingOrder = 30000;

// Registers the overlays' sprites (once per run).
void RegisterSprites();

// A root object in the scene that survives loads, with a screen-space canvas
// at kSortingOrder, a raycaster, and a full-screen "Backdrop" image of
// `backdrop` that takes the presses meant for whatever lies under it.
SceneObject* CreateRoot(Engine& engine, std::string name, Color backdrop);

// While an overlay is up the back key is its own: a press runs `close` (what
// its close or cancel button does) and nothing under the overlay hears it.
// 0 when the engine has no input service.
Input::ListenerId TakeBackKey(Engine& engine, std::function<void()> close);
void ReleaseBackKey(Input::ListenerId id);

// A fixed rect centred at `center` (reference pixels, origin top-left, y
// down) when `parent` covers the screen.
SceneObject* Place(std::string name, SceneObject* parent, Vec2 center, Vec2 size);
// An image filling its parent, or a sliced sprite at a fixed rect.
Image* AddImage(SceneObject* object, const std::string& sprite, Color color = Color::White());
Text* AddLabel(std::string name, SceneObject* parent, std::string text, float size, bool bold, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter);
// A button with its label ("Label"): sprite is a registered button face.
Button* AddButton(std::string name, SceneObject* parent, const std::string& sprite, std::string label, Vec2 center,
                  Vec2 size);

}  // namespace lb::overlay
