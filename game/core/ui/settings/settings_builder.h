#pragma once
// Builds the settings, rate and credits popups on the main scene's popup
// canvas (siblings of the popup backdrop, all inactive).
#include "engine/core/scene_object.h"
#include "game/core/ui/settings/rate_credit_popups.h"
#include "game/core/ui/settings/setting_popup.h"

struct SettingsPopupsRefs {
  lb::Ref<SettingPopup> setting;
  lb::Ref<PopupRate> rate;
  lb::Ref<CreditPopup> credit;
};

namespace SettingsBuilder {
SettingsPopupsRefs Build(lb::SceneObject& popupCanvas);
}  // namespace SettingsBuilder
