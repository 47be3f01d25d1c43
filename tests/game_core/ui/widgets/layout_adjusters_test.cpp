/*
 * Runs the small layout and click components one at a time on the fixture's canvas. A test sets
 * the screen values or fields a component reads, creates or switches on its object, then compares
 * position, scale or click count with a figure worked out by hand. Two tests write the shared
 * screen values in DefaultValue, and do so before the component that reads them is created.
 */
#include <gtest/gtest.h>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/widgets/base_component.h"
#include "game/core/ui/widgets/layout_adjusters.h"
#include "widgets_fixture.h"

using widgets_test::WidgetTest;

TEST_F(WidgetTest, AntiSpamClickLosesASecondClickWithinTheBlock) {
  lb::SceneObject* o = Box("Buy", {540, 960}, {200, 100});
  o->AddComponent<lb::Image>();
  auto* button = o->AddComponent<lb::Button>();
  o->AddComponent<AntiSpamClick>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  Frames(1);
  driver->Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Enabled());
  driver->Tap({540, 960});  // two frames later: inside the 0.05 s
  EXPECT_EQ(clicks, 1);
  Seconds(AntiSpamClick::BLOCK_TIME);
  EXPECT_TRUE(button->Enabled());
  driver->Tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ScaleByAspectRatioPicksTheScaleOfTallScreens) {
  struct Case {
    int w, h;
    lb::Vec2 scale;
  } cases[] = {
      {1080, 2160, {2, 2}},      // ratio 2
      {1080, 2340, {2, 2}},      // taller
      {1080, 1920, {1.5f, 1.5f}},  // exactly 16:9
      {1536, 2048, {1, 1}},      // 4:3 keeps the editor's scale
  };
  // Height over width picks the scale: 2160/1080 = 2 takes toScale2, 1920/1080 = 1.78 takes
  // toScale1, and 2048/1536 = 1.33 takes neither.
  for (const Case& c : cases) {
    DefaultValue::WIDTH_SCREEN() = c.w;
    DefaultValue::HEIGHT_SCREEN() = c.h;
    lb::SceneObject* o = Box("Scaled", {0, 0}, {10, 10});
    o->SetActive(false);  // editor fields first, then the creation step
    auto* s = o->AddComponent<ScaleByAspectRatio>();
    s->toScale1 = {1.5f, 1.5f};
    s->toScale2 = {2, 2};
    o->SetActive(true);
    EXPECT_EQ(o->LocalScale(), c.scale) << c.w << " x " << c.h;
  }
}

TEST_F(WidgetTest, AreaSafeTopUIMovesBelowTheNotch) {
  DefaultValue::HEIGHT_SCREEN() = 2340;
  DefaultValue::PIXEL_TO_RECT() = 0.8f;
  lb::SceneObject* bar = Box("TopBar", {540, 85}, {1080, 170});
  bar->AddComponent<AreaSafeTopUI>();
  Frames(1);
  EXPECT_EQ(lb::RectOf(*bar).AnchoredPosition(), lb::Vec2(0, 0)) << "no notch: the whole screen is safe";

  lb::SceneObject* notched = Box("TopBar2", {540, 85}, {1080, 170});
  notched->AddComponent<AreaSafeTopUI>()->links.safeAreaHeightPixels = [] { return 2240.0f; };
  Frames(1);
  // The notch is 2340 - 2240 = 100 pixels, or 80 rect units at 0.8. The bar moves by half of that,
  // so y is -40.
  EXPECT_FLOAT_EQ(lb::RectOf(*notched).AnchoredPosition().y, -0.5f * 100 * 0.8f);
  EXPECT_FLOAT_EQ(lb::RectOf(*notched).AnchoredPosition().x, 0);
}

TEST_F(WidgetTest, IconFollowsTheEndOfANumber) {
  lb::Text* text = Box("Amount", {300, 300}, {300, 60})->AddComponent<lb::Text>();
  text->SetText("12345");
  lb::SceneObject* icon = Box("Icon", {0, 0}, {40, 40});
  icon->SetActive(false);
  auto* follow = icon->AddComponent<SetPosImgByTextNumber>();
  follow->text = text;
  follow->rect = &lb::RectOf(*icon);
  follow->originPos = {100, -50};
  follow->distance = 20;
  lb::Vec2 before = lb::RectOf(*icon).AnchoredPosition();
  icon->SetActive(true);
  Seconds(0.05f);
  EXPECT_EQ(lb::RectOf(*icon).AnchoredPosition(), before) << "waits 0.1 s";
  Seconds(0.06f);
  // Five characters at a distance of 20 add 100 to originPos.x, giving 200; y is taken over
  // unchanged.
  EXPECT_EQ(lb::RectOf(*icon).AnchoredPosition(), lb::Vec2(200, -50));

  // Each showing measures again; characters, not bytes.
  text->SetText("9\xE2\x82\xAC");
  icon->SetActive(false);
  icon->SetActive(true);
  Seconds(0.12f);
  // Two characters give 100 + 2 * 20 = 140. The text is four bytes long, so counting bytes would
  // give 180.
  EXPECT_EQ(lb::RectOf(*icon).AnchoredPosition(), lb::Vec2(140, -50));
}

TEST_F(WidgetTest, BaseComponentFindsItsColliderOnFirstUse) {
  lb::SceneObject* o = lb::SceneObject::Create("IceArrow");
  auto* base = o->AddComponent<BaseComponent>();
  EXPECT_EQ(&base->myTransform(), o);
  auto* collider = o->AddComponent<lb::Collider>();
  // The collider was added after the BaseComponent, so a lookup done at creation would have missed
  // it.
  EXPECT_EQ(base->myCollider2D(), collider);
  lb::SceneObject* bare = lb::SceneObject::Create("Bare");
  // An object without a collider yields null, which callers have to expect.
  EXPECT_EQ(bare->AddComponent<BaseComponent>()->myCollider2D(), nullptr);
}
