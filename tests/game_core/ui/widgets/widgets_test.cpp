/*
 * Builds the ready-made widgets (price button, star row, switch, grey-out) through their builders
 * and compares sprites, colours and texts after each state change. Tables of cases run on one and
 * the same widget, so each state must also undo what the one before it left behind. Real presses
 * go through the driver where clicks matter, and the widget is first placed at a clear spot on the
 * screen. Values meant to last are checked with a second reader on the preference file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/core/balance/default_value.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/game_text_sprites.h"
#include "game/core/ui/widgets/grayscale_object.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/core/ui/widgets/widget_sprites.h"
#include "widgets_fixture.h"

using widgets_test::WidgetTest;

namespace {
// Looks at the whole parent chain, so a label under a hidden parent counts as not shown.
bool Shown(const lb::Ref<lb::Text>& t) { return t->Owner().ActiveInHierarchy(); }
}  // namespace

TEST_F(WidgetTest, PriceButtonLooks) {
  ButtonControl* b = WidgetBuilders::BuildPriceButton(canvas, "Upgrade", {300, 130}, true);
  PlaceAt(&b->Owner(), {540, 900});
  const auto& faces = b->imageBtns;
  lb::Color normal = b->colors[0], warning = b->colors[1];
  struct Case {
    const char* name;
    bool haveEvolve;
    std::function<void(ButtonControl&)> apply;
    bool clickable;
    std::string face;
    bool priceShown;
    lb::Color priceColor;
    std::string label;
    lb::Color labelColor;
  } cases[] = {
      {"affordable", true, [](ButtonControl& c) { c.SetEnoughBtn(false); }, true, faces[0], true, normal, "UPGRADE",
       normal},
      {"affordable evolve", true, [](ButtonControl& c) { c.SetEnoughBtn(true); }, true, b->evolveBtnImg, true, normal,
       "EVOLVE", normal},
      {"evolve step on a button without one", false, [](ButtonControl& c) { c.SetEnoughBtn(true); }, true, faces[0],
       true, normal, "UPGRADE", normal},
      {"not affordable evolve keeps face 1", true, [](ButtonControl& c) { c.SetNotEnoughCoinBtn(true); }, true,
       faces[1], true, warning, "EVOLVE", normal},
      {"not affordable", true, [](ButtonControl& c) { c.SetNotEnoughCoinBtn(false); }, true, faces[1], true, warning,
       "UPGRADE", normal},
      {"requirement missing keeps the label text", true,
       [](ButtonControl& c) {
         c.SetEnoughBtn(true);
         // SetNotEnoughReqBtn changes the face and the label's colour but not its text, so EVOLVE
         // from the call before it must remain. The price goes back to its normal colour.
         c.SetNotEnoughReqBtn();
       },
       true, faces[1], true, normal, "EVOLVE", warning},
      {"state 2", true, [](ButtonControl& c) { c.SetState(2); }, true, faces[1], true, warning, "UPGRADE", normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the state call, which reads it: with HaveEvolve false, even SetEnoughBtn(true)
    // gives the UPGRADE label and the ordinary face.
    b->HaveEvolve = c.haveEvolve;
    c.apply(*b);
    EXPECT_EQ(b->button->interactable, c.clickable);
    EXPECT_EQ(b->image->sprite, c.face);
    EXPECT_EQ(Shown(b->coinText), c.priceShown);
    EXPECT_EQ(b->coinText->color, c.priceColor);
    EXPECT_TRUE(Shown(b->upgradeText));
    EXPECT_EQ(b->upgradeText->text, c.label);
    EXPECT_EQ(b->upgradeText->color, c.labelColor);
    EXPECT_FALSE(Shown(b->maxText));
  }

  // The maximum: no price, no label, the maximum text, and no clicks.
  int clicks = 0;
  b->button->onClick.AddListener([&clicks] { ++clicks; });
  b->SetMaxText("MAX LEVEL");
  b->SetState(4);
  EXPECT_FALSE(b->button->interactable);
  EXPECT_EQ(b->image->sprite, faces[2]);
  EXPECT_FALSE(Shown(b->coinText));
  EXPECT_FALSE(Shown(b->upgradeText));
  EXPECT_TRUE(Shown(b->maxText));
  EXPECT_EQ(b->maxText->text, "MAX LEVEL");
  // The driver throws when asked to press a button that cannot be clicked, so no click is counted
  // here.
  EXPECT_THROW(driver->Press("Canvas/Upgrade"), lb::DriverError);
  for (int unknown : {0, 5, -1}) b->SetState(unknown);
  EXPECT_TRUE(Shown(b->maxText)) << "other state numbers change nothing";

  // Leaving the maximum must bring back the clicks and hide the maximum text. The count of 1 below
  // also proves that the refused press added nothing.
  b->SetNotEnoughCoinBtn(false);
  driver->Press("Canvas/Upgrade");
  EXPECT_EQ(clicks, 1) << "a price the wallet cannot pay still takes the click";
  EXPECT_FALSE(Shown(b->maxText));
}

TEST_F(WidgetTest, PriceTextShowsItsCurrencyIcon) {
  // The icon tags in the texts are resolved through this list, so it has to be registered before
  // the prices are laid out.
  GameTextSprites::Register();
  ButtonControl* b = WidgetBuilders::BuildPriceButton(canvas, "Buy", {300, 130});
  struct Case {
    const char* tag;
    const char* sprite;
  } cases[] = {
      {DefaultValue::GOLD_ICON, UiSprites::IconGold},
      {DefaultValue::DAMAGE_ICON, UiSprites::IconEnergy},
      {DefaultValue::CRYSTAL_ICON, UiSprites::IconCrystal},
      {DefaultValue::GEM_ICON, UiSprites::IconGem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    b->SetCoinText(std::string("1.50K") + c.tag);
    const lb::Text::Layout& layout = b->coinText->CurrentLayout();
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& pieces = layout.lines[0].pieces;
    ASSERT_GE(pieces.size(), 2u);
    // Only the first five characters are compared; the tag must have become a sprite piece at the
    // end of the line instead of staying as text.
    EXPECT_EQ(pieces.front().text.substr(0, 5), "1.50K");
    EXPECT_EQ(pieces.back().sprite, lb::Sprites::Find(c.sprite));
  }
  // Register again (the lead may call it at every start): same list.
  GameTextSprites::Register();
  const auto& list = lb::UiSystem::Get().TextSprites();
  // A second registration replaces the list. Appending would make it 8 long.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[GameTextSprites::GEM], UiSprites::IconGem);
}

TEST_F(WidgetTest, StarRowLightsTheFirstStars) {
  StarSetup* row = WidgetBuilders::BuildStarRow(canvas, "Stars", 5, 40);
  ASSERT_EQ(row->stars.size(), 5u);
  // Counts outside the row are accepted: -1 lights nothing, like 0, and 9 lights all five. For 3,
  // the stars 0, 1 and 2 are lit.
  for (int n : {-1, 0, 1, 3, 5, 9}) {
    row->SetupStar(n);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(row->stars[i]->texture, i < n ? WidgetSprites::StarOn : WidgetSprites::StarOff)
          << "SetupStar(" << n << ") star " << i;
  }
}

TEST_F(WidgetTest, SwitchFollowsAndStoresTheAutoUpgradePreference) {
  ToggleControl* off = WidgetBuilders::BuildToggle(canvas, "SwitchOff");
  PlaceAt(&off->Owner(), {300, 600});
  // The switch reads the preference when it starts, so a frame has to pass before its state means
  // anything.
  Frames(1);
  EXPECT_FALSE(off->IsTurnOn) << "no preference: off";
  EXPECT_EQ(off->_textToggle->text, "off");

  // Saved before the second switch is built, because that switch takes its first state from it.
  StaticVariable::SavePlayerPref(ToggleControl::AUTO_UPGRADE_SKILL, 1);
  ToggleControl* on = WidgetBuilders::BuildToggle(canvas, "SwitchOn");
  PlaceAt(&on->Owner(), {700, 600});
  Frames(1);
  EXPECT_TRUE(on->IsTurnOn);

  // Pressing flips it, slides the knob in 0.25 s and stores the value where
  // another reader of the store file sees it at once.
  struct Step {
    bool expectOn;
  } steps[] = {{false}, {true}, {false}};
  // The switch starts on, so the first press turns it off and the expected values alternate from
  // there.
  for (const Step& s : steps) {
    driver->Press("Canvas/SwitchOn");
    Seconds(ToggleControl::KNOB_SLIDE_TIME);
    EXPECT_EQ(on->IsTurnOn, s.expectOn);
    float knobX = on->_iconToggleTransform->AnchoredPosition().x;
    EXPECT_FLOAT_EQ(knobX, s.expectOn ? on->_iconXPos : -on->_iconXPos);
    EXPECT_EQ(on->_iconToggle->color, s.expectOn ? on->_onColor : lb::Color::White());
    EXPECT_EQ(on->_textToggle->text, s.expectOn ? "on" : "off");
    // The label sits on the side opposite the knob: knob at +_iconXPos, label at -_textXPos, and
    // the reverse when off.
    EXPECT_FLOAT_EQ(on->_textToggleTransform->AnchoredPosition().x, s.expectOn ? -on->_textXPos : on->_textXPos);
    EXPECT_TRUE(on->_textToggle->Owner().ActiveSelf());
    lb::Preferences reader(GamePrefs::Store().path());
    // The fallback of -1 tells a value that never reached the file from a stored 0.
    EXPECT_EQ(reader.GetInt(ToggleControl::AUTO_UPGRADE_SKILL, -1), s.expectOn ? 1 : 0);
  }
  EXPECT_FALSE(off->IsTurnOn) << "each switch keeps its own state until it starts again";
}

TEST_F(WidgetTest, GrayscaleObjectSwitchesPicturesAndLabels) {
  lb::SceneObject* root = Box("Locked", {540, 960}, {200, 200});
  {
    lb::ActivationBatch batch;
    root->AddComponent<lb::Image>();
    lb::SceneObject* icon = Box("Icon", {0, 0}, {50, 50}, root);
    icon->AddComponent<lb::RawImage>();
    lb::SceneObject* hidden = Box("Hidden", {0, 0}, {50, 50}, root);
    hidden->AddComponent<lb::Image>();
    hidden->SetActive(false);
    Box("Label", {0, 0}, {50, 50}, root)->AddComponent<lb::Text>()->color = lb::Color::Rgb(0x123456);
    // Added once the children exist, so that it can collect them. Inactive ones count too, and so
    // do both picture types.
    root->AddComponent<GrayscaleObject>();
  }
  auto* g = root->GetComponent<GrayscaleObject>();
  g->defaultColor = lb::Color::White();
  ASSERT_EQ(g->imgChilds.size(), 3u) << "the own picture, the icon and the hidden picture";
  ASSERT_EQ(g->texts.size(), 1u);
  g->GrayscaleMode();
  for (auto& p : g->imgChilds) EXPECT_EQ(p->material, g->grayscaleMat);
  EXPECT_EQ(g->texts[0]->material, nullptr) << "labels are told by colour";
  EXPECT_EQ(g->texts[0]->color, g->lockColor);
  g->DefaultMode();
  for (auto& p : g->imgChilds) EXPECT_EQ(p->material, nullptr);
  // The label was created with colour 0x123456 but comes back white: DefaultMode applies
  // defaultColor and does not remember the label's own colour.
  EXPECT_EQ(g->texts[0]->color, g->defaultColor);
}
