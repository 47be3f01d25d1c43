/*
 * Checks rich text parsing, text layout and drawing, toggles, sliders and UI tweens. The parser
 * test compares plain values and needs no engine. The others build small object trees on the
 * fixture's canvas, then run frames or press screen points and read back the state or the drawn
 * items. Sprites and the text sprite list are set through global calls, so each test that uses
 * inline sprites registers its own and sets the list before it lays out text.
 */
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tween.h"
#include "ui_fixture.h"

using namespace lb;
using lb::testing_ui::UiTest;

namespace {

// Leaves every field but the text at its default; cases that need more start from this run.
TextRun Plain(std::string t) {
  TextRun r;
  r.text = std::move(t);
  return r;
}
// Size 0 is what a run outside any size tag must carry, as the "b" after </size> in the cases
// shows.
TextRun Colored(std::string t, Color c, float size = 0) {
  TextRun r = Plain(std::move(t));
  r.hasColor = true;
  r.color = c;
  r.size = size;
  return r;
}
// The index counts into the list given to SetTextSprites; the run has no text of its own.
TextRun Sprite(int index) {
  TextRun r;
  r.kind = TextRunKind::Sprite;
  r.sprite = index;
  return r;
}
TextRun Break() {
  TextRun r;
  r.kind = TextRunKind::LineBreak;
  return r;
}

}  // namespace

TEST(RichText, ParsesTagsIntoRuns) {
  TextRun bold = Plain("Big");
  bold.bold = true;
  bold.size = 50;
  // Some cases hide a rule: #00F means 0000FF, the alpha pair 80 is 128 of 255, and an unknown
  // tag, a bare < or an unknown colour name stays in the text without splitting the run.
  struct Case {
    const char* source;
    std::vector<TextRun> runs;
  } cases[] = {
      {"123 <sprite=0>", {Plain("123 "), Sprite(0)}},
      {"<color=#FF0000>Hot</color> cold", {Colored("Hot", Color(1, 0, 0)), Plain(" cold")}},
      {"<color=red>R</color><color=\"#00F\">B</color>", {Colored("R", Color(1, 0, 0)), Colored("B", Color(0, 0, 1))}},
      {"<color=#00FF0080>half</color>", {Colored("half", Color(0, 1, 0, 128 / 255.0f))}},
      {"<size=50><b>Big</b></size>", {bold}},
      {"<color=yellow><size=20>a</size>b</color>",
       {Colored("a", Color(1, 1, 0), 20), Colored("b", Color(1, 1, 0))}},
      {"one<br>two\nthree", {Plain("one"), Break(), Plain("two"), Break(), Plain("three")}},
      {"a <i>b</i> 3<5 <color=nope>x", {Plain("a <i>b</i> 3<5 <color=nope>x")}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.source), c.runs) << c.source;
  // With false, tags are kept as plain text, but a newline still makes a break.
  EXPECT_EQ(ParseRichText("<b>x</b>\ny", false), (std::vector<TextRun>{Plain("<b>x</b>"), Break(), Plain("y")}));
}

