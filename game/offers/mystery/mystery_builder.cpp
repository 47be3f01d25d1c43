/*
 * Assembles the mystery box feature in code: the manager goes on the shared managers object with
 * its offers, and the popup gets its widgets and listeners. Its three claim buttons occupy the
 * same spot, and MysteryPopup::SetupMystery later chooses which one shows. The free and skip-ads
 * buttons grant at once, while the video button goes through MysteryPopup::Claim.
 */
#include "game/offers/mystery/mystery_builder.h"

#include "game/core/ui/kit/ui_kit.h"
#include "game/offers/mystery/mystery_manager.h"
#include "game/offers/mystery/mystery_popup.h"

namespace MysteryBuilder {
namespace {
constexpr lb::Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr const char* kPlay = "\u25B6 ";
}  // namespace

MysteryPopup* BuildPopup(lb::SceneObject& popupCanvas) {
  PopupFrame f = UiKit::Popup(&popupCanvas, "MysteryPopup", {880, 900}, "MYSTERY BOX");
  auto* p = f.root->AddComponent<MysteryPopup>();
  p->popupType = PopupType::MYSTERY_POPUP;
  p->popup = lb::Ref<lb::SceneObject>(f.root);
  p->hideOnBackground = true;
  lb::SceneObject* m = f.main;
  p->mysteryIcon = lb::Ref<lb::Image>(UiKit::Image(UiKit::Place("Icon", m, kTop, {0, -230}, {240, 240}), ""));
  p->coinText = lb::Ref<lb::Text>(UiKit::Label(m, "CoinText", "", {.size = 52, .outline = UiKit::Outline::None},
                                               kTop, {0, -460}, {760, 170}));
  lb::Ref<MysteryPopup> self(p);
  const lb::Vec2 at{0, 110}, size{460, 150};
  lb::Button* freeBtn = UiKit::Button(m, "ButtonFree", "CLAIM", UiKit::Look::Primary, kBottom, at, size);
  lb::Button* video = UiKit::Button(m, "ButtonVideo", std::string(kPlay) + "WATCH", UiKit::Look::Primary, kBottom,
                                    at, size);
  lb::Button* skip = UiKit::Button(m, "ButtonSkipAds", "CLAIM FREE", UiKit::Look::Primary, kBottom, at, size);
  freeBtn->onClick.AddListener([self] { self->ClaimFreeGoldIgnoreAds(); });
  video->onClick.AddListener([self] { self->Claim(); });
  skip->onClick.AddListener([self] { self->ClaimFreeGoldIgnoreAds(); });
  // The order must match MysteryPopup::Btn (free 0, video 1, skip-ads 2), because SetupMystery
  // picks the objects by those indexes.
  p->btns = {lb::Ref<lb::SceneObject>(&freeBtn->Owner()), lb::Ref<lb::SceneObject>(&video->Owner()),
             lb::Ref<lb::SceneObject>(&skip->Owner())};
  // With all three left active they would cover one another, so the free button alone stays on
  // until an offer is set up.
  video->Owner().SetActive(false);
  skip->Owner().SetActive(false);
  if (f.close) f.close->onClick.AddListener([self] { self->TurnoffPopup(); });
  return p;
}

MysteryRefs Build(lb::SceneObject& managers, lb::SceneObject& popupCanvas) {
  MysteryRefs refs;
  refs.manager = managers.AddComponent<MysteryManager>();
  // Find gives null when the offers are not loaded; RollOffer then falls back to MysteryItemSO(0).
  refs.manager->mysterySO = MysterySO::Find();
  refs.popup = BuildPopup(popupCanvas);
  return refs;
}
}  // namespace MysteryBuilder
