#include "game/core/ui/popups/popup_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/popups/popup_frame.h"
#include "game/core/ui/ui_sprites.h"

namespace PopupCanvasBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kActionButtonSize{400, 124};
constexpr float kActionButtonY = 70;

BackgroundPopup* BuildBackdrop(SceneObject& canvas) {
  SceneObject* o = lb::CreateUiObject("BackgroundPopup", &canvas);
  o->SetAsFirstSibling();
  lb::RectOf(*o).Stretch();
  auto* img = o->AddComponent<lb::Image>();
  img->color = lb::Color(0, 0, 0, BackgroundPopup::kDefaultAlpha);
  img->raycastTarget = true;  // takes the clicks beside the popups
  return o->AddComponent<BackgroundPopup>();
}

lb::Text* WarningLine(SceneObject* parent, Vec2 position, float width) {
  lb::Text* t = PopupLook::MakeLabel(parent, "TextWarning", "", PopupLook::kSmallSize, true, TextAnchor::MiddleCenter,
                                     kCentre, position, {width, 48});
  t->color = UiPalette::Warning;
  t->Owner().SetActive(false);
  return t;
}

OopsPopup* BuildOops(SceneObject& canvas) {
  PopupFrame f = PopupLook::MakeFrame(&canvas, "OopsPopup", {880, 620}, "Oops!");
  auto* p = f.root->AddComponent<OopsPopup>();
  p->popupType = PopupType::OOPS_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  const float w = 880 - 2 * PopupLook::kMargin - 40;
  lb::Text* msg = PopupLook::MakeLabel(f.main, "TextOop", p->txt2, PopupLook::kBodySize, false,
                                       TextAnchor::MiddleCenter, kCentre, {0, 40}, {w, 230});
  lb::Text* warn = WarningLine(f.main, {0, -110}, w);
  warn->Owner().AddComponent<ShowTextWarningUI>();
  lb::Text* caption = nullptr;
  lb::Button* b = PopupLook::MakeButton(f.main, "ButtonGetIt", OopsPopup::kDefaultButton, kBottom,
                                        {0, kActionButtonY}, kActionButtonSize, UiSprites::ButtonPrimary, &caption);
  b->Owner().SetActive(false);
  p->txtOosp = lb::Ref<lb::Text>(msg);
  p->txtWarning = lb::Ref<lb::Text>(warn);
  p->button = lb::Ref<SceneObject>(&b->Owner());
  p->tmeshButton = lb::Ref<lb::Text>(caption);
  lb::Ref<OopsPopup> ref(p);
  f.close->onClick.AddListener([ref] { ref->TurnoffPopup(); });
  return p;
}

OopsCommonPopup* BuildOopsCommon(SceneObject& canvas) {
  PopupFrame f = PopupLook::MakeFrame(&canvas, "OopsCommonPopup", {880, 840}, " ");
  auto* p = f.root->AddComponent<OopsCommonPopup>();
  p->popupType = PopupType::OOPS_COMMON_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  p->tture_IconItem = {UiSprites::IconGold, UiSprites::IconGem, UiSprites::IconCrystal, UiSprites::IconEnergy,
                       UiSprites::Lantern, PopupLook::IconWarning};
  const float w = 880 - 2 * PopupLook::kMargin - 40;
  SceneObject* iconObj = lb::CreateUiObject("IconTitle", f.main);
  lb::RectOf(*iconObj).Place(kCentre, {0, 170}, {190, 190});
  auto* icon = iconObj->AddComponent<lb::RawImage>();
  icon->texture = UiSprites::IconGem;
  icon->raycastTarget = false;
  lb::Text* info = PopupLook::MakeLabel(f.main, "TextInfo", "", PopupLook::kBodySize, false, TextAnchor::MiddleCenter,
                                        kCentre, {0, -40}, {w, 190});
  lb::Text* warn = WarningLine(f.main, {0, -165}, w);
  lb::Text* caption = nullptr;
  lb::Button* b = PopupLook::MakeButton(f.main, "ButtonAction", "OK", kBottom, {0, kActionButtonY},
                                        kActionButtonSize, UiSprites::ButtonPrimary, &caption);
  p->_popupName = lb::Ref<lb::Text>(f.title);
  p->_infoText = lb::Ref<lb::Text>(info);
  p->_btnText = lb::Ref<lb::Text>(caption);
  p->_warningText = lb::Ref<lb::Text>(warn);
  p->_btn = lb::Ref<lb::Button>(b);
  p->_rawImageTitle = lb::Ref<lb::RawImage>(icon);
  lb::Ref<OopsCommonPopup> ref(p);
  f.close->onClick.AddListener([ref] { ref->TurnoffPopup(); });
  return p;
}

