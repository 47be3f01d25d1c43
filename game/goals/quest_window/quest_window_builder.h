#pragma once
// The quest window as an editor would place it inside the QUEST panel: the
// row of three tab buttons ("Tabs/TabDaily", "Tabs/TabMilestone",
// "Tabs/TabArchiment", each with "Label", "Lock" and "Dot") over the pages
// "PageDaily" (seven quest rows), "PageMilestone" (made by the milestone
// tab's builder) and "PageArchiment" (one row per achievement kind).
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/goals/quest_window/quest_pages.h"
#include "game/goals/quest_window/quest_tab_control.h"
#include "game/goals/quest_window/quest_ui_tab_control.h"

struct QuestWindowRefs {
  lb::Ref<QuestTabControl> tabs;
  lb::Ref<QuestUITabControl> hub;
  lb::Ref<QuestTabComponentDefault> dailyPage;
  lb::Ref<ArchimentTabComponentDefault> archimentPage;
  // The window, where the milestone tab's builder puts its page, and the
  // milestone tab button's dot.
  lb::SceneObject* root = nullptr;
  lb::CanvasGroup* milestoneDot = nullptr;
};

// A page that scrolls a vertical list: the list's rows go under `content`.
struct ScrollPageRefs {
  lb::SceneObject* page = nullptr;
  lb::SceneObject* content = nullptr;
  lb::CanvasGroup* group = nullptr;
};

namespace QuestWindowBuilder {
inline constexpr float kTabBarHeight = 110;
// The tick of a claimed quest or achievement and of a bought milestone.
inline constexpr const char* kTick = "quest_tick";
// The window's pictures (papers, stamps, the tick, badges, kind icons).
void RegisterSprites();
QuestWindowRefs Build(lb::SceneObject& panelContent);
// Puts the milestone page in its tab (index 1) and the hub.
void SetMilestonePage(const QuestWindowRefs& refs, ATabComponent& page);
// A stretched page under the tab bar with its scroll list.
ScrollPageRefs ScrollPage(lb::SceneObject& parent, const std::string& name);
}  // namespace QuestWindowBuilder
