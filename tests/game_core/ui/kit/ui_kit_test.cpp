/*
 * Builds popups, labels, buttons, a red dot and a price button through the kit on the fixture's
 * canvas, then checks the objects that come out. Parts are compared both through the returned
 * pointers and by child path, so the two ways of reaching them must agree. Layout and presses need
 * the driver to step first; sizes, sprites and text styles are read straight after the build.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "tests/game_core/ui/widgets/widgets_fixture.h"

using widgets_test::WidgetTest;

namespace {
// Gives null both when the path finds no object and when the object has no Text.
lb::Text* TextAt(lb::SceneObject& root, const char* path) {
  lb::SceneObject* o = root.Find(path);
  return o ? o->GetComponent<lb::Text>() : nullptr;
}
}  // namespace

TEST_F(WidgetTest, KitPopupIsCentredClampedAndNamedAsScreensLookItUp) {
  // The asked width of 1400 is cut to kPopupMaxWidth, while the height of 700 passes through.
  PopupFrame f = UiKit::Popup(canvas, "Wide", {1400, 700}, "TITLE");
  EXPECT_FALSE(f.root->ActiveSelf());
  EXPECT_EQ(lb::RectOf(*f.root).SizeDelta(), (lb::Vec2{UiKit::kPopupMaxWidth, 700}));
  ASSERT_NE(f.root->GetComponent<lb::CanvasGroup>(), nullptr);
  // The spelling "ComonPopup" is part of the lookup path: the popup tests press the close button
  // through it, so a rename has to reach them too.
  EXPECT_EQ(f.panel, f.root->Find("ComonPopup"));
  EXPECT_EQ(f.main, f.root->Find("ComonPopup/Main"));
  ASSERT_EQ(f.title, TextAt(*f.root, "ComonPopup/Main/TextTitle"));
  EXPECT_EQ(f.title->text, "TITLE");
  EXPECT_EQ(f.title->maxFontSize, UiKit::TypeSize::PopupTitle);
  EXPECT_EQ(f.title->color, Palette::Gold);
  ASSERT_NE(f.close, nullptr);
  EXPECT_EQ(&f.close->Owner(), f.root->Find("ComonPopup/ButtonClose"));
  // The panel takes the presses that land on it; the content keeps the margins.
  EXPECT_TRUE(f.panel->GetComponent<lb::Image>()->raycastTarget);
  // A popup is built inactive, so it is switched on and stepped once before its world rectangles
  // are measured.
  f.root->SetActive(true);
  driver->Step(1);
  lb::Rect panel = lb::RectOf(*f.panel).WorldRect(), main = lb::RectOf(*f.main).WorldRect();
  // The margin is in canvas units and the rectangles in world units; panel.w / kPopupMaxWidth is
  // the scale between them, as this popup was clamped to that width.
  EXPECT_NEAR(main.w, panel.w - 2 * UiKit::Margin::Panel * panel.w / UiKit::kPopupMaxWidth, 0.01f);

  // With an empty title and a false last argument, both pointers stay null and no TextTitle child
  // is made.
  PopupFrame bare = UiKit::Popup(canvas, "Bare", {600, 400}, "", false);
  EXPECT_EQ(bare.title, nullptr);
  EXPECT_EQ(bare.close, nullptr);
  EXPECT_EQ(bare.root->Find("ComonPopup/Main/TextTitle"), nullptr);
  EXPECT_EQ(lb::RectOf(*bare.root).SizeDelta(), (lb::Vec2{600, 400}));
}

TEST_F(WidgetTest, KitTextStylesSetOutlineShrinkAndNeverTakePresses) {
  struct Case {
    const char* name;
    UiKit::TextStyle style;
    float outlineWidth;
    lb::Color outline;
    bool autoSize;
  } cases[] = {
      {"battlefield", {.size = UiKit::TypeSize::Damage}, 3, Palette::TextOutline, false},
      {"button caption", {.outline = UiKit::Outline::Soft}, 2, Palette::TextOutline.WithAlpha(0.6f), false},
      {"panel", {.outline = UiKit::Outline::None}, 0, lb::Color::Clear(), false},
      {"shrinking", {.size = UiKit::TypeSize::Body, .minSize = UiKit::TypeSize::Smallest}, 3, Palette::TextOutline,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lb::Text* t = UiKit::Label(canvas, c.name, "1.50K", c.style, {0.5f, 0.5f}, {0, 0}, {300, 60});
    EXPECT_EQ(t->text, "1.50K");
    EXPECT_EQ(t->fontSize, c.style.size);
    EXPECT_EQ(t->outlineWidth, c.outlineWidth);
    // With no outline the width is 0 and the colour is never seen, so it is left unchecked.
    if (c.outlineWidth > 0) {
      EXPECT_EQ(t->outlineColor, c.outline);
    }
    // Setting minSize is what turns shrinking on; the style's size then becomes the upper limit.
    EXPECT_EQ(t->autoSize, c.autoSize);
    if (c.autoSize) {
      EXPECT_EQ(t->maxFontSize, c.style.size);
      EXPECT_EQ(t->minFontSize, UiKit::TypeSize::Smallest);
    }
    // A caption lies over its button, so a label that took presses would keep them from it.
    EXPECT_FALSE(t->raycastTarget);
    EXPECT_EQ(lb::RectOf(t->Owner()).SizeDelta(), (lb::Vec2{300, 60}));
  }
}

TEST_F(WidgetTest, KitButtonsWearTheirLookAndReactToAPress) {
  struct Case {
    UiKit::Look look;
    const char* sprite;
  } cases[] = {{UiKit::Look::Primary, UiSprites::ButtonPrimary},
               {UiKit::Look::Secondary, UiSprites::ButtonSecondary},
               {UiKit::Look::Disabled, UiSprites::ButtonDisabled}};
  float x = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    // Anchored to the top left, an offset of -500 lies 500 below the top edge, where the tap at
    // {x, 500} lands.
    lb::Button* b = UiKit::Button(canvas, c.sprite, "GO", c.look, {0, 1}, {x, -500}, {240, 110});
    auto* face = b->Owner().GetComponent<lb::Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->sprite, c.sprite);
    EXPECT_TRUE(lb::Sprites::Has(c.sprite));
    EXPECT_EQ(face->type, lb::ImageType::Sliced);
    EXPECT_EQ(TextAt(b->Owner(), "Content")->text, "GO");
    int clicks = 0;
    b->onClick.AddListener([&clicks] { ++clicks; });
    driver->Step(1);
    driver->Tap({x, 500});
    driver->Step(2);
    // Disabled is a look only: that button still reports its click.
    EXPECT_EQ(clicks, 1);
    // Buttons are 240 wide, so steps of 300 leave a gap of 60 and each tap reaches just its own
    // button.
    x += 300;
  }
}

TEST_F(WidgetTest, KitRedDotStartsHiddenAndPriceButtonNamesItsParts) {
  lb::SceneObject* holder = Box("Holder", {540, 900}, {200, 100});
  lb::CanvasGroup* dot = UiKit::RedDot(holder, "Noti", {-6, -6}, 40);
  // Hidden here means alpha 0 on the group, which also lets presses through.
  EXPECT_EQ(dot->alpha, 0);
  EXPECT_FALSE(dot->blocksRaycasts);
  EXPECT_EQ(dot->Owner().GetComponent<lb::Image>()->sprite, UiSprites::RedDot);
  EXPECT_TRUE(lb::Sprites::Has(UiSprites::RedDot));

  UiKit::PriceButtonParts p =
      UiKit::PriceButton(canvas, "Buy", "BUY", UiKit::Look::Primary, {0.5f, 0.5f}, {0, 0}, {300, 140}, "Content");
  EXPECT_EQ(p.face->sprite, UiSprites::ButtonPrimary);
  EXPECT_EQ(p.caption, TextAt(p.button->Owner(), "Content"));
  EXPECT_EQ(p.caption->text, "BUY");
  EXPECT_EQ(p.price, TextAt(p.button->Owner(), "TextCoin"));
  // The price starts empty, to be filled in by the caller, and shrinks to fit.
  EXPECT_EQ(p.price->text, "");
  EXPECT_TRUE(p.price->autoSize);
}
