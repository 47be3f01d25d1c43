/*
 * Sets up the running boosters' place on the battle canvas: two badge columns at the right edge
 * and a MerchantManager that refers to them. No badge is created here; the manager receives
 * MakeBadge as a function for that. The icons are registered before anything else.
 */
#include "game/offers/merchant/merchant_builder.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_manager.h"

namespace MerchantBuilder {
namespace {
constexpr lb::Vec2 kBadge{112, 148};
constexpr float kColumnTop = -310;  // under the top bar and the dragon's auto switch
constexpr float kGap = 12;

lb::SceneObject* Column(lb::SceneObject& canvas, const char* name, float rightInset) {
  // The position names the column's centre line, so half a badge, 56, is added to the inset to
  // keep the right edge exactly rightInset from the canvas edge.
  lb::SceneObject* o = UiKit::Place(name, &canvas, {1, 1}, {-rightInset - kBadge.x / 2, kColumnTop}, {kBadge.x, 700});
  lb::RectOf(*o).SetPivot({0.5f, 1});
  auto* layout = o->AddComponent<lb::VerticalLayoutGroup>();
  layout->spacing = kGap;
  layout->childAlignment = lb::TextAnchor::UpperCenter;
  return o;
}

// A badge: the booster's icon over its time left.
BoosterRunningUI MakeBadge(lb::SceneObject& column) {
  BoosterRunningUI ui;
  lb::SceneObject* o = UiKit::Place("BoosterRunning", &column, {0.5f, 1}, {}, kBadge);
  // The icon fills the top 112 of the badge's 148, and the time label takes the remaining 36,
  // centred 18 above the bottom.
  lb::SceneObject* icon = UiKit::Place("Icon", o, {0.5f, 1}, {0, -kBadge.x / 2}, {kBadge.x, kBadge.x});
  ui.rImageIcon = lb::Ref<lb::Image>(UiKit::Image(icon, ""));
  ui.tmeshTime = lb::Ref<lb::Text>(UiKit::Label(o, "Time", "", {.size = UiKit::TypeSize::Small}, {0.5f, 0},
                                                {0, 18}, {kBadge.x + 20, 36}));
  ui.gobBoosterItem = lb::Ref<lb::SceneObject>(o);
  return ui;
}
}  // namespace

MerchantManager& Build(lb::SceneObject& managers, lb::SceneObject& battleCanvas) {
  BoosterIcons::RegisterAll();
  lb::SceneObject* right = Column(battleCanvas, "BoosterRight", UiKit::Margin::Row);
  // The inset skips the right column's margin and width plus one more margin, which becomes the
  // space between the columns.
  lb::SceneObject* left = Column(battleCanvas, "BoosterLeft", UiKit::Margin::Row * 2 + kBadge.x);
  lb::SceneObject* o = lb::SceneObject::Create("MerchantManager", &managers);
  auto* merchant = o->AddComponent<MerchantManager>();
  merchant->gobParentBoosterRight = lb::Ref<lb::SceneObject>(right);
  merchant->gobParentBoosterLeft = lb::Ref<lb::SceneObject>(left);
  merchant->makeBadge = &MakeBadge;
  return *merchant;
}
}  // namespace MerchantBuilder
