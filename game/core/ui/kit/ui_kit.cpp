/*
 * Assembles UI widgets from scene objects, anchored rects and components, and hands back pointers
 * to the parts a caller goes on to change. Place makes the object, while Image, Picture and Text
 * each add one styled component to an object that already exists. The larger builders combine
 * these. Those that name a sprite from UiSprites first call RegisterAll, and since they also call
 * one another, it can run several times for one widget and must tolerate that.
 */
#include "game/core/ui/kit/ui_kit.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace UiKit {
using lb::SceneObject;
using lb::Vec2;

SceneObject* Place(const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Place(anchor, position, size);
  return o;
}

lb::Image* Image(SceneObject* o, const std::string& sprite, const ImageStyle& style) {
  auto* img = o->AddComponent<lb::Image>();
  img->sprite = sprite;
  img->color = style.color;
  // Without sliced the type stays at the component's default, which leaves Bar free to set Filled
  // afterwards.
  if (style.sliced) img->type = lb::ImageType::Sliced;
  img->raycastTarget = style.raycast;
  return img;
}

lb::RawImage* Picture(SceneObject* o, const std::string& texture, lb::Color color) {
  auto* img = o->AddComponent<lb::RawImage>();
  img->texture = texture;
  img->color = color;
  // Pictures are decoration: with this off, touches go to whatever lies behind. Text does the
  // same, so a caption does not take the press from its button.
  img->raycastTarget = false;
  return img;
}

lb::Text* Text(SceneObject* o, const std::string& value, const TextStyle& style) {
  auto* t = o->AddComponent<lb::Text>();
  t->SetText(value);
  t->fontSize = style.size;
  t->bold = style.bold;
  t->alignment = style.align;
  t->color = style.color;
  t->wrap = style.wrap;
  // A positive minSize lets the text shrink to fit its box, between minSize and size; zero keeps
  // the size fixed. A button caption, for example, may go down to 24.
  if (style.minSize > 0) {
    t->autoSize = true;
    t->maxFontSize = style.size;
    t->minFontSize = style.minSize;
  }
  switch (style.outline) {
    case Outline::None:
      break;
    case Outline::Soft:
      t->outlineColor = Palette::TextOutline.WithAlpha(0.6f);
      t->outlineWidth = 2;
      break;
    case Outline::Full:
      t->outlineColor = Palette::TextOutline;
      t->outlineWidth = 3;
      break;
  }
  t->raycastTarget = false;
  return t;
}

lb::Text* Label(SceneObject* parent, const std::string& name, const std::string& value, const TextStyle& style,
                Vec2 anchor, Vec2 position, Vec2 size) {
  return Text(Place(name, parent, anchor, position, size), value, style);
}

const char* ButtonSprite(Look look) {
  switch (look) {
    case Look::Primary:
      return UiSprites::ButtonPrimary;
    case Look::Secondary:
      return UiSprites::ButtonSecondary;
    // Breaks out to the final return, which also catches a value outside the enum. With no default
    // case, compilers can warn when a new Look is not handled.
    case Look::Disabled:
      break;
  }
  return UiSprites::ButtonDisabled;
}

// The look picks the face sprite and nothing else; the Button component is set up the same way for
// each look. The face must be a raycast target, as it is the graphic that receives the press.
lb::Button* Button(SceneObject* parent, const std::string& name, Look look, Vec2 anchor, Vec2 position, Vec2 size) {
  UiSprites::RegisterAll();
  SceneObject* o = Place(name, parent, anchor, position, size);
  lb::Image* face = Image(o, ButtonSprite(look), {.sliced = true, .raycast = true});
  auto* b = o->AddComponent<lb::Button>();
  b->targetGraphic = lb::Ref<lb::Graphic>(face);
  b->pressScale = 0.95f;
  return b;
}

