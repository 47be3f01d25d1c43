#pragma once
// Builds the chest-opening popup on the popup canvas, inactive and over the
// whole screen: "Background", "TextTitle", the light "LightChest" (with its
// "Halo" and stars), "Chests/ChestCommon|ChestRare|ChestEpic" (each a
// "Skeleton" and its "Sparkles"), the card column "Items/Grid" with the
// inactive card template "Item", the full-screen "TapArea", "ButtonBonus",
// the bonus dialog "DialogBonus" and the hint "TextTap".
#include "engine/core/scene_object.h"
#include "game/store/chest/open_chest_popup.h"

namespace OpenChestBuilder {
inline constexpr lb::Vec2 kScreen{1080, 1920};
// Canvas units per chest unit before the display's own scale.
inline constexpr float kChestPixelsPerUnit = 300;

OpenChestPopupNew* Build(lb::SceneObject& popupCanvas);
}  // namespace OpenChestBuilder