OopWarningPopup* BuildOopWarning(SceneObject& canvas) {
  PopupFrame f = PopupLook::MakeFrame(&canvas, "OopWarningPopup", {880, 720}, "Oops!");
  // Its own canvas, so that Init can lift it above other overlays.
  f.root->AddComponent<lb::Canvas>();
  f.root->AddComponent<lb::UiRaycaster>();
  auto* p = f.root->AddComponent<OopWarningPopup>();
  p->popupType = PopupType::OOP_WARNING_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  p->popupTypes = {
      {OopWarningPopupType::WIFI, PopupLook::IconWarning, kWifiText},
      {OopWarningPopupType::VIDEO_NOTAVAILABLE, PopupLook::IconNoVideo, kVideoNotAvailableText},
  };
  const float w = 880 - 2 * PopupLook::kMargin - 40;
  SceneObject* iconObj = lb::CreateUiObject("Icon", f.main);
  lb::RectOf(*iconObj).Place(kCentre, {0, 120}, {240, 200});
  auto* icon = iconObj->AddComponent<lb::RawImage>();
  icon->texture = PopupLook::IconNoVideo;
  icon->raycastTarget = false;
  lb::Text* text = PopupLook::MakeLabel(f.main, "TextDescription",
                                        OopWarningPopup::ExpandLineBreaks(kVideoNotAvailableText),
                                        PopupLook::kBodySize, false, TextAnchor::MiddleCenter, kCentre, {0, -75},
                                        {w, 130});
  lb::Button* ok = PopupLook::MakeButton(f.main, "ButtonOk", "OK", kBottom, {0, kActionButtonY}, kActionButtonSize,
                                         UiSprites::ButtonPrimary);
  p->textDescription = lb::Ref<lb::Text>(text);
  p->icon = lb::Ref<lb::RawImage>(icon);
  p->btnClose = lb::Ref<lb::Button>(f.close);
  p->btnOk = lb::Ref<lb::Button>(ok);
  return p;
}
}  // namespace

PopupCanvasRefs Build(lb::SceneObject& popupCanvas, lb::SceneObject& managers) {
  PopupLook::RegisterSprites();
  PopupCanvasRefs refs;
  refs.escControl = lb::Ref<EscapeControl>(managers.AddComponent<EscapeControl>());
  BackgroundPopup* backdrop = BuildBackdrop(popupCanvas);
  refs.backdrop = lb::Ref<BackgroundPopup>(backdrop);
  refs.oops = lb::Ref<OopsPopup>(BuildOops(popupCanvas));
  refs.oopsCommon = lb::Ref<OopsCommonPopup>(BuildOopsCommon(popupCanvas));
  refs.oopWarning = lb::Ref<OopWarningPopup>(BuildOopWarning(popupCanvas));
  for (PopupUIComponent* p : {static_cast<PopupUIComponent*>(&refs.oops.Get()),
                              static_cast<PopupUIComponent*>(&refs.oopsCommon.Get()),
                              static_cast<PopupUIComponent*>(&refs.oopWarning.Get())}) {
    backdrop->RegisterPopup(p);
  }
  return refs;
}

}  // namespace PopupCanvasBuilder
