/*
 * Assembles the plane feature: templates for the plane and its boxes, the manager's scene object
 * and the popup. Build creates them and returns the plane template, manager and popup in one
 * struct. PlaneTemplate captures both box templates, so any plane can carry either box and
 * FlyControl::Setup chooses. The template functions register the sprites before drawing with them.
 * The manager's planeLinks and the popup's box are not filled in here.
 */
#include "game/battle/plane/plane_builder.h"

#include "engine/render/renderers.h"
#include "game/battle/plane/box_control.h"
#include "game/battle/plane/first_aid_kit_manager.h"
#include "game/battle/plane/first_aid_kit_popup.h"
#include "game/battle/plane/fly_control.h"
#include "game/battle/plane/plane_art.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/kit/ui_kit.h"

namespace PlaneBuilder {
namespace {
// Anchors as fractions of the parent: offsets from kTop are negative to go down, offsets from
// kBottom positive to go up.
constexpr lb::Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr const char* kPlay = "\u25B6 ";

lb::SpriteRenderer* Draw(lb::SceneObject* o, const char* sprite, int order) {
  auto* r = o->AddComponent<lb::SpriteRenderer>();
  r->SetSprite(sprite);
  // All parts share one layer, so the order alone decides: parachute 29, box 30, lid 31 and plane
  // 40, which keeps the plane in front of the box it drops.
  r->sortingLayer = lb::SortingLayer::Effect;
  r->orderInLayer = order;
  return r;
}
}  // namespace

lb::TemplatePtr BoxTemplate(bool firstAid) {
  const char* name = firstAid ? "FirstAidBox" : "MysteryBox";
  // The captures are by value because the function runs after BoxTemplate has returned; `name`
  // points to a string literal, so it stays valid.
  return std::make_shared<const lb::Template>(name, [name, firstAid](lb::SceneObject* parent) {
    PlaneArt::RegisterAll();
    lb::SceneObject* o = lb::SceneObject::Create(name, parent);
    Draw(o, firstAid ? PlaneArt::kKitBox : PlaneArt::kMysteryBox, 30);
    lb::SceneObject* lid = lb::SceneObject::Create("Lid", o);
    Draw(lid, firstAid ? PlaneArt::kKitLid : PlaneArt::kMysteryLid, 31);
    // Taken from BoxLook's default, so the lid starts at the rest position the box uses. The
    // body's top is at 0.23 and the lid's underside at 0.26 - 0.06 = 0.20, so they overlap a
    // little.
    lid->SetLocalPosition(BoxLook{}.lidRest);
    lb::SceneObject* chute = lb::SceneObject::Create("Parachute", o);
    // The cords reach 0.42 below the parachute's origin, so they end at 0.30, just under the lid's
    // top at 0.32.
    chute->SetLocalPosition({0, 0.72f});
    Draw(chute, PlaneArt::kParachute, 29);
    lb::SceneObject* click = lb::SceneObject::Create("ClickPos", o);
    auto* box = o->AddComponent<BoxControl>();
    box->boxType = firstAid ? BoxControlType::FIRST_AID_KIT : BoxControlType::MYSTERY;
    box->clickPos = lb::Ref<lb::SceneObject>(click);
    box->target = {0, kLandingY};
    box->rangePick = 0.6f;  // short of the nearest enemy and hero slots from any landing point
    box->rangeRand = 0.3f;
    box->timeFly = 3.0f;
    box->emitNumber = 6;
    box->currency = Currency::GOLD;
    box->anim.parachute = lb::Ref<lb::SceneObject>(chute);
    box->anim.lid = lb::Ref<lb::SceneObject>(lid);
    return o;
  });
}

lb::TemplatePtr PlaneTemplate() {
  lb::TemplatePtr mystery = BoxTemplate(false), kit = BoxTemplate(true);
  return std::make_shared<const lb::Template>("Airline", [mystery, kit](lb::SceneObject* parent) {
    PlaneArt::RegisterAll();
    lb::SceneObject* o = lb::SceneObject::Create("Airline", parent);
    lb::SceneObject* body = lb::SceneObject::Create("Body", o);
    Draw(body, PlaneArt::kPlane, 40);
    auto* fly = o->AddComponent<FlyControl>();
    fly->timeMove = 2.5f;
    // Entry order must match the index FlyControl::Setup uses, here and in the two arrays below.
    // The first-aid plane enters at (4.4, 3.6), slows to (-0.4, 3.6) and leaves at (-4.4, 3.6),
    // because the exit negates the start's x.
    fly->startPoss = {lb::Vec2{-4.4f, kFlightY}, lb::Vec2{4.4f, kFlightY - 0.3f}};
    fly->targetPoss = {lb::Vec2{0.4f, kFlightY}, lb::Vec2{-0.4f, kFlightY - 0.3f}};
    fly->spawnGOs = {mystery, kit};
    // The drawing is a child of its own, so mirroring its scale leaves the root alone.
    fly->body = lb::Ref<lb::SceneObject>(body);
    return o;
  });
}

FirstAidKitPopup* BuildPopup(lb::SceneObject& popupCanvas) {
  PopupFrame f = UiKit::Popup(&popupCanvas, "FirstAidKitPopup", {880, 960}, "FIRST-AID KIT");
  auto* p = f.root->AddComponent<FirstAidKitPopup>();
  p->popupType = PopupType::FIRST_AID_KIT_POPUP;
  p->popup = lb::Ref<lb::SceneObject>(f.root);
  lb::SceneObject* m = f.main;
  lb::SceneObject* icon = UiKit::Place("Icon", m, kTop, {0, -230}, {240, 240});
  UiKit::Image(icon, PlaneArt::kKitBox);
  UiKit::Label(m, "TextInfo", "Halve the HP of every enemy while the kit lasts",
               {.size = UiKit::TypeSize::Body, .outline = UiKit::Outline::None}, kTop, {0, -430}, {760, 110});
  // The listeners below outlive this function, so each captures this reference by value.
  lb::Ref<FirstAidKitPopup> self(p);
  lb::Button* video = UiKit::Button(m, "ButtonVideo", std::string(kPlay) + "WATCH", UiKit::Look::Primary, kBottom,
                                    {-200, 150}, {360, 140});
  UiKit::PriceButtonParts buy = UiKit::PriceButton(m, "ButtonBuy", "BUY", UiKit::Look::Primary, kBottom,
                                                   {200, 150}, {360, 140});
  // The label uses the same constant that Buy charges, so the shown price follows it.
  if (buy.price) buy.price->text = std::string(DefaultValue::GEM_ICON) + " " + std::to_string(FirstAidKitPopup::kGemPrice);
  video->onClick.AddListener([self] { self->WatchVideo(); });
  buy.button->onClick.AddListener([self] { self->Buy(); });
  p->buyBtn = lb::Ref<lb::SceneObject>(&buy.button->Owner());
  // ShowPopup sets this face's sprite on each opening, so the Primary look given above lasts only
  // until then.
  p->buyFace = lb::Ref<lb::Image>(buy.face);
  p->noteText = lb::Ref<lb::Text>(UiKit::Label(m, "TextNote", "", {.size = UiKit::TypeSize::Small,
      .color = Palette::Warning, .outline = UiKit::Outline::None}, kBottom, {0, 50}, {760, 50}));
  // Closing has to go through TurnoffPopup, since that is what calls Fall on the box.
  if (f.close) f.close->onClick.AddListener([self] { self->TurnoffPopup(); });
  return p;
}

PlaneRefs Build(lb::Scene& scene, lb::SceneObject& popupCanvas) {
  PlaneRefs refs;
  refs.plane = PlaneTemplate();
  lb::SceneObject* o = scene.CreateObject("FirstAidKitManager");
  refs.firstAid = o->AddComponent<FirstAidKitManager>();
  refs.firstAid->flyGO = refs.plane;
  refs.popup = BuildPopup(popupCanvas);
  return refs;
}
}  // namespace PlaneBuilder