TEST_F(UiTest, TextWrapsAndPlacesInlineSprites) {
  SpriteDef coin;
  coin.name = "test_coin";
  coin.shapes.push_back(Shape{});
  Sprites::Register(coin);
  // One entry, so <sprite=0> finds the coin and <sprite=5> points past the list.
  UiSystem::Get().SetTextSprites({"test_coin"});

  Text* t = ImageBox("Label", &canvas->Owner(), {540, 960}, {10, 10})->Owner().AddComponent<Text>();
  t->Owner().GetComponent<Image>()->SetEnabled(false);
  t->fontSize = 40;
  float word = MeasureText("gold", 40, false).width;
  float space = MeasureText(" ", 40, false).width;
  // Two words with their space need half a space more than this width, so each word gets its own
  // line. That gives three lines, and the text after <br> is the fourth.
  t->Rect().SetSizeDelta({word * 2 + space * 0.5f, 400});
  t->text = "gold gold gold<br>100 <sprite=0><sprite=5>";
  const Text::Layout& layout = t->CurrentLayout();
  ASSERT_EQ(layout.lines.size(), 4u) << "two words do not fit with their space: one per line, then the break";
  EXPECT_EQ(layout.lines[0].pieces[0].text, "gold");
  EXPECT_NEAR(layout.lines[0].width, word, 1e-3) << "the space at a wrap is dropped";
  const Text::Line& last = layout.lines[3];
  ASSERT_EQ(last.pieces.size(), 2u) << "an unknown sprite index shows nothing";
  // This space stays because the sprite follows it on the same line; only a space at a wrap goes.
  EXPECT_EQ(last.pieces[0].text, "100 ");
  EXPECT_EQ(last.pieces[1].sprite, Sprites::Find("test_coin"));
  EXPECT_NEAR(t->PreferredHeight(), layout.height, 1e-3);

  // Auto size shrinks to fit one line in the rect.
  t->text = "gold gold";
  t->autoSize = true;
  t->maxFontSize = 60;
  t->minFontSize = 10;
  t->wrap = false;
  // At size 40 the text is half a space too wide and may not wrap, so the result must be below 40.
  // The check one size up shows that it did not shrink more than needed.
  float size = t->ResolvedFontSize();
  EXPECT_LT(size, 40);
  EXPECT_LE(t->CurrentLayout().width, t->Rect().Size().x);
  EXPECT_GT(MeasureText("gold gold", size + 1, false).width, t->Rect().Size().x);

  // What is drawn: the line's text in the text's colour with its outline.
  t->color = Color::Rgb(0xFFC83D);
  t->outlineColor = Color::Rgb(0x10182A);
  t->outlineWidth = 3;
  t->alignment = TextAnchor::MiddleCenter;
  // The draw items exist only after a frame has run with the new settings.
  engine.RunFrame();
  auto texts = Renderer::Get().LastFrame().ItemsOfKind(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  const TextPiece& piece = texts[0].command->pieces[0];
  EXPECT_EQ(piece.text, "gold gold");
  EXPECT_EQ(piece.color, Color::Rgb(0xFFC83D));
  EXPECT_EQ(piece.outlineWidth, 3);
  EXPECT_NEAR(texts[0].bounds.Center().x, 540, 1e-3);
  EXPECT_NEAR(texts[0].bounds.Center().y, 960, 1e-3);
}

// An icon in a label (a price's coin) shows in its own colours: only the
// text's alpha reaches it, whatever colour the text or a colour tag has.
TEST_F(UiTest, InlineSpritesKeepTheirColoursAndTakeTheTextsAlpha) {
  SpriteDef coin;
  coin.name = "test_tint_coin";
  coin.shapes.push_back(Shape{});
  Sprites::Register(coin);
  UiSystem::Get().SetTextSprites({"test_tint_coin"});
  SceneObject* box = Box("Price", &canvas->Owner(), {540, 960}, {600, 100});
  box->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Text* t = box->AddComponent<Text>();
  t->color = Color(1, 0.2f, 0.2f, 0.8f);
  // Gives four pieces: icon, "50 ", icon, "x". The second icon sits inside the colour tag.
  t->text = "<sprite=0>50 <color=#00FF00><sprite=0>x</color>";
  engine.RunFrame();
  auto texts = Renderer::Get().LastFrame().ItemsOfKind(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  const std::vector<TextPiece>& pieces = texts[0].command->pieces;
  ASSERT_EQ(pieces.size(), 4u);
  // White leaves the icon's colours alone; the text's 0.8 times the group's 0.5 gives alpha 0.4.
  const Color icon(1, 1, 1, 0.8f * 0.5f);
  EXPECT_EQ(pieces[0].sprite, Sprites::Find("test_tint_coin"));
  EXPECT_EQ(pieces[0].color, icon) << "not the text's red";
  EXPECT_EQ(pieces[1].color, Color(1, 0.2f, 0.2f, 0.4f)) << "the digits keep the text's colour";
  EXPECT_EQ(pieces[2].color, icon) << "a colour tag does not tint an icon either";
  // The tag replaces the red but not the fade, so the 0.4 still applies.
  EXPECT_EQ(pieces[3].color, Color(0, 1, 0, 0.4f));
}

TEST_F(UiTest, TogglesAndSlidersSetFromCodeRaiseTheirEvents) {
  std::vector<std::string> events;
  SceneObject* groupObj = CreateUiObject("Group", &canvas->Owner());
  // The group fills the canvas, so the positions of its children are still screen points that
  // Press can use.
  RectOf(*groupObj).Stretch();
  auto* group = groupObj->AddComponent<ToggleGroup>();
  Toggle* a = ImageBox("A", groupObj, {100, 100}, {80, 80})->Owner().AddComponent<Toggle>();
  Toggle* b = ImageBox("B", groupObj, {300, 100}, {80, 80})->Owner().AddComponent<Toggle>();
  a->onValueChanged.AddListener([&](bool on) { events.push_back(std::string("a:") + (on ? "on" : "off")); });
  b->onValueChanged.AddListener([&](bool on) { events.push_back(std::string("b:") + (on ? "on" : "off")); });
  a->SetIsOn(true);
  a->SetIsOn(true);  // no change, no event
  a->SetGroup(group);
  b->SetGroup(group);
  // Turning b on switches a off first, so "a:off" comes before "b:on". Joining the group raised
  // nothing.
  b->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"a:on", "a:off", "b:on"}));
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(b->IsOn());
  events.clear();
  // b is already on and may not go off, so this press must add no event; the list checked after
  // the next press would show one.
  Press({300, 100});
  EXPECT_TRUE(b->IsOn()) << "the group keeps one toggle on";
  Press({100, 100});
  EXPECT_EQ(events, (std::vector<std::string>{"b:off", "a:on"}));
  a->SetIsOnWithoutNotify(false);
  // Now the last toggle that is on may go off too, leaving the group with none on and still no new
  // event.
  group->allowSwitchOff = true;
  a->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(a->IsOn());
  EXPECT_EQ(events.size(), 2u);

  // Slider: clamped, whole numbers, events only on change, fill follows.
  SceneObject* s = Box("Slider", &canvas->Owner(), {540, 1000}, {400, 40});
  s->AddComponent<Image>();
  auto* slider = s->AddComponent<Slider>();
  SceneObject* fill = CreateUiObject("Fill", s);
  RectOf(*fill).Stretch();
  slider->fillRect = &RectOf(*fill);
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // 3.4 becomes 3 and raises an event, 3.0 is then no change, 42 is clamped to 10, and the silent
  // 5 raises none: {3, 10}.
  slider->SetValue(3.4f);
  slider->SetValue(3.0f);
  slider->SetValue(42);
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
  // The silent set must still move the fill: 5 of 10 over a width of 400 is 200.
  EXPECT_FLOAT_EQ(RectOf(*fill).WorldRect().w, 200);
  // The slider spans x 340 to 740, so 440 is 100 of 400 along, which is 2.5 of 10.
  Press({440, 1000});  // a quarter along
  EXPECT_EQ(values.back(), 3) << "2.5 rounds to a whole number";
}

