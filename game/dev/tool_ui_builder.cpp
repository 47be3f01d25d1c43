/*
 * Builds the developer tools in code and hands ToolUIScript the parts it changes later. Build
 * creates the script first, because the button, the time-scale row, the enemy lines and the panel
 * all bind clicks to it or store handles in it. Clicks run script methods through Call. The
 * time-scale row, the enemy lines and the level keypad start inactive until the script shows them.
 */
#include "game/dev/tool_ui_builder.h"

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace ToolUIBuilder {
namespace {
using lb::SceneObject;
using lb::Vec2;
using UiKit::Look;

constexpr const char* kDevButton = "dev_button";
constexpr Vec2 kPanelSize{960, 1580};
constexpr float kMainWidth = kPanelSize.x - 2 * UiKit::Margin::Panel;
constexpr float kGap = UiKit::Margin::Row;
constexpr float kRowHeight = 92;
// Where the panel's content starts, measured down from its top: the title's height and one gap.
constexpr float kTitleBottom = UiKit::kPopupTitleHeight + kGap;

// One button of the panel's grid. The member pointer lets a single loop bind all of them, so an
// action must take no arguments and return nothing.
struct Operation {
  const char* name;
  const char* caption;
  Look look;
  void (ToolUIScript::*run)();
};
// The order here is the order on screen, left to right and then down. The 13 entries fill six full
// rows and the left cell of a seventh.
constexpr Operation kOperations[] = {
    {"ButtonFullHero", "FULL HEROES", Look::Secondary, &ToolUIScript::GetFullHero},
    {"ButtonResetGameplay", "RESET GAMEPLAY", Look::Secondary, &ToolUIScript::ResetGameplay},
    {"ButtonResetData", "RESET DATA", Look::Secondary, &ToolUIScript::ResetData},
    {"ButtonResetAllData", "RESET ALL DATA", Look::Secondary, &ToolUIScript::ResetAllData},
    {"ButtonAddCoin", "ADD COIN", Look::Primary, &ToolUIScript::AddCoin},
    {"ButtonAddGreenCrystal", "ADD CRYSTAL", Look::Primary, &ToolUIScript::AddGreenCrystal},
    {"ButtonAddGem", "ADD GEM", Look::Primary, &ToolUIScript::AddGem},
    {"ButtonRemoveAllCoin", "REMOVE ALL COIN", Look::Secondary, &ToolUIScript::RemoveAllCoin},
    {"ButtonGetItem", "GET ITEM", Look::Primary, &ToolUIScript::GetItem},
    {"ButtonAddCard", "ADD CARD", Look::Primary, &ToolUIScript::AddCard},
    {"ButtonEnemyInfo", "ENEMY INFO", Look::Secondary, &ToolUIScript::ShowEnemyInfo},
    {"ButtonNextLevel", "NEXT LEVEL", Look::Secondary, &ToolUIScript::NextLevel},
    {"ButtonTimescale", "TIME SCALE", Look::Secondary, &ToolUIScript::ShowTimescaleControl},
};

void RegisterSprites() {
  // Both registrations come before any button is built, as DevButton refers to its face by name
  // only.
  UiSprites::RegisterAll();
  lb::Sprites::Register(UiSprites::ButtonFace(kDevButton, Palette::Developer::Face, Palette::Developer::Edge));
}

lb::Button* DevButton(SceneObject* parent, const std::string& name, const std::string& caption, Vec2 anchor,
                      Vec2 position, Vec2 size) {
  lb::Button* b = UiKit::Button(parent, name, caption, Look::Secondary, anchor, position, size);
  // The kit builds the button in its Secondary look; only the face image is swapped, so caption
  // and size stay as the kit made them.
  if (auto* face = b->Owner().GetComponent<lb::Image>()) face->sprite = kDevButton;
  return b;
}

template <class F>
void OnClick(lb::Button* button, F&& run) {
  button->onClick.AddListener(std::forward<F>(run));
}

void Call(lb::Button* button, ToolUIScript* script, void (ToolUIScript::*run)()) {
  // The listener keeps a Ref instead of the raw pointer, so a click that finds the script gone
  // does nothing.
  lb::Ref<ToolUIScript> self(script);
  OnClick(button, [self, run] {
    if (ToolUIScript* s = self.TryGet()) (s->*run)();
  });
}

// The field that shows the typed stage, over a 3 x 4 keypad.
LevelInputField* BuildLevelInput(SceneObject* main, float top, ToolUIScript* script) {
  // The offset places the centre: half of the height of 490 is 245, which puts the root's upper
  // edge `top` below that of its parent.
  SceneObject* root = UiKit::Place("InputFieldLevel", main, {0.5f, 1}, {0, -top - 245}, {kMainWidth, 490});
  auto* field = root->AddComponent<LevelInputField>();
  SceneObject* box = UiKit::Place("Field", root, {0.5f, 1}, {0, -kRowHeight / 2}, {kMainWidth, kRowHeight});
  UiKit::Row(box, true);
  UiKit::Label(box, "Caption", "STAGE", {.size = UiKit::TypeSize::Body, .outline = UiKit::Outline::None}, {0, 0.5f},
               {110, 0}, {200, kRowHeight});
  field->textComponent = lb::Ref<lb::Text>(UiKit::Label(
      box, "Text", "", {.size = UiKit::TypeSize::PanelTitle, .color = Palette::Gold, .outline = UiKit::Outline::None},
      {0.5f, 0.5f}, {60, 0}, {560, kRowHeight}));
  // The index decides the cell, so DEL, 0 and GO share the last row.
  static constexpr const char* kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "DEL", "0", "GO"};
  constexpr float kKeyWidth = (kMainWidth - 2 * kGap) / 3;
  lb::Ref<LevelInputField> self(field);
  for (int i = 0; i < 12; ++i) {
    const std::string key = kKeys[i];
    // Key "0" has index 10: 10 % 3 - 1 = 0 puts it in the middle column and 10 / 3 = 3 in the
    // fourth row. The first terms step over the field and one gap.
    const Vec2 at{(i % 3 - 1) * (kKeyWidth + kGap), -kRowHeight - kGap - kRowHeight / 2 - (i / 3) * (kRowHeight + kGap)};
    const Look look = key == "GO" ? Look::Primary : Look::Secondary;
    lb::Button* b = UiKit::Button(root, "Key" + key, key, look, {0.5f, 1}, at, {kKeyWidth, kRowHeight});
    if (key == "DEL") {
      OnClick(b, [self] { if (self) self->Erase(); });
    } else if (key == "GO") {
      OnClick(b, [self] { if (self) self->EndEdit(); });
    } else {
      // Every caption left here is a single digit, so its first character is just what Type
      // expects.
      OnClick(b, [self, digit = key[0]] { if (self) self->Type(digit); });
    }
  }
  lb::Ref<ToolUIScript> tool(script);
  // GO ends up here: EndEdit runs this callback, and the script then reads the number back from
  // the field.
  field->onEndEdit = [tool] {
    if (tool) tool->EndEditInputField();
  };
  // Stays hidden until NextLevel clears the field and activates it.
  root->SetActive(false);
  return field;
}

void BuildPanel(SceneObject* canvas, ToolUIScript* script) {
  PopupFrame f = UiKit::Popup(canvas, "TestContainer", kPanelSize, "DEVELOPER");
  script->testContainer = lb::Ref<SceneObject>(f.root);
  // Closing uses the same toggle as the DEV button, which hides the panel because it is open when
  // this is pressed.
  Call(f.close, script, &ToolUIScript::ShowTestUI);

  float top = kTitleBottom;
  // Left empty here, since ShowTestUI writes the current state whenever it toggles the panel.
  script->tmpPassVideo = lb::Ref<lb::Text>(UiKit::Label(
      f.main, "TextPassVideo", "", {.size = UiKit::TypeSize::Body, .align = lb::TextAnchor::MiddleLeft,
                                    .outline = UiKit::Outline::None},
      {0.5f, 1}, {-168, -top - kRowHeight / 2}, {560, kRowHeight}));
  Call(UiKit::Button(f.main, "ButtonPassVideo", "SWITCH", Look::Secondary, {0.5f, 1}, {298, -top - kRowHeight / 2},
                     {300, kRowHeight}),
       script, &ToolUIScript::EventPassWathVideo);
  // From here on `top` is the running distance from the panel's top; each block adds its own
  // height and a gap.
  top += kRowHeight + kGap;

  constexpr float kColumnWidth = (kMainWidth - kGap) / 2;
  int i = 0;
  for (const Operation& op : kOperations) {
    // Index 5 is odd, so it goes right, and 5 / 2 = 2 puts it in the third row. Half of column
    // plus gap on either side of the middle leaves exactly one gap between the columns.
    const Vec2 at{(i % 2 == 0 ? -1 : 1) * (kColumnWidth + kGap) / 2, -top - kRowHeight / 2 - (i / 2) * (kRowHeight + kGap)};
    Call(UiKit::Button(f.main, op.name, op.caption, op.look, {0.5f, 1}, at, {kColumnWidth, kRowHeight}), script,
         op.run);
    ++i;
  }
  // Rounds up so that a half-filled row counts: 13 buttons give 14 / 2 = 7 rows. Plain 13 / 2
  // would give 6 and lay the keypad over the last button.
  top += ((i + 1) / 2) * (kRowHeight + kGap);
  script->inputFieldLevel = lb::Ref<LevelInputField>(BuildLevelInput(f.main, top, script));
}

// Minus, the scale, plus: right under the developer button.
void BuildTimescale(SceneObject* canvas, ToolUIScript* script) {
  SceneObject* root = UiKit::Place("TimescaleContainer", canvas, {1, 1}, {-170, -436}, {300, 88});
  UiKit::Row(root);
  Call(DevButton(root, "ButtonDecrease", "-", {0, 0.5f}, {44, 0}, {80, 80}), script, &ToolUIScript::DecreaseTimescale);
  Call(DevButton(root, "ButtonIncrease", "+", {1, 0.5f}, {-44, 0}, {80, 80}), script, &ToolUIScript::IncreaseTimescale);
  // The "1" is a placeholder; ShowTimescaleControl writes the real scale when it shows the row.
  script->textScale = lb::Ref<lb::Text>(
      UiKit::Label(root, "TextScale", "1", {.size = UiKit::TypeSize::PanelTitle}, {0.5f, 0.5f}, {}, {120, 80}));
  script->timescaleContainer = lb::Ref<SceneObject>(root);
  root->SetActive(false);
}

// Three lines under the stage bar, over the sky of the battlefield.
void BuildEnemyInfo(SceneObject* canvas, ToolUIScript* script) {
  SceneObject* root = UiKit::Place("EnemyInfo", canvas, {0.5f, 1}, {0, -270}, {520, 156});
  UiKit::Row(root, false, lb::Color::White().WithAlpha(0.8f));
  // The order must match UpdateEnemyInfoText, which writes health to index 0, damage to 1 and gold
  // to 2.
  static constexpr const char* kNames[] = {"TextHp", "TextDamage", "TextGold"};
  // The centres lie 28, 76 and 124 below the top; the last line ends at 124 + 24 = 148, inside the
  // box of 156.
  for (int i = 0; i < 3; ++i)
    script->enemyInfoTexts[static_cast<size_t>(i)] = lb::Ref<lb::Text>(UiKit::Label(
        root, kNames[i], "", {.size = UiKit::TypeSize::Small, .align = lb::TextAnchor::MiddleLeft},
        {0.5f, 1}, {0, -28 - i * 48.0f}, {480, 48}));
  script->enemyInfo = lb::Ref<SceneObject>(root);
  root->SetActive(false);
}
}  // namespace

ToolUIRefs Build(SceneObject& mainCanvas, SceneObject& popupCanvas) {
  RegisterSprites();
  ToolUIRefs refs;
  // Part of the battle screen's canvas, before everything else on it.
  SceneObject* canvas = lb::CreateUiObject("DeveloperCanvas", &mainCanvas);
  // Fills the parent, so the children's corner and edge anchors refer to the whole battle canvas.
  lb::RectOf(*canvas).Stretch();
  canvas->SetAsFirstSibling();
  refs.canvas = canvas;
  refs.script = canvas->AddComponent<ToolUIScript>();

  // At the right edge under the dragon's auto-shoot switch: a small button
  // in the developer colour.
  refs.open = DevButton(canvas, "ButtonDeveloper", "DEV", {1, 1}, {-80, -336}, {120, 72});
  Call(refs.open, refs.script, &ToolUIScript::ShowTestUI);
  BuildTimescale(canvas, refs.script);
  BuildEnemyInfo(canvas, refs.script);
  // The panel lives on the other canvas but is driven by this same script, so its buttons depend
  // on an object outside their own tree.
  BuildPanel(&popupCanvas, refs.script);
  return refs;
}

}  // namespace ToolUIBuilder
