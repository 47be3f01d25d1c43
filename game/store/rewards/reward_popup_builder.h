#pragma once
// Builds the reward popup on the popup canvas, inactive: the title, the
// single layout ("RewardSingle": icon, description, amount), the list layout
// ("RewardMulti/Grid" with the inactive row template "ItemRewardMoney") and
// OK, hidden until the rows are shown.
#include "engine/core/scene_object.h"
#include "game/store/rewards/reward_popup_ui.h"

namespace RewardPopupBuilder {
inline constexpr lb::Vec2 kSize{900, 1240};
inline constexpr lb::Vec2 kRowSize{400, 120};

RewardPopupUI* Build(lb::SceneObject& popupCanvas);
}  // namespace RewardPopupBuilder
