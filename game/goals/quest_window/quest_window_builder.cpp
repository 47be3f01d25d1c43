/*
 * Builds the quest window's object tree and wires it together. Build makes the root with the tab
 * control and the red dot hub, then the three tab buttons, then the daily and achievement pages
 * with their rows, and finally gives the control and the hub references to those pages. Each row
 * is a component whose reference fields are filled here as its widgets are made. The milestone tab
 * gets a button and a dot but no page, so SetMilestonePage has to run after Build. Indices 0, 1
 * and 2 must mean the same tab in the buttons, the lists and the pages.
 */
#include "game/goals/quest_window/quest_window_builder.h"

#include <string>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/tabs/tab_sprites.h"
#include "game/core/ui/ui_sprites.h"

namespace QuestWindowBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

constexpr const char* kPaper = "quest_paper";
constexpr const char* kPaperLit = "quest_paper_lit";
constexpr const char* kStamp = "quest_stamp";
// The fixed offsets inside both kinds of row are laid out for this width, so changing it means
// checking them again.
constexpr float kRowWidth = 1000;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
  // and a plain char may be negative for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void RegisterSprites() {
  UiSprites::RegisterAll();
  TabSprites::RegisterAll();
  using namespace ShapeKit;
  // The paper is the first picture registered below, so its presence stands for the whole set and
  // a repeated call stops here.
  if (lb::Sprites::Has(kPaper)) return;
  const Ink ink{Palette::Ink, kOutline};
  // Both papers share one drawing and differ only in the face colour, so a row can swap them
  // without the outline moving.
  auto paper = [&](const char* name, Color face) {
    lb::Sprites::Register(Sprite(name, {1, 1},
        {Box({0, 0}, {0.72f, 0.86f}, face, 0.04f, ink), Box({0, 0.4f}, {0.84f, 0.12f}, Palette::PaperRoll, 0.05f, ink),
         Box({0, -0.4f}, {0.84f, 0.12f}, Palette::PaperRoll, 0.05f, ink),
         Box({0, 0.12f}, {0.46f, 0.04f}, Palette::PaperInk, 0.02f, Ink::None()),
         Box({0, 0}, {0.46f, 0.04f}, Palette::PaperInk, 0.02f, Ink::None()),
         Box({0, -0.12f}, {0.34f, 0.04f}, Palette::PaperInk, 0.02f, Ink::None())}));
  };
  paper(kPaper, Palette::Paper);
  paper(kPaperLit, Palette::PaperLit);
  lb::Sprites::Register(Sprite(kStamp, {1, 1}, {RingShape({}, {0.9f, 0.9f}, 0.1f, Palette::Warning, Ink::None()),
                                                Letter({0, -0.02f}, 0.34f, "OK", Palette::Warning, Ink::None())}));
  lb::Sprites::Register(Sprite(kTick, {1, 1}, {Disc({}, {1, 1}, Palette::Primary),
      Stroke({{-0.24f, 0.0f}, {-0.06f, -0.18f}, {0.26f, 0.2f}}, 0.12f, Palette::White, Ink::None())}));
  // Badges by tier: bronze, silver, gold.
  const Color tiers[] = {Palette::Cloth, Palette::Steel, Palette::Gold};
  const char* tierNames[] = {"first", "second", "max"};
  // Colours and names are paired by position, and the name's suffix becomes part of the sprite
  // key. The star grows with the tier: 0.22, 0.26, then 0.30.
  for (int t = 0; t < 3; ++t)
    lb::Sprites::Register(Sprite(std::string("archiment_badge_") + tierNames[t], {1, 1},
        {Poly({}, {{0, 0.48f}, {0.42f, 0.3f}, {0.36f, -0.2f}, {0, -0.48f}, {-0.36f, -0.2f}, {-0.42f, 0.3f}},
              tiers[t], ink),
         StarShape({0, 0.02f}, 0.22f + 0.04f * t, 5, 0.5f, Lighter(tiers[t], 0.5f), Ink::None())}));
  // One icon per kind: its group's colour and its initial.
  for (const auto& e : kArchimentKindNames) {
    // The enum's number picks the colour: up to 3 is Secondary, 4 and 5 Warning, 6 to 8 Energy, 9
    // to 11 Crystal, 12 and above Gem. Inserting a kind in the middle of the enum shifts the later
    // ones, so a kind pushed from 5 to 6 would turn from Warning to Energy.
    const int k = static_cast<int>(e.value);
    const Color face = k <= 3 ? Palette::Secondary : k <= 5 ? Palette::Warning : k <= 8 ? Palette::Energy
                     : k <= 11 ? Palette::Crystal : Palette::Gem;
    // The first character is read without a check, so a kind's name must not be empty. The whole
    // name in lower case ends the sprite key: a kind called "Abc" would give "archiment_icon_abc"
    // with the letter A.
    std::string label(1, e.name[0]);
    lb::Sprites::Register(Sprite("archiment_icon_" + Lower(e.name), {1, 1},
        {Disc({}, {1, 1}, Darker(face, 0.2f)), Disc({}, {0.84f, 0.84f}, face),
         Letter({0, -0.02f}, 0.44f, label, Palette::White, {Palette::Ink, kFine})}));
  }
}