TEST_F(UiTest, UiTweensDriveRectsGraphicsAndGroups) {
  Image* img = ImageBox("Bar", &canvas->Owner(), {540, 960}, {100, 20});
  img->type = ImageType::Filled;
  img->fillAmount = 0;
  auto* group = img->Owner().AddComponent<CanvasGroup>();
  RectTransform& rt = img->Rect();
  // Box negates y, so the rect starts at (540, -960) and only x moves.
  UiTween::AnchorPos(&rt, {600, -960}, 0.5f).SetEase(Ease::Linear);
  UiTween::SizeDelta(&rt, {300, 20}, 0.5f).SetEase(Ease::Linear);
  UiTween::FillAmount(img, 1, 0.5f).SetEase(Ease::Linear);
  UiTween::Fade(img, 0, 0.5f).SetEase(Ease::Linear);
  UiTween::Fade(group, 0.5f, 0.5f).SetEase(Ease::Linear);
  // 15 frames are 0.25 s, half of each tween: x is 570 and the width 200. x moves 2 per frame, so
  // being one frame off would fail the 0.5 tolerance.
  engine.RunFrames(15);
  EXPECT_NEAR(rt.AnchoredPosition().x, 570, 0.5f);
  EXPECT_NEAR(rt.Size().x, 200, 1);
  EXPECT_NEAR(img->fillAmount, 0.5f, 0.02f);
  // 35 frames in all, past the 30 the tweens need; the end values must then be exact, not just
  // near.
  engine.RunFrames(20);
  EXPECT_EQ(rt.AnchoredPosition(), Vec2(600, -960));
  EXPECT_EQ(rt.SizeDelta(), Vec2(300, 20));
  EXPECT_EQ(img->fillAmount, 1);
  EXPECT_EQ(img->color.a, 0);
  EXPECT_EQ(group->alpha, 0.5f);

  // Rect tweens belong to the object, like its move tweens.
  UiTween::AnchorPosY(&rt, 0, 1);
  // Exactly 1: the five finished tweens above no longer count for this object.
  EXPECT_EQ(Tween::KillTarget(&img->Owner()), 1);
}
