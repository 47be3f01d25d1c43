/*
 * Creates the welcome-back popup and the checker that decides when to offer it, then points each
 * at the other. The popup's buttons do no work of their own: they forward to OfflineRewardPopupUI.
 * The normal claim button starts hidden and is also registered with StaticVariable, so code
 * outside the popup can reach it.
 */
#include "game/offers/offline/offline_reward_builder.h"

#include "engine/ui/rect_transform.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/offers/offline/offline_reward_checker.h"
#include "game/offers/offline/offline_reward_popup.h"

namespace OfflineRewardBuilder {
namespace {
using lb::SceneObject;
using lb::Vec2;
constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr Vec2 kButton{400, 140};

// The popup's checker field stays empty here; Build fills it once the checker exists.
OfflineRewardPopupUI* BuildPopup(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "OfflineRewardPopup", {880, 780}, "WELCOME BACK");
  auto* p = f.root->AddComponent<OfflineRewardPopupUI>();
  p->popupType = PopupType::OFFLINE_REWARD;
  p->popup = lb::Ref<SceneObject>(f.root);
  p->rectPopup = lb::Ref<lb::RectTransform>(&lb::RectOf(*f.panel));
  SceneObject* m = f.main;
  UiKit::Label(m, "TextAway", "While you were away your heroes collected", {.size = UiKit::TypeSize::Body,
      .bold = false, .outline = UiKit::Outline::None}, kTop, {0, -170}, {760, 100});
  UiKit::Image(UiKit::Place("IconGold", m, kTop, {-150, -330}, {130, 130}), UiSprites::IconGold);
  p->tmeshGold = lb::Ref<lb::Text>(UiKit::Label(m, "TextGold", "", {.size = 72, .color = Palette::Gold,
      .align = lb::TextAnchor::MiddleLeft, .minSize = UiKit::TypeSize::Body}, kTop, {90, -330}, {340, 110}));

  // Each listener keeps this Ref and tests it on the tap, so a tap after the popup is destroyed
  // does nothing.
  lb::Ref<OfflineRewardPopupUI> self(p);
  // The two buttons sit at x -212 and +212. Being 400 wide, they leave a gap of 24 between them.
  lb::Button* video = UiKit::Button(m, "ButtonVideo", "\u25B6 CLAIM X3", UiKit::Look::Primary, kBottom,
                                    {-kButton.x / 2 - 12, 80}, kButton);
  video->onClick.AddListener([self] {
    if (OfflineRewardPopupUI* x = self.TryGet()) x->ClaimVideo();
  });
  lb::Button* normal = UiKit::Button(m, "ButtonNormal", "CLAIM", UiKit::Look::Secondary, kBottom,
                                     {kButton.x / 2 + 12, 80}, kButton);
  normal->onClick.AddListener([self] {
    if (OfflineRewardPopupUI* x = self.TryGet()) x->ClaimNormal();
  });
  normal->Owner().SetActive(false);
  p->btnClaimVideo = lb::Ref<lb::Button>(video);
  p->btnClaimNormal = lb::Ref<lb::Button>(normal);
  // The button's owner object is registered, not the Button component, as it is the object that
  // SetActive switches.
  StaticVariable::SetTarget(&StaticVariable::btnFreeClaim, &normal->Owner());
  // A frame may come without a close button; btnClose then stays unset.
  if (f.close) {
    p->btnClose = lb::Ref<lb::Button>(f.close);
    f.close->onClick.AddListener([self] {
      if (OfflineRewardPopupUI* x = self.TryGet()) x->Close();
    });
  }
  return p;
}
}  // namespace

// Both components must exist before the references are set, hence the linking at the end.
OfflineRewardRefs Build(SceneObject& managers, SceneObject& popupCanvas) {
  OfflineRewardRefs refs;
  refs.popup = BuildPopup(popupCanvas);
  SceneObject* o = SceneObject::Create("OffLineRewardChecker", &managers);
  refs.checker = o->AddComponent<OffLineRewardChecker>();
  refs.checker->OfflineReward = lb::Ref<OfflineRewardPopupUI>(refs.popup);
  refs.popup->checker = lb::Ref<OffLineRewardChecker>(refs.checker);
  return refs;
}
}  // namespace OfflineRewardBuilder