lb::Button* Button(SceneObject* parent, const std::string& name, const std::string& caption, Look look, Vec2 anchor,
                   Vec2 position, Vec2 size, lb::Text** captionOut) {
  lb::Button* b = Button(parent, name, look, anchor, position, size);
  // The caption box is smaller than the button, so text shrinks before it reaches the edge: a 300
  // by 100 button gets a 276 by 84 box, raised 4 units from the centre.
  lb::Text* t = Label(&b->Owner(), "Content", caption,
        {.size = TypeSize::ButtonCaption, .outline = Outline::Soft, .minSize = 24}, {0.5f, 0.5f}, {0, 4},
        {size.x - 24, size.y - 16});
  // Callers that never change the caption may pass null.
  if (captionOut) *captionOut = t;
  return b;
}

lb::Image* Row(SceneObject* o, bool selected, lb::Color tint) {
  UiSprites::RegisterAll();
  return Image(o, selected ? UiSprites::RowSelected : UiSprites::Row, {.color = tint, .sliced = true});
}

// Sits at the parent's top right corner and starts hidden; raise alpha on the returned group to
// show it. The group also keeps the dot from blocking touches on the parent, whether shown or not.
lb::CanvasGroup* RedDot(SceneObject* parent, const std::string& name, Vec2 position, float size) {
  UiSprites::RegisterAll();
  SceneObject* o = Place(name, parent, {1, 1}, position, {size, size});
  Image(o, UiSprites::RedDot);
  auto* g = o->AddComponent<lb::CanvasGroup>();
  g->alpha = 0;
  g->interactable = false;
  g->blocksRaycasts = false;
  return g;
}

// Returns the fill, not the background, so the caller shows progress by setting fillAmount on the
// result. It starts full.
lb::Image* Bar(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, lb::Color fill) {
  UiSprites::RegisterAll();
  SceneObject* bar = Place(name, parent, anchor, position, size);
  Image(bar, UiSprites::BarBack, {.sliced = true});
  SceneObject* f = lb::CreateUiObject("Fill", bar);
  // The inset of 6 on each edge leaves the background visible as a frame: a 200 by 40 bar has a
  // 188 by 28 fill.
  lb::RectOf(*f).Stretch({0, 0}, {1, 1}, 6, 6, 6, 6);
  lb::Image* img = Image(f, UiSprites::BarFill, {.color = fill});
  img->type = lb::ImageType::Filled;
  img->fillMethod = lb::FillMethod::Horizontal;
  img->fillAmount = 1;
  return img;
}

PriceButtonParts PriceButton(SceneObject* parent, const std::string& name, const std::string& caption, Look look,
                             Vec2 anchor, Vec2 position, Vec2 size, const std::string& captionName,
                             const std::string& priceName) {
  PriceButtonParts parts;
  parts.button = Button(parent, name, look, anchor, position, size);
  SceneObject* root = &parts.button->Owner();
  // Relies on Button putting the face image on the same object as the Button component.
  parts.face = root->GetComponent<lb::Image>();
  const float pad = 12;
  SceneObject* label = lb::CreateUiObject(captionName, root);
  // Caption and price split the button at half height. Insets run left, bottom, right, top, so on
  // a button 100 high the caption gets 46 units and the price 42.
  lb::RectOf(*label).Stretch({0, 0.5f}, {1, 1}, pad, 0, pad, 4);
  parts.caption = Text(label, caption, {.size = 30, .wrap = false, .minSize = TypeSize::Smallest});
  SceneObject* price = lb::CreateUiObject(priceName, root);
  lb::RectOf(*price).Stretch({0, 0}, {1, 0.5f}, pad, 8, pad, 0);
  // Starts empty; the caller writes the price through parts.price.
  parts.price = Text(price, "", {.size = 36, .wrap = false, .minSize = TypeSize::Smallest});
  return parts;
}

