/*
 * Assembles the popup layer: Build puts the back-key stack on the managers' object and the
 * backdrop on the popup canvas, then builds three message popups and hands them to the backdrop.
 * The popup builders share one pattern: take a frame, add the popup component to its root, fill
 * the content area, and store references to the labels and buttons that the component changes
 * later. Texts and icons given here are therefore starting values that Setup, ShowPopup or Init
 * can replace. Closing goes through TurnoffPopup, connected here for two of the popups and by
 * OopWarningPopup::OnCreate for the third.
 */
#include "game/core/ui/popups/popup_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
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
  // Later siblings are drawn over earlier ones, so the first place keeps the dimming behind the
  // popups.
  o->SetAsFirstSibling();
  UiKit::Backdrop(o, BackgroundPopup::kDefaultAlpha);  // takes the clicks beside the popups
  return o->AddComponent<BackgroundPopup>();
}

lb::Text* WarningLine(SceneObject* parent, Vec2 position, float width) {
  lb::Text* t = UiKit::Label(parent, "TextWarning", "", {.size = UiKit::TypeSize::Small, .color = Palette::Warning,
      .outline = UiKit::Outline::None}, kCentre, position, {width, 48});
  // The line starts switched off because switching it on is what makes it appear:
  // OopsCommonPopup::FlashWarning does so itself, and on the oops popup it starts
  // ShowTextWarningUI's fade.
  t->Owner().SetActive(false);
  return t;
}

OopsPopup* BuildOops(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "OopsPopup", {880, 620}, "Oops!");
  auto* p = f.root->AddComponent<OopsPopup>();
  p->popupType = PopupType::OOPS_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  // The 880 repeats the frame width passed above, so both must change together or the text will no
  // longer fit the panel.
  const float w = 880 - 2 * UiKit::Margin::Panel - 40;
  lb::Text* msg = UiKit::Label(f.main, "TextOop", p->txt2, {.size = UiKit::TypeSize::Body, .bold = false,
      .outline = UiKit::Outline::None}, kCentre, {0, 40}, {w, 230});
  lb::Text* warn = WarningLine(f.main, {0, -110}, w);
  // Added while the line is already off, so building the popup does not start a fade.
  warn->Owner().AddComponent<ShowTextWarningUI>();
  lb::Text* caption = nullptr;
  lb::Button* b = UiKit::Button(f.main, "ButtonGetIt", OopsPopup::kDefaultButton, UiKit::Look::Primary, kBottom,
                                {0, kActionButtonY}, kActionButtonSize, &caption);
  // Hidden to match OopsPopup::ShowPopup, which hides it at each opening; a later Setup decides
  // whether it appears.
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
  // A space instead of an empty title: a PopupFrame has no title label without a title, and
  // _popupName needs one for Setup to write into.
  PopupFrame f = UiKit::Popup(&canvas, "OopsCommonPopup", {880, 840}, " ");
  auto* p = f.root->AddComponent<OopsCommonPopup>();
  // Has to be set for each kind, since the field defaults to OOPS_POPUP and a popup that left it
  // alone would pass for the plain oops popup.
  p->popupType = PopupType::OOPS_COMMON_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  // The order is the meaning of Setup's indexIcon: 0 is gold, 1 the gem, 5 the warning sign.
  // Inserting a name in the middle would change the icon for existing callers, so add new ones at
  // the end.
  p->tture_IconItem = {UiSprites::IconGold, UiSprites::IconGem, UiSprites::IconCrystal, UiSprites::IconEnergy,
                       UiSprites::Lantern, UiSprites::IconWarning};
  const float w = 880 - 2 * UiKit::Margin::Panel - 40;
  lb::RawImage* icon = UiKit::Picture(UiKit::Place("IconTitle", f.main, kCentre, {0, 170}, {190, 190}),
      UiSprites::IconGem);
  lb::Text* info = UiKit::Label(f.main, "TextInfo", "", {.size = UiKit::TypeSize::Body, .bold = false,
      .outline = UiKit::Outline::None}, kCentre, {0, -40}, {w, 190});
  lb::Text* warn = WarningLine(f.main, {0, -165}, w);
  lb::Text* caption = nullptr;
  lb::Button* b = UiKit::Button(f.main, "ButtonAction", "OK", UiKit::Look::Primary, kBottom, {0, kActionButtonY},
                                kActionButtonSize, &caption);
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
  PopupFrame f = UiKit::Popup(&canvas, "OopWarningPopup", {880, 720}, "Oops!");
  // Its own canvas, so that Init can lift it above other overlays.
  f.root->AddComponent<lb::Canvas>();
  f.root->AddComponent<lb::UiRaycaster>();
  auto* p = f.root->AddComponent<OopWarningPopup>();
  p->popupType = PopupType::OOP_WARNING_POPUP;
  p->popup = lb::Ref<SceneObject>(f.root);
  p->popupTypes = {
      {OopWarningPopupType::WIFI, UiSprites::IconWarning, kWifiText},
      {OopWarningPopupType::VIDEO_NOTAVAILABLE, UiSprites::IconNoVideo, kVideoNotAvailableText},
  };
  const float w = 880 - 2 * UiKit::Margin::Panel - 40;
  lb::RawImage* icon = UiKit::Picture(UiKit::Place("Icon", f.main, kCentre, {0, 120}, {240, 200}),
      UiSprites::IconNoVideo);
  // The constant holds a backslash and an n where the break belongs. Init expands it for later
  // texts, but this first text goes straight to the label and has to be expanded here.
  lb::Text* text = UiKit::Label(f.main, "TextDescription", OopWarningPopup::ExpandLineBreaks(kVideoNotAvailableText),
      {.size = UiKit::TypeSize::Body, .bold = false, .outline = UiKit::Outline::None}, kCentre, {0, -75}, {w, 130});
  lb::Button* ok = UiKit::Button(f.main, "ButtonOk", "OK", UiKit::Look::Primary, kBottom, {0, kActionButtonY},
      kActionButtonSize);
  p->textDescription = lb::Ref<lb::Text>(text);
  p->icon = lb::Ref<lb::RawImage>(icon);
  // Neither button gets a listener here. OopWarningPopup::OnCreate connects both and skips empty
  // references, so these must be filled before the popup is first switched on.
  p->btnClose = lb::Ref<lb::Button>(f.close);
  p->btnOk = lb::Ref<lb::Button>(ok);
  return p;
}
}  // namespace

PopupCanvasRefs Build(lb::SceneObject& popupCanvas, lb::SceneObject& managers) {
  UiSprites::RegisterAll();
  PopupCanvasRefs refs;
  refs.escControl = lb::Ref<EscapeControl>(managers.AddComponent<EscapeControl>());
  BackgroundPopup* backdrop = BuildBackdrop(popupCanvas);
  refs.backdrop = lb::Ref<BackgroundPopup>(backdrop);
  refs.oops = lb::Ref<OopsPopup>(BuildOops(popupCanvas));
  refs.oopsCommon = lb::Ref<OopsCommonPopup>(BuildOopsCommon(popupCanvas));
  refs.oopWarning = lb::Ref<OopWarningPopup>(BuildOopWarning(popupCanvas));
  // The casts give the braced list a single element type; with three different pointer types the
  // loop would not compile.
  for (PopupUIComponent* p : {static_cast<PopupUIComponent*>(&refs.oops.Get()),
                              static_cast<PopupUIComponent*>(&refs.oopsCommon.Get()),
                              static_cast<PopupUIComponent*>(&refs.oopWarning.Get())}) {
    backdrop->RegisterPopup(p);
  }
  return refs;
}

}  // namespace PopupCanvasBuilder
