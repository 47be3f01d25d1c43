/*
 * Shared scroll-list building: ScrollContent sets up view and content, and HeroButtonGrid adds a
 * grid layout to that content.
 */
#include "game/heroes/hero_screen_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace HeroScreenParts {

lb::SceneObject* ScrollContent(lb::SceneObject* view, const std::string& contentName) {
  view->AddComponent<lb::RectMask>();
  // Clear, but it takes the drags between the rows.
  view->AddComponent<lb::Image>()->color = lb::Color::Clear();
  auto* scroll = view->AddComponent<lb::ScrollView>();
  lb::SceneObject* content = lb::CreateUiObject(contentName, view);
  lb::RectTransform& cr = lb::RectOf(*content);
  // Anchored across the top edge with a top pivot, so added height extends downwards and the first
  // row stays at the top.
  cr.SetAnchors({0, 1}, {1, 1});
  cr.SetPivot({0.5f, 1});
  cr.SetAnchoredPosition({0, 0});
  cr.SetSizeDelta({0, 0});
  // Takes the height from the layout group's preferred size; the zero size delta above is just the
  // start.
  content->AddComponent<lb::ContentSizeFitter>()->verticalFit = lb::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = lb::Ref<lb::RectTransform>(&cr);
  scroll->movementType = lb::ScrollView::Movement::Clamped;
  return content;
}

lb::SceneObject* HeroButtonGrid(lb::SceneObject* view, const std::string& contentName) {
  lb::SceneObject* grid = ScrollContent(view, contentName);
  auto* layout = grid->AddComponent<lb::GridLayoutGroup>();
  // Four columns need 4 * 200 + 3 * 16 = 848 units of view width.
  layout->cellSize = {200, 250};
  layout->spacing = {16, 16};
  layout->constraint = lb::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 4;
  layout->childAlignment = lb::TextAnchor::UpperCenter;
  return grid;
}

}  // namespace HeroScreenParts
