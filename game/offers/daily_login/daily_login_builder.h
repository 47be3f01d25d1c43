#pragma once
// The daily-login popup on the popup canvas: seven day cells in three rows,
// each with its caption, picture, reward name and amount, and its claim
// button, countdown and claimed mark ("Bot/ButtonClaim", "Bot/Countdown",
// "Claimed").
#include "engine/core/scene_object.h"

class DailyLoginEvent;

namespace DailyLoginBuilder {
DailyLoginEvent* Build(lb::SceneObject& popupCanvas);
// The chest pictures of the calendar ("daily_chest_rare", "daily_chest_epic").
void RegisterSprites();
}  // namespace DailyLoginBuilder
