/*
 * Assembles widgets from UI objects, pictures, texts and behaviours, then fills in the behaviours'
 * fields and click listeners. Sprites are registered before a widget is put together, because
 * pictures and behaviours refer to them by name. Starting looks are set by hand to match the state
 * each behaviour begins in, so a change to one side needs the same change on the other.
 */
#include "game/core/ui/widgets/widget_builders.h"

#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/balance/default_value.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/widget_sprites.h"

namespace WidgetBuilders {
namespace {
using lb::SceneObject;
using lb::Vec2;

SceneObject* Child(SceneObject* parent, const std::string& name) { return lb::CreateUiObject(name, parent); }
}  // namespace

ButtonControl* BuildPriceButton(SceneObject* parent, const std::string& name, Vec2 size, bool haveEvolve) {
  WidgetSprites::RegisterAll();
  UiKit::PriceButtonParts parts = UiKit::PriceButton(parent, name, DefaultValue::UPGRADE_TEXT, UiKit::Look::Primary,
                                                     {0.5f, 0.5f}, {0, 0}, size, "UpgradeText", "CoinText");
  parts.button->pressScale = 0.96f;
  // Covers the same face as the caption and price, less a small margin, so it starts inactive to
  // keep the texts from overlapping.
  SceneObject* max = Child(&parts.button->Owner(), "MaxText");
  lb::RectOf(*max).Stretch({0, 0}, {1, 1}, 12, 6, 12, 6);
  lb::Text* maxText = UiKit::Text(
      max, "MAX", {.size = 36, .color = Palette::DisabledText, .wrap = false, .minSize = UiKit::TypeSize::Smallest});
  max->SetActive(false);

  auto* control = parts.button->Owner().AddComponent<ButtonControl>();
  control->button = parts.button;
  control->image = parts.face;
  control->imageBtns = {UiSprites::ButtonPrimary, UiSprites::ButtonDisabled, WidgetSprites::ButtonMax};
  control->evolveBtnImg = WidgetSprites::ButtonEvolve;
  control->HaveEvolve = haveEvolve;
  control->colors = {Palette::Text, Palette::Warning};
  control->upgradeText = parts.caption;
  control->coinText = parts.price;
  control->maxText = maxText;
  return control;
}

StarSetup* BuildStarRow(SceneObject* parent, const std::string& name, int count, float starSize, float spacing) {
  WidgetSprites::RegisterAll();
  SceneObject* root = Child(parent, name);
  // Gaps lie only between stars: 3 stars of 40 with spacing 4 give 3 * 40 + 2 * 4 = 128. A count
  // of 0 gives width 0 instead of a negative gap.
  float width = count * starSize + (count > 1 ? (count - 1) * spacing : 0);
  lb::RectOf(*root).SetSizeDelta({width, starSize});
  auto* setup = root->AddComponent<StarSetup>();
  setup->starShow = WidgetSprites::StarOn;
  setup->starHide = WidgetSprites::StarOff;
  for (int i = 0; i < count; ++i) {
    SceneObject* s = Child(root, "Star" + std::to_string(i));
    // Positions are star centres measured from the row's left edge. In the same example they are
    // 20, 64 and 108, and the last star ends at 128.
    lb::RectOf(*s).Place({0, 0.5f}, {starSize / 2 + i * (starSize + spacing), 0}, {starSize, starSize});
    setup->stars.emplace_back(UiKit::Picture(s, WidgetSprites::StarOff));
  }
  return setup;
}

ToggleControl* BuildToggle(SceneObject* parent, const std::string& name, Vec2 size) {
  WidgetSprites::RegisterAll();
  SceneObject* root = Child(parent, name);
  lb::RectOf(*root).SetSizeDelta(size);
  lb::Image* track = UiKit::Image(root, WidgetSprites::SwitchTrack, {.sliced = true, .raycast = true});
  track->pixelsPerUnit = size.y * 2;
  auto* button = root->AddComponent<lb::Button>();

  // Leaves a margin of 5 around the knob. At the default 150 by 64 the knob is 54 wide and its
  // centre starts at -43, so it spans -70 to -16 in a track that begins at -75.
  float knobSize = size.y - 10;
  SceneObject* knob = Child(root, "Knob");
  lb::RectOf(*knob).Place({0.5f, 0.5f}, {-(size.x - size.y) / 2, 0}, {knobSize, knobSize});
  lb::RawImage* knobImg = UiKit::Picture(knob, WidgetSprites::SwitchKnob);

  SceneObject* label = Child(root, "Label");
  // At the default size the label is 84 wide around x = 30, from -12 to 72, which clears the knob
  // on its left.
  lb::RectOf(*label).Place({0.5f, 0.5f}, {size.x / 5, 0}, {size.x - knobSize - 12, size.y});
  lb::Text* text = UiKit::Text(label, "off", {.size = UiKit::TypeSize::Small, .wrap = false,
      .minSize = UiKit::TypeSize::Smallest});

  auto* control = root->AddComponent<ToggleControl>();
  control->_iconToggle = knobImg;
  control->_iconToggleTransform = &lb::RectOf(*knob);
  control->_textToggle = text;
  control->_textToggleTransform = &lb::RectOf(*label);
  // These offsets repeat the distances used to place the knob and label above. If they differ, the
  // parts shift when ShowLook first runs, even with the switch off.
  control->_iconXPos = (size.x - size.y) / 2;
  control->_textXPos = size.x / 5;
  control->_onColor = Palette::Primary;
  button->onClick.AddListener(control, &ToggleControl::SwitchMode);
  return control;
}

const lb::TemplatePtr& LevelUpArrowTemplate() {
  // Built on the first call and kept for the whole run, so every caller gets a reference to the
  // same template.
  static const lb::TemplatePtr tpl = std::make_shared<const lb::Template>("LevelUpArrowUI", [](SceneObject* parent) {
    WidgetSprites::RegisterAll();
    SceneObject* root = lb::CreateUiObject("LevelUpArrowUI", parent);
    lb::RectOf(*root).SetSizeDelta({56, 56});
    lb::RawImage* img = UiKit::Picture(root, WidgetSprites::LevelUpArrowHero);
    // A second, smaller arrow trailing below reads as "up" at a glance.
    SceneObject* second = lb::CreateUiObject("Arrow2", root);
    // As a child of the root it travels with the main arrow. It spans -57 to -19 against the main
    // arrow's -28 to 28, so the two boxes overlap by 9.
    lb::RectOf(*second).Place({0.5f, 0.5f}, {0, -38}, {38, 38});
    lb::RawImage* sub = UiKit::Picture(second, WidgetSprites::LevelUpArrowHero);
    auto* arrow = root->AddComponent<MoveLevelUpArrow>();
    // The order is hero, then weapon, as _texs expects; the values of ArrowEffType run the other
    // way round.
    arrow->_texs = {WidgetSprites::LevelUpArrowHero, WidgetSprites::LevelUpArrowWeapon};
    arrow->_direct = {0, 100};
    arrow->_timeInside = 0.6f;
    arrow->_img = img;
    arrow->_subImg = {lb::Ref<lb::RawImage>(sub)};
    return root;
  });
  return tpl;
}

ScrollFunctionPanel* BuildScrollFunctionPanel(SceneObject* parent) {
  WidgetSprites::RegisterAll();
  SceneObject* root = Child(parent, "ScrollFunctionPanel");
  lb::RectTransform& rect = lb::RectOf(*root);
  // Anchor and pivot share the top right corner, so the position is the gap to it: 16 in from the
  // right and 186 down. With the pivot at the top, height changes from the fitter extend the panel
  // downwards.
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  rect.SetAnchoredPosition({-16, -186});
  rect.SetSizeDelta({118, 80});
  lb::Image* back =
      UiKit::Image(root, UiSprites::Panel, {.color = Palette::White.WithAlpha(0.9f), .sliced = true, .raycast = true});
  back->pixelsPerUnit = 220;
  // Only the picture is disabled. The object stays active, so the panel's OnStart can run and
  // check whether to show it.
  back->SetEnabled(false);  // hidden until first shown
  auto* column = root->AddComponent<lb::VerticalLayoutGroup>();
  column->padding = {14, 14, 12, 10};
  column->childAlignment = lb::TextAnchor::UpperCenter;
  column->spacing = ScrollFunctionPanel::SPACING_COLLAPSED;
  auto* fitter = root->AddComponent<lb::ContentSizeFitter>();
  fitter->verticalFit = lb::ContentSizeFitter::Fit::PreferredSize;

  // Icons begin as Shrink leaves them: zero size, fully transparent and with the Button disabled.
  // That agrees with scrollStatusDirector starting at 1.
  auto icon = [&](const char* name, const char* sprite) {
    SceneObject* o = Child(root, name);
    lb::RectOf(*o).SetSizeDelta({0, 0});
    lb::Image* img = UiKit::Image(o, sprite, {.color = Palette::White.WithAlpha(0), .raycast = true});
    img->preserveAspect = true;
    o->AddComponent<lb::Button>()->SetEnabled(false);
    return img;
  };
  // Children are laid out in creation order, which puts the icons above the arrows.
  lb::Image* daily = icon("DailyLogin", WidgetSprites::IconDailyLogin);
  lb::Image* starter = icon("StarterPack", WidgetSprites::IconStarterPack);

  auto arrow = [&](const char* name, const char* sprite) {
    SceneObject* o = Child(root, name);
    lb::RectOf(*o).SetSizeDelta({80, 56});
    UiKit::Image(o, sprite, {.raycast = true})->preserveAspect = true;
    auto* b = o->AddComponent<lb::Button>();
    b->pressScale = 0.92f;
    // Both arrows start inactive: ShowScrollPanel activates the expand arrow, and the first
    // expansion activates the collapse arrow.
    o->SetActive(false);
    return b;
  };
  lb::Button* expand = arrow("BtnScroll1", WidgetSprites::ArrowExpand);
  lb::Button* collapse = arrow("BtnScroll0", WidgetSprites::ArrowCollapse);

  auto* panel = root->AddComponent<ScrollFunctionPanel>();
  panel->imageDailyLogin = daily;
  panel->imageStarterPack = starter;
  panel->btnScroll1 = expand;
  panel->btnScroll0 = collapse;
  panel->verticalLayoutGroup = column;
  // One handler serves both arrows, since EventScroll picks the direction from
  // scrollStatusDirector and not from the button tapped.
  expand->onClick.AddListener(panel, &ScrollFunctionPanel::EventScroll);
  collapse->onClick.AddListener(panel, &ScrollFunctionPanel::EventScroll);
  // A tap on the daily icon ends the tutorial hold, which lets the countdown to collapse begin.
  // The starter icon gets no such listener.
  daily->Owner().GetComponent<lb::Button>()->onClick.AddListener(panel,
                                                                  &ScrollFunctionPanel::EventtapShotcutDailyEvent);
  StaticVariable::SetTarget(&StaticVariable::btnScrollDown, &expand->Owner());
  StaticVariable::SetTarget(&StaticVariable::btnShotcutDailyEvent, &daily->Owner());
  return panel;
}

}  // namespace WidgetBuilders