// Builds root, panel and main, nested in that order, with popup content meant for main. The title
// and close fields are assigned only when a title is given or withClose is set, so check them
// before use.
PopupFrame Popup(SceneObject* canvas, const std::string& name, Vec2 size, const std::string& title, bool withClose) {
  UiSprites::RegisterAll();
  // Clamp first: the title band and label widths below are worked out from this size.
  size.x = std::min(size.x, kPopupMaxWidth);
  PopupFrame f;
  f.root = Place(name, canvas, {0.5f, 0.5f}, {0, 0}, size);
  f.root->AddComponent<lb::CanvasGroup>();

  f.panel = lb::CreateUiObject("ComonPopup", f.root);
  lb::RectOf(*f.panel).Stretch();
  lb::Image* panel = Image(f.panel, UiSprites::Panel, {.sliced = true, .raycast = true});
  panel->pixelsPerUnit = 160;  // rounder corners on big panels

  f.main = lb::CreateUiObject("Main", f.panel);
  lb::RectOf(*f.main).Stretch({0, 0}, {1, 1}, Margin::Panel, Margin::Panel, Margin::Panel, Margin::Panel);

  if (!title.empty()) {
    // A darker band behind the title ties it to the panel's top edge.
    SceneObject* band = Place("TitleBand", f.main, {0.5f, 1}, {0, -kPopupTitleHeight / 2},
                              {size.x - 2 * Margin::Panel, kPopupTitleHeight});
    Row(band);
    // Shares the band's anchor and offset so that it lies over it, but is 200 units narrower,
    // which leaves 100 free on each side, the right one towards the close button.
    f.title = Label(f.main, "TextTitle", title,
                    {.size = TypeSize::PopupTitle, .color = Palette::Gold, .minSize = 36}, {0.5f, 1},
                    {0, -kPopupTitleHeight / 2}, {size.x - 2 * Margin::Panel - 200, kPopupTitleHeight});
  }
  if (withClose) {
    // A child of the panel rather than of main, so the inner margin does not shift it and
    // replacing main's children does not remove it.
    SceneObject* c = Place("ButtonClose", f.panel, {1, 1}, {-18, -18}, {104, 104});
    lb::Image* img = Image(c, UiSprites::Close, {.raycast = true});
    f.close = c->AddComponent<lb::Button>();
    f.close->targetGraphic = lb::Ref<lb::Graphic>(img);
    f.close->pressScale = 0.9f;
  }
  // Handed over inactive, so the caller can fill it before calling SetActive(true).
  f.root->SetActive(false);
  return f;
}

// The view is the fixed window that clips; the content is the taller strip that moves inside it.
// Add rows under parts.content, where the layout group stacks them.
ScrollListParts ScrollList(SceneObject* parent, float left, float bottom, float right, float top) {
  ScrollListParts parts;
  parts.view = lb::CreateUiObject("Scroll", parent);
  lb::RectOf(*parts.view).Stretch({0, 0}, {1, 1}, left, bottom, right, top);
  parts.view->AddComponent<lb::RectMask>();
  parts.view->AddComponent<lb::Image>()->color = lb::Color::Clear();
  parts.scroll = parts.view->AddComponent<lb::ScrollView>();
  parts.content = lb::CreateUiObject("Content", parts.view);
  lb::RectTransform& cr = lb::RectOf(*parts.content);
  // Anchored along the view's top edge with a top pivot, so the width follows the view and added
  // rows make the strip grow downwards.
  cr.SetAnchors({0, 1}, {1, 1});
  cr.SetPivot({0.5f, 1});
  cr.SetAnchoredPosition({0, 0});
  cr.SetSizeDelta({0, 0});
  auto* vertical = parts.content->AddComponent<lb::VerticalLayoutGroup>();
  vertical->spacing = Margin::Row;
  vertical->padding = {0, 0, 8, Margin::Panel};
  vertical->childAlignment = lb::TextAnchor::UpperCenter;
  // Takes the height from the layout: three rows of 100 give 300 plus two row gaps and the
  // padding. The zero size delta above is only a start value.
  parts.content->AddComponent<lb::ContentSizeFitter>()->verticalFit = lb::ContentSizeFitter::Fit::PreferredSize;
  parts.scroll->content = lb::Ref<lb::RectTransform>(&cr);
  parts.scroll->movementType = lb::ScrollView::Movement::Clamped;
  return parts;
}

// Covers the parent of an existing object. It is a raycast target at any alpha, so touches stop
// here instead of reaching what lies behind.
lb::Image* Backdrop(SceneObject* o, float alpha) {
  lb::RectOf(*o).Stretch();
  return Image(o, "", {.color = lb::Color::Black().WithAlpha(alpha), .raycast = true});
}

}  // namespace UiKit