namespace {
ScrollPageRefs MakePage(SceneObject& parent, const std::string& name) {
  ScrollPageRefs refs;
  SceneObject* page = lb::CreateUiObject(name, &parent);
  // The last inset keeps the top of the window free for the tab bar, which Build stretches over
  // the same kTabBarHeight of 110. Both use the one constant so that page and bar meet without a
  // gap or an overlap.
  lb::RectOf(*page).Stretch({0, 0}, {1, 1}, 0, 0, 0, kTabBarHeight);
  refs.group = page->AddComponent<lb::CanvasGroup>();
  refs.content = UiKit::ScrollList(page, 16, 16, 16, 8).content;
  refs.page = page;
  return refs;
}

// The height is given three times, as the size, the preferred height and the minimum height, so
// the list's layout is never told of a smaller height it could squeeze the row to.
SceneObject* RowShell(SceneObject* parent, const std::string& name, float height) {
  SceneObject* row = lb::CreateUiObject(name, parent);
  lb::RectOf(*row).SetSizeDelta({kRowWidth, height});
  UiKit::Row(row);
  auto* layout = row->AddComponent<lb::LayoutElement>();
  layout->preferredHeight = height;
  layout->minHeight = height;
  return row;
}

// A claim button whose face the row sets; its caption is its only child.
lb::Button* ClaimButton(SceneObject* row, Vec2 size) {
  lb::Button* b = UiKit::Button(row, "ButtonClaim", "CLAIM", UiKit::Look::Primary, {1, 0.5f}, {-160, 0}, size);
  return b;
}

// A shade over the whole row, inactive until the row's component turns it on. Its height must be
// the row's own, which is why callers pass the same h they gave RowShell.
SceneObject* Overlay(SceneObject* row, float height) {
  SceneObject* o = UiKit::Place("Overlay", row, {0.5f, 0.5f}, {0, 0}, {kRowWidth, height});
  UiKit::Image(o, UiSprites::Row, {.color = Palette::TextOutline.WithAlpha(0.55f), .sliced = true});
  o->SetActive(false);
  return o;
}

// Makes one daily quest row and fills its component's references. The title, reward and progress
// texts start empty, since nothing here knows which quest the row will show; i only numbers the
// object's name.
DailyQuestComponentControll* BuildDailyRow(SceneObject* parent, int i) {
  constexpr float h = 170;
  SceneObject* row = RowShell(parent, "QuestRow" + std::to_string(i), h);
  auto* c = row->AddComponent<DailyQuestComponentControll>();
  SceneObject* paperObj = UiKit::Place("Paper", row, {0, 0.5f}, {90, 0}, {130, 130});
  lb::RawImage* paper = UiKit::Picture(paperObj, kPaper);
  SceneObject* stamp = UiKit::Place("Stamp", paperObj, {1, 0}, {-18, 22}, {64, 64});
  UiKit::Picture(stamp, kStamp);
  stamp->SetActive(false);
  // Read as centres on the 1000 wide row, the offsets leave no overlap along the top: the title
  // covers 200 to 590, the reward 600 to 710 and the claim button 720 to 960. The bar below spans
  // 200 to 660. Widening one of them needs the neighbours moved too.
  lb::Text* title = UiKit::Label(row, "Title", "", {.size = UiKit::TypeSize::Body, .align = TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {395, -44}, {390, 50});
  lb::Text* reward = UiKit::Label(row, "Reward", "", {.size = UiKit::TypeSize::Body, .color = Palette::Gem,
      .align = TextAnchor::MiddleRight, .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest},
      {1, 1}, {-345, -44}, {110, 50});
  lb::Image* bar = UiKit::Bar(row, "Progress", {0, 0}, {430, 50}, {460, 40}, Palette::Primary);
  lb::Text* progress = UiKit::Label(row, "ProgressText", "", {.size = UiKit::TypeSize::Small,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {430, 50}, {460, 40});
  lb::Button* claim = ClaimButton(row, {240, 110});
  claim->onClick.AddListener(c, &DailyQuestComponentControll::Claim);
  SceneObject* overlay = Overlay(row, h);
  // The tick has the claim button's anchor and offset, so it appears in the button's place. It is
  // made after the overlay and so comes later among the row's children.
  SceneObject* done = UiKit::Place("Done", row, {1, 0.5f}, {-160, 0}, {90, 90});
  UiKit::Picture(done, kTick);
  done->SetActive(false);
  // Both pairs put the bright face first and the dull one second; the order has to stay the same
  // in the two.
  c->spriteButton = {UiSprites::ButtonPrimary, UiSprites::ButtonDisabled};
  c->spriteQuestPaper = {kPaperLit, kPaper};
  c->imgQuestPaper = lb::Ref<lb::RawImage>(paper);
  c->txtProcessing = lb::Ref<lb::Text>(progress);
  c->imgProgressing = lb::Ref<lb::Image>(bar);
  c->txtTitle = lb::Ref<lb::Text>(title);
  c->txtReward = lb::Ref<lb::Text>(reward);
  c->btnClaim = lb::Ref<lb::Button>(claim);
  c->gobQuestDone = lb::Ref<SceneObject>(done);
  c->imageOverlay = lb::Ref<SceneObject>(overlay);
  return c;
}

// Makes one achievement row for a fixed kind, unlike the daily rows, which carry no quest of their
// own. The badge and the icon share a spot, the 76 wide icon lying within the 140 wide badge.
ArchimentComponentControll* BuildArchimentRow(SceneObject* parent, ArchimentType kind) {
  constexpr float h = 190;
  SceneObject* row = RowShell(parent, "ArchimentRow" + std::to_string(static_cast<int>(kind)), h);
  auto* c = row->AddComponent<ArchimentComponentControll>();
  // The kind is stored as soon as the component exists, so the row knows which achievement it
  // stands for before its widgets are handed over.
  c->archimentType = kind;
  SceneObject* badgeObj = UiKit::Place("Armorial", row, {0, 0.5f}, {90, 0}, {140, 140});
  lb::RawImage* badge = UiKit::Picture(badgeObj, "");
  SceneObject* iconObj = UiKit::Place("Icon", row, {0, 0.5f}, {90, 4}, {76, 76});
  lb::RawImage* icon = UiKit::Picture(iconObj, "");
  lb::Text* title = UiKit::Label(row, "Title", "", {.size = UiKit::TypeSize::Body, .align = TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {395, -36}, {390, 46});
  lb::Text* description = UiKit::Label(row, "Description", "", {.size = UiKit::TypeSize::Small,
      .color = Palette::DisabledText, .bold = false, .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None,
      .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {430, -82}, {460, 40});
  lb::Text* reward = UiKit::Label(row, "Reward", "", {.size = UiKit::TypeSize::Body, .color = Palette::Gem,
      .align = TextAnchor::MiddleRight, .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest},
      {1, 1}, {-345, -36}, {110, 46});
  lb::Image* bar = UiKit::Bar(row, "Progress", {0, 0}, {430, 44}, {460, 40}, Palette::Gold);
  lb::Text* progress = UiKit::Label(row, "ProgressText", "", {.size = UiKit::TypeSize::Small,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {430, 44}, {460, 40});
  // The button's size comes from the component, so the component must be added before this call.
  lb::Button* claim = ClaimButton(row, c->btnClaimNormalSize);
  claim->onClick.AddListener(c, &ArchimentComponentControll::Claim);
  SceneObject* overlay = Overlay(row, h);
  SceneObject* tick = UiKit::Place("Tick", row, {1, 0.5f}, {-160, 0}, {90, 90});
  UiKit::Picture(tick, kTick);
  tick->SetActive(false);
  c->imgArmorial = lb::Ref<lb::RawImage>(badge);
  c->icon = lb::Ref<lb::RawImage>(icon);
  c->imgProgress = lb::Ref<lb::Image>(bar);
  c->imgTickRewarded = lb::Ref<SceneObject>(tick);
  c->imageOverlay = lb::Ref<SceneObject>(overlay);
  c->txtTitle = lb::Ref<lb::Text>(title);
  c->txtDescription = lb::Ref<lb::Text>(description);
  c->txtRewardValue = lb::Ref<lb::Text>(reward);
  c->txtProgress = lb::Ref<lb::Text>(progress);
  c->btnClaim = lb::Ref<lb::Button>(claim);
  c->spriteClaim = {UiSprites::ButtonPrimary, UiSprites::ButtonDisabled};
  return c;
}

// What one tab button yields for the different owners: the pair and the button go to the tab
// control, the dot goes to the tab's page. The pair's tabComponent is still empty here, because
// the pages are made after the buttons.
struct TabButtonParts {
  TabPair pair;
  TabButtonComponent button;
  lb::CanvasGroup* dot = nullptr;
};

TabButtonParts BuildTabButton(SceneObject* bar, QuestTabControl* control, int index, const char* name,
                              const char* caption) {
  TabButtonParts parts;
  const float w = 320;
  // Index 1 sits in the middle and the others 340 to each side: -340, 0 and 340. With a width of
  // 320 this leaves gaps of 20. The Disabled look matches the control's normalImage, so each tab
  // starts out as not selected.
  lb::Button* b = UiKit::Button(bar, name, UiKit::Look::Disabled, {0.5f, 0.5f}, {(index - 1) * (w + 20), 0},
                                {w, 96});
  // The raw control pointer is captured, which relies on the control living on the window's root,
  // an ancestor of this button.
  b->onClick.AddListener([control, index] { control->PressTab(index); });
  lb::Text* label = UiKit::Label(&b->Owner(), "Label", caption, {.size = UiKit::TypeSize::Body,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {w - 20, 80});
  SceneObject* lock = UiKit::Place("Lock", &b->Owner(), {0.5f, 0.5f}, {0, 0}, {64, 64});
  UiKit::Image(lock, TabSprites::Padlock);
  lock->SetActive(false);
  parts.dot = UiKit::RedDot(&b->Owner(), "Dot", {-6, -6}, 40);
  parts.pair.tabButton = lb::Ref<lb::Image>(b->Owner().GetComponent<lb::Image>());
  parts.pair.textTab = lb::Ref<lb::Text>(label);
  parts.button = {lb::Ref<lb::Button>(b), lb::Ref<lb::Text>(label), lb::Ref<SceneObject>(lock)};
  return parts;
}
}  // namespace

// Gives the milestone tab's builder the same page frame as the two pages made here, so all three
// share one inset and one list spacing.
ScrollPageRefs ScrollPage(SceneObject& parent, const std::string& name) { return MakePage(parent, name); }

// Each call makes a new window under panelContent. The sprites come first because the rows and
// buttons name them.
QuestWindowRefs Build(SceneObject& panelContent) {
  RegisterSprites();
  QuestWindowRefs refs;
  SceneObject* root = lb::CreateUiObject("QuestWindow", &panelContent);
  lb::RectOf(*root).Stretch();
  auto* control = root->AddComponent<QuestTabControl>();
  auto* hub = root->AddComponent<QuestUITabControl>();
  control->pressImage = UiSprites::ButtonSecondary;
  control->normalImage = UiSprites::ButtonDisabled;

  SceneObject* bar = lb::CreateUiObject("Tabs", root);
  lb::RectOf(*bar).Stretch({0, 1}, {1, 1}, 0, -kTabBarHeight, 0, 0);
  TabButtonParts daily = BuildTabButton(bar, control, 0, "TabDaily", "DAILY");
  TabButtonParts milestone = BuildTabButton(bar, control, 1, "TabMilestone", "MILESTONES");
  TabButtonParts archiment = BuildTabButton(bar, control, 2, "TabArchiment", "ACHIEVEMENTS");
  // Stores the milestone tab's button in a shared static slot, where code outside this window can
  // find it.
  StaticVariable::SetTarget(&StaticVariable::btnMileStone, &milestone.pair.tabButton->Owner());

  ScrollPageRefs dailyPage = MakePage(*root, "PageDaily");
  auto* dailyComp = dailyPage.page->AddComponent<QuestTabComponentDefault>();
  // Must equal the page's place in tabComponents below and the index its button passes to
  // PressTab; the achievement page's 2 follows the same rule.
  dailyComp->index = 0;
  dailyComp->canvasGroup = lb::Ref<lb::CanvasGroup>(dailyPage.group);
  dailyComp->gobRedDot = lb::Ref<lb::CanvasGroup>(daily.dot);
  for (int i = 0; i < 7; ++i) dailyComp->DailyQuestsComponent.emplace_back(BuildDailyRow(dailyPage.content, i));

  ScrollPageRefs archPage = MakePage(*root, "PageArchiment");
  auto* archComp = archPage.page->AddComponent<ArchimentTabComponentDefault>();
  archComp->index = 2;
  archComp->canvasContainer = lb::Ref<lb::CanvasGroup>(archPage.group);
  archComp->imageRedDot = lb::Ref<lb::CanvasGroup>(archiment.dot);
  // One row per entry in the table's order, so a kind added to kArchimentKindNames gets both its
  // icon and its row without a change here.
  for (const auto& e : kArchimentKindNames)
    archComp->archimentComponentControlls.emplace_back(BuildArchimentRow(archPage.content, e.value));

  // The pages must be put into the pairs before the next lines, as the lists take copies and a
  // later change to these locals would not reach them. The milestone pair goes in without a page.
  daily.pair.tabComponent = lb::Ref<ATabComponent>(dailyComp);
  archiment.pair.tabComponent = lb::Ref<ATabComponent>(archComp);
  control->tabComponents = {daily.pair, milestone.pair, archiment.pair};
  control->tabButtonComponents = {daily.button, milestone.button, archiment.button};
  // Both pages start inactive, so no page covers the window until a tab is opened.
  dailyPage.page->SetActive(false);
  archPage.page->SetActive(false);

  hub->questTabComponent = lb::Ref<QuestTabComponentDefault>(dailyComp);
  hub->archimentTabQuestComponent = lb::Ref<ArchimentTabComponentDefault>(archComp);
  refs.tabs = lb::Ref<QuestTabControl>(control);
  refs.hub = lb::Ref<QuestUITabControl>(hub);
  refs.dailyPage = lb::Ref<QuestTabComponentDefault>(dailyComp);
  refs.archimentPage = lb::Ref<ArchimentTabComponentDefault>(archComp);
  refs.root = root;
  // The other two dots already belong to their pages; this one is returned because its page is
  // made by another builder.
  refs.milestoneDot = milestone.dot;
  return refs;
}

void SetMilestonePage(const QuestWindowRefs& refs, ATabComponent& page) {
  // The size check covers a control whose list was not filled yet, where index 1 would be out of
  // range. The control and the hub are looked up separately, so losing one still lets the other
  // learn of the page.
  if (QuestTabControl* control = refs.tabs.TryGet(); control && control->tabComponents.size() > 1)
    control->tabComponents[1].tabComponent = lb::Ref<ATabComponent>(&page);
  if (QuestUITabControl* hub = refs.hub.TryGet()) hub->milestoneTabComponent = lb::Ref<ATabComponent>(&page);
}

}  // namespace QuestWindowBuilder
