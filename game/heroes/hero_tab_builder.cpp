/*
 * Assembles the hero tab, its popups and its menu badge: each builder creates scene objects, wires
 * presses to handlers and hands the widgets to the control that drives them. BuildPanel returns
 * the HeroTabRefs that BuildPopups and BuildTabBadge then fill further. SetLinks and BindRoster
 * come after those, because they read the refs: SetLinks skips an empty ref, and BindRoster copies
 * the refs into its callbacks, so one filled later would not be seen there. Hero rows and popup
 * items come from templates whose builders leave them inactive.
 */
#include "game/heroes/hero_tab_builder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/art/dragon_art.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/core/ui/widgets/widget_sprites.h"
#include "game/heroes/hero_portraits.h"
#include "game/heroes/hero_screen_parts.h"
#include "game/heroes/lineup/line_up_builder.h"

namespace HeroTabBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

constexpr float kRowHeight = 200;
// Serves as both the registration name and the texture name, so the registering loop and the
// dragon's panel have to use this same function. Form 0 gives "hero_tab_dragon_0".
std::string DragonIcon(int form) { return "hero_tab_dragon_" + std::to_string(form); }

// BuildPanel, BuildPopups and BuildTabBadge all call this first, so they don't depend on one
// another for their sprites. Repeated calls are expected.
void RegisterSprites() {
  UiSprites::RegisterAll();
  WidgetSprites::RegisterAll();
  HeroPortraits::RegisterAll();
  // One icon per form, in the form's own colour.
  using namespace ShapeKit;
  for (int form = 0; form < DragonArt::kForms; ++form) {
    // Checked per form, so a second call registers no icon again and a partly filled set is
    // completed.
    if (lb::Sprites::Has(DragonIcon(form))) continue;
    lb::Sprites::Register(Sprite(
        DragonIcon(form), {1, 1},
        {Disc({}, {1, 1}, Palette::SecondaryEdge),
         Poly({}, {{-0.2f, 0.12f}, {-0.05f, 0.16f}, {-0.26f, 0.38f}}, Palette::Gold, Ink::None()),
         Poly({}, {{0.08f, 0.16f}, {0.22f, 0.12f}, {0.22f, 0.4f}}, Palette::Gold, Ink::None()),
         Oval({0.02f, -0.04f}, {0.62f, 0.5f}, DragonArt::MainColour(form), {Palette::Ink, 0.04f}),
         Disc({0.12f, 0.02f}, {0.12f, 0.12f}, Palette::PaleGold),
         StarShape({0.3f, -0.2f}, 0.3f, 5, 0.5f, Palette::Gold, Ink::None())}));
  }
}

// ---- One row --------------------------------------------------------------

SceneObject* BuildRow(SceneObject* parent) {
  // Texts that depend on the hero start blank, because the row is built before its kind is known.
  // HeroListUI renames the row, gives it its links and calls SetUp with the kind.
  SceneObject* row = lb::CreateUiObject("HeroRow", parent);
  lb::RectOf(*row).SetSizeDelta({1016, kRowHeight});
  UiKit::Row(row);
  auto* layout = row->AddComponent<lb::LayoutElement>();
  // Preferred and minimum height are the same, so the layout gets one answer, 200, whether the
  // list is short of room or not.
  layout->preferredHeight = kRowHeight;
  layout->minHeight = kRowHeight;
  auto* elem = row->AddComponent<HeroUIElem>();

  // Child 0: the accent strip; child 1: the hero icon (the tutorial's target).
  SceneObject* strip = UiKit::Place("Accent", row, {0, 0.5f}, {8, 0}, {8, kRowHeight - 40});
  UiKit::Image(strip, "", {.color = Palette::PanelBorder});
  SceneObject* iconObj = UiKit::Place("IconHero", row, {0, 0.5f}, {110, 0}, {164, 164});
  auto* icon = iconObj->AddComponent<lb::RawImage>();
  auto* iconBtn = iconObj->AddComponent<lb::Button>();
  // The portrait is the button's own graphic, so it must go on taking raycasts. The dragon's icon
  // and the popups' portraits, which are not buttons themselves, switch theirs off.
  iconBtn->targetGraphic = lb::Ref<lb::Graphic>(icon);
  iconBtn->onClick.AddListener(elem, &HeroUIElem::OpenHeroDetailUI);
  // A child of the icon with the same 164 x 164 size, so it covers the portrait exactly and moves
  // with it.
  SceneObject* lock = UiKit::Place("ImageLock", iconObj, {0.5f, 0.5f}, {0, 0}, {164, 164});
  UiKit::Image(lock, UiSprites::Panel, {.color = Palette::TextOutline.WithAlpha(0.7f), .sliced = true});
  UiKit::Label(lock, "Padlock", "LOCKED", {.size = UiKit::TypeSize::Small, .minSize = UiKit::TypeSize::Smallest},
      {0.5f, 0.5f}, {0, 0}, {150, 60});
  lock->SetActive(false);
  SceneObject* badge = UiKit::Place("HeroNoti", iconObj, {1, 1}, {-10, -10}, {48, 48});
  UiKit::Image(badge, UiSprites::RedDot);
  lb::Text* badgeText = UiKit::Label(badge, "Number", "", {.size = UiKit::TypeSize::Small,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {48, 48});
  // The badge is shown through its group's alpha, not by activating it. It overlaps the corner of
  // the icon button, so it must let raycasts through or it would take presses meant for the
  // portrait.
  auto* badgeGroup = badge->AddComponent<lb::CanvasGroup>();
  badgeGroup->alpha = 0;
  badgeGroup->blocksRaycasts = false;

  // The middle: name, level, stars, HP and damage.
  lb::Text* name = UiKit::Label(row, "NameText", "", {.size = 40, .align = TextAnchor::MiddleLeft,
      .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {380, -40}, {340, 56});
  // Positions are centres, so each text's x depends on its width to keep a common left edge at
  // 210: the name has 380 - 340 / 2, the level 310 - 200 / 2 and the HP caption 240 - 60 / 2.
  // Change a width and x has to move by half as much.
  lb::Text* level = UiKit::Label(row, "LevelText", "LV1", {.size = UiKit::TypeSize::Body, .color = Palette::Gold,
      .align = TextAnchor::MiddleLeft, .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {310, -90}, {200, 44});
  StarSetup* stars = WidgetBuilders::BuildStarRow(row, "Stars", 5, 34);
  lb::RectOf(stars->Owner()).Place({0, 1}, {540, -90}, {190, 36});
  UiKit::Label(row, "HpLabel", "HP", {.size = UiKit::TypeSize::Small, .bold = false, .align = TextAnchor::MiddleLeft,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {240, 40}, {60, 40});
  lb::Text* hp = UiKit::Label(row, "HpText", "", {.size = 30, .color = Palette::Crystal,
      .align = TextAnchor::MiddleLeft, .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {345, 40}, {150, 40});
  UiKit::Label(row, "DmgLabel", "DMG", {.size = UiKit::TypeSize::Small, .bold = false, .align = TextAnchor::MiddleLeft,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {460, 40}, {80, 40});
  lb::Text* dps = UiKit::Label(row, "DpsText", "", {.size = 30, .color = Palette::Damage,
      .align = TextAnchor::MiddleLeft, .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {575, 40}, {150, 40});

  // The right: every button in the same place; the row state shows one.
  SceneObject* btns = UiKit::Place("Btns", row, {1, 0.5f}, {-180, 0}, {300, 150});
  lb::Button* hire = UiKit::Button(btns, "ButtonHire", UiKit::Look::Primary, {0.5f, 0.5f}, {0, 0}, {300, 140});
  hire->onClick.AddListener(elem, &HeroUIElem::BuyHero);
  lb::Text* hireText =
      UiKit::Label(&hire->Owner(), "Text", "", {.size = UiKit::TypeSize::Body, .minSize = UiKit::TypeSize::Smallest},
          {0.5f, 0.5f}, {0, 0}, {280, 120});
  hire->Owner().SetActive(false);
  // The caption and the price are separate texts, handed on below as textUpgrade and
  // textCoinRequired, so either can change without touching the other.
  UiKit::PriceButtonParts upgrade =
      UiKit::PriceButton(btns, "ButtonUpgrade", "UPGRADE", UiKit::Look::Primary, {0.5f, 0.5f}, {0, 0}, {300, 140});
  lb::Button* up = upgrade.button;
  up->onClick.AddListener(elem, &HeroUIElem::UpLevelHero);
  lb::Text* upText = upgrade.caption;
  lb::Text* upCoin = upgrade.price;
  up->Owner().SetActive(false);
  lb::Button* lost = UiKit::Button(btns, "ButtonLostMoney", UiKit::Look::Disabled, {0.5f, 0.5f}, {0, 0}, {300, 140});
  UiKit::Label(&lost->Owner(), "Text", "", {.size = 32, .color = Palette::DisabledText,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {280, 120});
  lost->Owner().SetActive(false);
  SceneObject* queue = UiKit::Place("ButtonQueue", btns, {0.5f, 0.5f}, {0, 0}, {300, 140});
  UiKit::Image(queue, UiSprites::ButtonDisabled, {.sliced = true});
  UiKit::Label(queue, "Text", "IN RESERVE", {.size = 32, .color = Palette::DisabledText,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {280, 120});
  queue->SetActive(false);
  // Makes one disabled-look button with a fixed caption, hidden at first. The lambda captures
  // locals by reference, which holds because it is called only inside BuildRow and never stored.
  auto lockButton = [&](const char* n, const char* caption) {
    lb::Button* b = UiKit::Button(btns, n, UiKit::Look::Disabled, {0.5f, 0.5f}, {0, 0}, {300, 140});
    UiKit::Label(&b->Owner(), "Text", caption, {.size = 30, .color = Palette::DisabledText,
        .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {280, 120});
    b->Owner().SetActive(false);
    return b;
  };
  lb::Button* lockZeus = lockButton("LockZeus", "LOCKED\nDaily login");
  // Of the four lock buttons this one alone gets a press handler here; the others just show their
  // caption.
  lockZeus->onClick.AddListener(elem, &HeroUIElem::BuyZeusError);
  lb::Button* lockVampire = lockButton("LockVampire", "LOCKED\nStarter Pack");
  lb::Button* lockMonk = lockButton("LockMonk", "LOCKED\nStage 400");
  lb::Button* lockThor = lockButton("LockThor", "LOCKED\nStage 600");
  // Parented to the button area and not to one button, so it does not vanish when the row state
  // swaps the visible button. It is added last, after all the buttons it may overlap.
  lb::CanvasGroup* dot = UiKit::RedDot(btns, "Noti", {-6, -6}, 40);

  // From here on the row's widgets are handed to HeroUIElem. A new widget that the element should
  // drive needs its field set here, before the row is returned.
  elem->imgIcon = lb::Ref<lb::RawImage>(icon);
  elem->nameText = lb::Ref<lb::Text>(name);
  elem->levelText = lb::Ref<lb::Text>(level);
  elem->hpText = lb::Ref<lb::Text>(hp);
  elem->dpsText = lb::Ref<lb::Text>(dps);
  elem->textUpgrade = lb::Ref<lb::Text>(upText);
  elem->textCoinRequired = lb::Ref<lb::Text>(upCoin);
  elem->imageLock = lb::Ref<SceneObject>(lock);
  // The list goes by position: disabled look first, primary second. The tab's btnImgs in
  // BuildAddHeroArea start with the primary look instead, so the two lists are not
  // interchangeable.
  elem->sprHideButton = {UiSprites::ButtonDisabled, UiSprites::ButtonPrimary};
  elem->btnHire = lb::Ref<SceneObject>(&hire->Owner());
  elem->btnLostMoney = lb::Ref<SceneObject>(&lost->Owner());
  elem->btnUpgrade = lb::Ref<SceneObject>(&up->Owner());
  elem->btnQueue = lb::Ref<SceneObject>(queue);
  elem->btnLockZeus = lb::Ref<SceneObject>(&lockZeus->Owner());
  elem->btnLockVampire = lb::Ref<SceneObject>(&lockVampire->Owner());
  elem->btnLockMonk = lb::Ref<SceneObject>(&lockMonk->Owner());
  elem->btnLockThor = lb::Ref<SceneObject>(&lockThor->Owner());
  elem->coinHireText = lb::Ref<lb::Text>(hireText);
  elem->starSetup = lb::Ref<StarSetup>(stars);
  elem->heroNoti = lb::Ref<lb::CanvasGroup>(badgeGroup);
  elem->numberNotiText = lb::Ref<lb::Text>(badgeText);
  elem->btnNoti = lb::Ref<lb::CanvasGroup>(dot);
  // Left inactive so that the list can set the links and the kind first. Activating the row loads
  // it, which needs both.
  row->SetActive(false);
  return row;
}

// ---- The dragon's panel ---------------------------------------------------

void BuildWeaponPanel(SceneObject* content, HeroUITabControl* tab) {
  // Builds the dragon's row and hands its widgets to the tab control, which has no separate
  // element component for it as the hero rows do.
  SceneObject* panel = lb::CreateUiObject("WeaponPanel", content);
  lb::RectOf(*panel).SetSizeDelta({1016, 200});
  UiKit::Row(panel);
  panel->AddComponent<lb::LayoutElement>()->preferredHeight = 200;
  SceneObject* iconObj = UiKit::Place("WeaponIcon", panel, {0, 0.5f}, {110, 0}, {164, 164});
  auto* icon = iconObj->AddComponent<lb::RawImage>();
  icon->texture = DragonIcon(0);
  icon->raycastTarget = false;
  // Shares the icon's centre but is 190 wide against 164, so it reaches 13 units beyond the icon
  // on each side. It starts fully transparent and takes no raycasts.
  SceneObject* lightObj = UiKit::Place("LightPoint", panel, {0, 0.5f}, {110, 0}, {190, 190});
  auto* light = lightObj->AddComponent<lb::RawImage>();
  light->texture = UiSprites::Round;
  light->color = Palette::White.WithAlpha(0);
  light->raycastTarget = false;
  // An empty holder; this builder puts nothing in it and just passes it on as weaponContainer.
  SceneObject* arrows = UiKit::Place("WeaponContainer", panel, {0, 0.5f}, {380, 0}, {10, 10});
  UiKit::Label(panel, "Title", "DRAGON", {.size = 40, .align = TextAnchor::MiddleLeft,
      .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {380, -40}, {340, 56});
  lb::Text* level = UiKit::Label(panel, "LevelText", "LV 1", {.size = UiKit::TypeSize::Body, .color = Palette::Gold,
      .align = TextAnchor::MiddleLeft, .minSize = UiKit::TypeSize::Smallest}, {0, 1}, {380, -90}, {200, 44});
  lb::Text* crit = UiKit::Label(panel, "CritText", "", {.size = 30, .align = TextAnchor::MiddleLeft,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {300, 40}, {200, 40});
  lb::Text* dps = UiKit::Label(panel, "DpsText", "", {.size = 30, .color = Palette::Damage,
      .align = TextAnchor::MiddleLeft, .minSize = UiKit::TypeSize::Smallest}, {0, 0}, {520, 40}, {260, 40});
  std::vector<lb::Ref<SceneObject>> skills;
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = 560, 610 and 660, which leaves gaps of 10 between the 40-wide marks.
    // They start hidden, and their order in the vector is the order on screen.
    SceneObject* s = UiKit::Place("Skill" + std::to_string(i + 1), panel, {0, 1}, {560 + 50.0f * i, -90}, {40, 40});
    UiKit::Image(s, UiSprites::Round, {.color = i == 0 ? Palette::Warning : i == 1 ? Palette::Gold : Palette::Energy});
    s->SetActive(false);
    skills.emplace_back(s);
  }
  UiKit::PriceButtonParts upgrade = UiKit::PriceButton(panel, "ButtonUpgradeWeapon", "UPGRADE", UiKit::Look::Primary,
                                                       {1, 0.5f}, {-180, 0}, {300, 140});
  lb::Button* up = upgrade.button;
  up->onClick.AddListener(tab, &HeroUITabControl::LevelUpWeapon);
  lb::Text* upText = upgrade.caption;
  lb::Text* gold = upgrade.price;
  lb::CanvasGroup* dot = UiKit::RedDot(&up->Owner(), "Noti", {-6, -6}, 40);

  // The index in this list is the form number, so the loop must run in form order. It appends,
  // which fits because BuildPanel calls this once for each tab control it creates.
  for (int form = 0; form < DragonArt::kForms; ++form) tab->weaponIconImgs.push_back(DragonIcon(form));
  tab->weaponIcon = lb::Ref<lb::RawImage>(icon);
  tab->weaponContainer = lb::Ref<SceneObject>(arrows);
  // The button's background image, handed over so its sprite can be changed. The sprites for it
  // follow in imgs, by position: disabled, primary, evolve.
  tab->weaponUpgradeBtn = lb::Ref<lb::Image>(up->Owner().GetComponent<lb::Image>());
  tab->imgs = {UiSprites::ButtonDisabled, UiSprites::ButtonPrimary, WidgetSprites::ButtonEvolve};
  tab->lightPointWeapon = lb::Ref<lb::RawImage>(light);
  tab->levelWeaponText = lb::Ref<lb::Text>(level);
  tab->critWeaponText = lb::Ref<lb::Text>(crit);
  tab->dpsWeaponText = lb::Ref<lb::Text>(dps);
  tab->goldUpgradeWeaponText = lb::Ref<lb::Text>(gold);
  tab->upgradeWeaponText = lb::Ref<lb::Text>(upText);
  tab->skillWeaponIcon = skills;
  tab->weaponNoti = lb::Ref<lb::CanvasGroup>(dot);
}

// The mode buttons and the line-up button.
UpgradeModeTab* BuildModeBar(SceneObject* content, HeroUITabControl* tab) {
  // The three amount buttons report to the UpgradeModeTab placed on the bar itself, while the
  // line-up button reports to the tab control.
  SceneObject* bar = lb::CreateUiObject("ModeBar", content);
  lb::RectOf(*bar).SetSizeDelta({1016, 96});
  bar->AddComponent<lb::LayoutElement>()->preferredHeight = 96;
  auto* modes = bar->AddComponent<UpgradeModeTab>();
  modes->tab = lb::Ref<HeroUITabControl>(tab);
  UiKit::Label(bar, "Label", "BUY", {.size = UiKit::TypeSize::Body, .align = TextAnchor::MiddleLeft,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0.5f}, {70, 0}, {120, 60});
  const char* captions[] = {"x1", "x10", "MAX"};
  // Pointers to member functions, matched by index with captions and names. Entry 1, for example,
  // joins "x10", Select10Time and "ButtonTen", so a reordering must be made in all three arrays.
  void (UpgradeModeTab::*handlers[])() = {&UpgradeModeTab::SelectOne, &UpgradeModeTab::Select10Time,
                                          &UpgradeModeTab::SelectMaxTime};
  const char* names[] = {"ButtonOne", "ButtonTen", "ButtonMax"};
  for (int i = 0; i < 3; ++i) {
    // Centres at 240, 410 and 580 with a width of 150 leave gaps of 20. All three start in the
    // disabled look; nothing is marked as selected here.
    lb::Button* b = UiKit::Button(bar, names[i], UiKit::Look::Disabled, {0, 0.5f}, {240 + 170.0f * i, 0}, {150, 80});
    UiKit::Label(&b->Owner(), "Text", captions[i], {.size = UiKit::TypeSize::Body,
        .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {140, 70});
    b->onClick.AddListener(modes, handlers[i]);
    // Keeps the same index as the handlers, so modeButtons[2] is the image of the MAX button.
    modes->modeButtons[i] = lb::Ref<lb::Image>(b->Owner().GetComponent<lb::Image>());
  }
  lb::Button* lineUp = UiKit::Button(bar, "ButtonLineUp", UiKit::Look::Secondary, {1, 0.5f}, {-150, 0}, {240, 80});
  UiKit::Label(&lineUp->Owner(), "Text", "LINE-UP", {.size = 32, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f},
      {0, 0}, {230, 70});
  lineUp->onClick.AddListener(tab, &HeroUITabControl::EventLineUp);
  return modes;
}

// While its group hides the add-hero area it takes no room in the list (no
// empty gap above the rows); it opens out as the group fades in.
class FoldWhileHidden : public lb::Component {
 public:
  lb::Ref<lb::CanvasGroup> group;
  lb::Ref<lb::LayoutElement> element;
  // The full height, reached at alpha 1. Until the builder sets it the area would stay folded at
  // any alpha.
  float height = 0;

 protected:
  // Polls the group's alpha, so whoever fades the group needs no knowledge of the layout. With a
  // height of 150, alpha 0.5 gives 75. If the group or the element is gone, the size is left as it
  // was.
  void OnLateUpdate() override {
    lb::CanvasGroup* g = group.TryGet();
    lb::LayoutElement* e = element.TryGet();
    if (!g || !e) return;
    // An alpha outside 0..1 would otherwise give a negative height or one above the full height.
    const float a = std::clamp(g->alpha, 0.0f, 1.0f);
    // At zero the element leaves the layout altogether; with a height of 0 alone, a layout group
    // would still put its spacing around it.
    e->ignoreLayout = a <= 0;
    e->preferredHeight = height * a;
    lb::RectTransform& r = lb::RectOf(Owner());
    // Writes the size only when it differs, so an area at rest is not resized every frame. The
    // width is kept as it is.
    if (r.SizeDelta().y != height * a) r.SetSizeDelta({r.SizeDelta().x, height * a});
  }
};

// The add-hero area: hidden by its group until the tab shows it.
void BuildAddHeroArea(SceneObject* content, HeroUITabControl* tab) {
  // Two containers of equal size lie on top of each other: the offer to add a hero, active at
  // first, and the team-complete message, inactive at first. The tab control gets both, plus the
  // group that hides the whole area.
  SceneObject* area = lb::CreateUiObject("AddHeroArea", content);
  lb::RectOf(*area).SetSizeDelta({1016, 150});
  auto* element = area->AddComponent<lb::LayoutElement>();
  element->preferredHeight = 150;
  auto* group = area->AddComponent<lb::CanvasGroup>();
  // Alpha alone would leave the unseen button open to presses, so raycasts and interaction are off
  // too. Showing the area means turning all three back on.
  group->alpha = 0;
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* fold = area->AddComponent<FoldWhileHidden>();
  fold->group = lb::Ref<lb::CanvasGroup>(group);
  fold->element = lb::Ref<lb::LayoutElement>(element);
  // Matches the preferred height above and the height of both containers; these have to change
  // together, or the opened area won't fit its content.
  fold->height = 150;
  SceneObject* buy = UiKit::Place("BuyHeroContainer", area, {0.5f, 0.5f}, {0, 0}, {1016, 150});
  UiKit::Row(buy);
  UiKit::Label(buy, "Title", "NEW HERO", {.size = 40, .align = TextAnchor::MiddleLeft,
      .minSize = UiKit::TypeSize::Smallest}, {0, 0.5f}, {380, 24}, {340, 56});
  UiKit::Label(buy, "Info", "Hire a hero into a free slot", {.size = UiKit::TypeSize::Small, .bold = false,
      .align = TextAnchor::MiddleLeft, .minSize = UiKit::TypeSize::Smallest}, {0, 0.5f}, {380, -30}, {340, 40});
  UiKit::PriceButtonParts addHero = UiKit::PriceButton(buy, "ButtonAddHero", "ADD HERO", UiKit::Look::Primary,
                                                       {1, 0.5f}, {-180, 0}, {300, 120}, "TextAdd");
  lb::Button* add = addHero.button;
  lb::Text* price = addHero.price;
  add->onClick.AddListener(tab, &HeroUITabControl::ShowSelectHeroUI);
  lb::CanvasGroup* dot = UiKit::RedDot(&add->Owner(), "Noti", {-6, -6}, 40);
  SceneObject* plus = UiKit::Place("Plus", buy, {0, 0.5f}, {100, 0}, {110, 110});
  UiKit::Image(plus, UiSprites::Round, {.color = Palette::Primary});
  UiKit::Label(plus, "Text", "+", {.size = 72, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 4}, {110, 110});
  SceneObject* full = UiKit::Place("ShowHeroContainer", area, {0.5f, 0.5f}, {0, 0}, {1016, 150});
  UiKit::Row(full);
  UiKit::Label(full, "Text", "TEAM COMPLETE: five heroes fight", {.size = 36, .minSize = UiKit::TypeSize::Smallest},
      {0.5f, 0.5f}, {0, 0}, {900, 80});
  full->SetActive(false);

  tab->addHeroBtt = lb::Ref<lb::Image>(add->Owner().GetComponent<lb::Image>());
  tab->coinBuyHeroText = lb::Ref<lb::Text>(price);
  tab->buyHeroContainer = lb::Ref<SceneObject>(buy);
  tab->buyHeroGroup = lb::Ref<lb::CanvasGroup>(group);
  tab->showHeroContainer = lb::Ref<SceneObject>(full);
  // By position again, this time with the primary look first; the second and third entries are the
  // same disabled sprite.
  tab->btnImgs = {UiSprites::ButtonPrimary, UiSprites::ButtonDisabled, UiSprites::ButtonDisabled};
  tab->addHeroNoti = lb::Ref<lb::CanvasGroup>(dot);
}

// ---- The select-hero popup's button templates ------------------------------

lb::TemplatePtr ItemTemplate(const std::string& name, int typeShow, bool withRemove) {
  // The template keeps this function and may run it long after ItemTemplate has returned, so the
  // name, the type and the flag are captured by value.
  return std::make_shared<lb::Template>(name, [typeShow, withRemove, name](SceneObject* parent) {
    SceneObject* root = lb::CreateUiObject(name, parent);
    lb::RectOf(*root).SetSizeDelta({200, 250});
    // The root's image has to take raycasts, since the button sits on this same object and the
    // portrait above it lets them through.
    UiKit::Image(root, UiSprites::Row, {.sliced = true, .raycast = true});
    auto* item = root->AddComponent<PrestigeHeroItem>();
    auto* button = root->AddComponent<lb::Button>();
    button->pressScale = 0.95f;
    item->typeShow = typeShow;
    item->button = lb::Ref<lb::Button>(button);
    // Reads typeShow at the moment of the press, so a later change to the item's type takes
    // effect. The raw pointer holds because the item and the button are components of the same
    // object.
    button->onClick.AddListener([item] { item->ShowHeroInfoPopup(item->typeShow); });
    SceneObject* iconObj = UiKit::Place("Icon", root, {0.5f, 1}, {0, -80}, {140, 140});
    auto* icon = iconObj->AddComponent<lb::RawImage>();
    icon->raycastTarget = false;
    lb::Text* label = UiKit::Label(root, "Name", "", {.size = UiKit::TypeSize::Small,
        .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0}, {0, 62}, {190, 36});
    StarSetup* stars = WidgetBuilders::BuildStarRow(root, "Stars", 5, 28);
    lb::RectOf(stars->Owner()).Place({0.5f, 0}, {0, 24}, {170, 30});
    // Covers the full 200 x 250 item and starts hidden. Its text is passed on as tmpLevelUnlock
    // for the unlock condition.
    SceneObject* lock = UiKit::Place("LockByStage", root, {0.5f, 0.5f}, {0, 0}, {200, 250});
    UiKit::Row(lock, false, Palette::TextOutline.WithAlpha(0.75f));
    // Over the name, below the portrait's face, so the locked kind is still
    // known at a glance.
    lb::Text* unlock = UiKit::Label(lock, "Text", "", {.size = UiKit::TypeSize::Small, .color = Palette::DisabledText,
        .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0}, {0, 62}, {190, 40});
    lock->SetActive(false);
    item->gobLockByStage = lb::Ref<SceneObject>(lock);
    item->tmpLevelUnlock = lb::Ref<lb::Text>(unlock);
    item->name = lb::Ref<lb::Text>(label);
    item->icon = lb::Ref<lb::RawImage>(icon);
    item->starSetup = lb::Ref<StarSetup>(stars);
    if (withRemove) {
      // With its centre 26 in from the corner and a half size of 28, the button sticks out 2 units
      // past the item's top right. It is added after the lock cover, so it comes later among the
      // children.
      lb::Button* remove = UiKit::Button(root, "BtnClose", UiKit::Look::Disabled, {1, 1}, {-26, -26}, {56, 56});
      UiKit::Label(&remove->Owner(), "Text", "x", {.size = UiKit::TypeSize::Body,
          .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 2}, {56, 56});
      remove->onClick.AddListener(item, &PrestigeHeroItem::RemoveHeroFromBattle);
      // Set only with withRemove; in the other templates gobBtnClose stays an empty reference, so
      // its users have to check it.
      item->gobBtnClose = lb::Ref<SceneObject>(&remove->Owner());
    }
    root->SetActive(false);
    return root;
  });
}
}  // namespace

// The static local is made on the first call and then shared, so every caller gets the same
// template and no setup call is needed.
const lb::TemplatePtr& RowTemplate() {
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("HeroRow", &BuildRow);
  return row;
}

HeroTabRefs BuildPanel(SceneObject& parent) {
  // Sprites come first because the widgets refer to them by name.
  RegisterSprites();
  HeroTabRefs refs;
  SceneObject* root = lb::CreateUiObject("HeroTab", &parent);
  lb::RectOf(*root).Stretch();
  auto* tab = root->AddComponent<HeroUITabControl>();
  refs.tab = lb::Ref<HeroUITabControl>(tab);

  UiKit::ScrollListParts scrollList = UiKit::ScrollList(root, 16, 16, 16, 16);
  SceneObject* content = scrollList.content;
  lb::ScrollView* scroll = scrollList.scroll;
  tab->scrollTab = lb::Ref<lb::ScrollView>(scroll);

  // Children of the content are laid out in creation order, so these calls fix what the player
  // sees from top to bottom: dragon, mode bar, add-hero area, hero rows.
  BuildWeaponPanel(content, tab);
  refs.modeTab = lb::Ref<UpgradeModeTab>(BuildModeBar(content, tab));
  BuildAddHeroArea(content, tab);

  SceneObject* rows = lb::CreateUiObject("Rows", content);
  lb::RectOf(*rows).SetSizeDelta({1016, kRowHeight});
  auto* rowsLayout = rows->AddComponent<lb::VerticalLayoutGroup>();
  rowsLayout->spacing = UiKit::Margin::Row;
  rowsLayout->childAlignment = TextAnchor::UpperCenter;
  auto* rowsFit = rows->AddComponent<lb::ContentSizeFitter>();
  // The rows' object grows with its children, so the surrounding list can scroll over all of them.
  // The 200 set above is just the starting height.
  rowsFit->verticalFit = lb::ContentSizeFitter::Fit::PreferredSize;
  auto* list = rows->AddComponent<HeroListUI>();
  // Without the template ReloadUIHero returns before making any row. The rows themselves are not
  // built here but on the list's first show.
  list->gobHeroElem = RowTemplate();
  list->rowParent = lb::Ref<SceneObject>(rows);
  tab->containerHero = lb::Ref<SceneObject>(rows);
  tab->heroListUI = lb::Ref<HeroListUI>(list);
  refs.list = lb::Ref<HeroListUI>(list);
  // The expand button is the handle of the panel the tab is placed in.
  if (SceneObject* panel = parent.Parent()) tab->btnExpand = lb::Ref<SceneObject>(panel->Find("Handle"));
  return refs;
}

// Adds to the refs that BuildPanel returned; the tab, mode-bar and list refs are left alone. Both
// popups follow the same pattern: make the frame, add the control to its root, then fill in the
// fields.
void BuildPopups(SceneObject& popupCanvas, HeroTabRefs& refs) {
  RegisterSprites();

  // The card first: the select-hero popup's buttons point at it.
  PopupFrame card = UiKit::Popup(&popupCanvas, "HeroInfoPopup", {840, 1180}, "");
  auto* info = card.root->AddComponent<HeroInfoPopup>();
  info->popup = lb::Ref<SceneObject>(card.root);
  info->popupType = PopupType::HERO_INFO_POPUP;
  // The frame may come without a close button, hence the check. The cast gives the listener the
  // base class that declares TurnoffPopup.
  if (card.close) card.close->onClick.AddListener(static_cast<PopupUIComponent*>(info),
      &PopupUIComponent::TurnoffPopup);
  SceneObject* m = card.main;
  SceneObject* heroRect = UiKit::Place("HeroRect", m, {0.5f, 1}, {0, -200}, {320, 320});
  auto* icon = heroRect->AddComponent<lb::RawImage>();
  icon->raycastTarget = false;
  lb::Text* name = UiKit::Label(m, "NameHero", "", {.size = 56, .outline = UiKit::Outline::None}, {0.5f, 1}, {0, -410},
      {700, 70});
  std::vector<lb::Ref<lb::RawImage>> stars;
  for (int i = 0; i < 5; ++i) {
    // Centres run from -120 to 120 in steps of 60, so the middle star sits on the card's centre
    // line. All five start with the unlit texture.
    SceneObject* s = UiKit::Place("Star" + std::to_string(i), m, {0.5f, 1}, {-120 + 60.0f * i, -480}, {52, 52});
    auto* img = s->AddComponent<lb::RawImage>();
    img->texture = WidgetSprites::StarOff;
    img->raycastTarget = false;
    stars.emplace_back(img);
  }
  // Builds one captioned line and returns its value text, which the caller hands to the popup. The
  // lines sit 76 apart and are 60 high, leaving 16 between them.
  auto statLine = [&](const char* n, const char* caption, float y, lb::Color c) {
    SceneObject* line = UiKit::Place(n, m, {0.5f, 1}, {0, y}, {700, 60});
    UiKit::Row(line);
    UiKit::Label(line, "Caption", caption, {.size = 34, .bold = false, .align = lb::TextAnchor::MiddleLeft,
        .outline = UiKit::Outline::None}, {0, 0.5f}, {180, 0}, {320, 56});
    return UiKit::Label(line, "Value", "", {.size = 36, .color = c, .align = lb::TextAnchor::MiddleRight,
        .outline = UiKit::Outline::None}, {1, 0.5f}, {-180, 0}, {320, 56});
  };
  lb::Text* hp = statLine("Hp", "HP", -570, Palette::Crystal);
  lb::Text* dmg = statLine("Damage", "Damage", -646, Palette::Damage);
  lb::Text* speed = statLine("Speed", "Speed", -722, Palette::Energy);
  lb::Text* quote = UiKit::Label(m, "Quote", "", {.size = 30, .color = Palette::DisabledText, .bold = false,
      .outline = UiKit::Outline::None}, {0.5f, 1}, {0, -830}, {700, 120});
  lb::Button* cancel = UiKit::Button(m, "ButtonCancel", "CANCEL", UiKit::Look::Secondary, {0.5f, 0}, {-190, 70}, {340,
      120});
  cancel->onClick.AddListener(static_cast<PopupUIComponent*>(info), &PopupUIComponent::TurnoffPopup);
  // Spans -170 to 170 and so overlaps the cancel button, which spans -360 to -20, and the buy and
  // hire buttons on the right. It stands in for the pair and should not be visible together with
  // them.
  lb::Button* close = UiKit::Button(m, "ButtonOk", "CLOSE", UiKit::Look::Secondary, {0.5f, 0}, {0, 70}, {340, 120});
  close->onClick.AddListener(static_cast<PopupUIComponent*>(info), &PopupUIComponent::TurnoffPopup);
  UiKit::PriceButtonParts buyParts =
      UiKit::PriceButton(m, "ButtonBuy", "BUY", UiKit::Look::Primary, {0.5f, 0}, {190, 70}, {340, 120}, "Content");
  lb::Button* buy = buyParts.button;
  lb::Text* price = buyParts.price;
  buy->onClick.AddListener(info, &HeroInfoPopup::BuyHero);
  // Has the same place and size as the buy button, so the card can show one or the other. Neither
  // is hidden here; both are passed on as buyBtn and hireBtn.
  lb::Button* hire = UiKit::Button(m, "ButtonHire", "HIRE", UiKit::Look::Primary, {0.5f, 0}, {190, 70}, {340, 120});
  hire->onClick.AddListener(info, &HeroInfoPopup::EquipHero);
  info->iconHero = lb::Ref<lb::RawImage>(icon);
  info->nameHero = lb::Ref<lb::Text>(name);
  info->stars = stars;
  info->hideStarTexture = WidgetSprites::StarOff;
  info->showStarTexture = WidgetSprites::StarOn;
  info->cancelBtn = lb::Ref<SceneObject>(&cancel->Owner());
  info->closeBtn = lb::Ref<SceneObject>(&close->Owner());
  info->buyBtn = lb::Ref<lb::Button>(buy);
  info->hireBtn = lb::Ref<lb::Button>(hire);
  info->buyBtnImg = lb::Ref<lb::Image>(buy->Owner().GetComponent<lb::Image>());
  info->buyCoinText = lb::Ref<lb::Text>(price);
  info->btnImgs = {UiSprites::ButtonDisabled, UiSprites::ButtonPrimary};
  // This is the rect of the card's main area, not of the 320 x 320 object named "HeroRect", which
  // is reached through iconHero.
  info->_heroRect = lb::Ref<lb::RectTransform>(&lb::RectOf(*m));
  info->hpText = lb::Ref<lb::Text>(hp);
  info->dmgtext = lb::Ref<lb::Text>(dmg);
  info->speedText = lb::Ref<lb::Text>(speed);
  info->quoteText = lb::Ref<lb::Text>(quote);
  refs.heroInfo = lb::Ref<HeroInfoPopup>(info);

  // The select-hero popup: the five battle slots, then every other kind.
  PopupFrame sel = UiKit::Popup(&popupCanvas, "SelectHeroPopup", {960, 1400}, "HEROES");
  auto* select = sel.root->AddComponent<SelectHeroPopup>();
  select->popup = lb::Ref<SceneObject>(sel.root);
  select->popupType = PopupType::SELECT_HERO_POPUP;
  if (sel.close) sel.close->onClick.AddListener(static_cast<PopupUIComponent*>(select),
      &PopupUIComponent::TurnoffPopup);
  SceneObject* sm = sel.main;
  UiKit::Label(sm, "BattleTitle", "IN BATTLE", {.size = 34, .align = lb::TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None}, {0, 1}, {200, -130}, {400, 50});
  for (int i = 0; i < 5; ++i) {
    // Five slots 179 apart and 164 wide leave gaps of 15; the last one ends at 816 + 82 = 898
    // inside the 960-wide popup.
    SceneObject* frame = UiKit::Place("Slot" + std::to_string(i), sm, {0, 1}, {100 + 179.0f * i, -300}, {164, 240});
    UiKit::Row(frame, false, Palette::PanelBorder.WithAlpha(0.6f));
    UiKit::Label(frame, "Number", std::to_string(i + 1), {.size = 56, .color = Palette::RowSelected,
        .outline = UiKit::Outline::None}, {0.5f, 0.5f}, {0, 0}, {100, 80});
    // Added after the number, so a hero button placed in the holder covers it and an empty slot
    // shows its number.
    SceneObject* holder = UiKit::Place("Holder", frame, {0.5f, 0.5f}, {0, 0}, {164, 240});
    // Scales a 200 x 250 hero button to 164 x 205, which fits the slot's width exactly and stays
    // within its height of 240.
    holder->SetLocalScale(0.82f);
    select->selectedList[i] = lb::Ref<SceneObject>(holder);
  }
  UiKit::Label(sm, "AvailableTitle", "AVAILABLE", {.size = 34, .align = lb::TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None}, {0, 1}, {200, -460}, {400, 50});
  // The view reaches from 490 to 1370 below the top of the 1400-high popup, and its width of 880
  // holds the grid's 848.
  SceneObject* view = UiKit::Place("Scroll", sm, {0.5f, 1}, {0, -930}, {880, 880});
  SceneObject* grid = HeroScreenParts::HeroButtonGrid(view, "AvailableList");
  select->availableList = lb::Ref<SceneObject>(grid);
  select->infoHeroPopup = lb::Ref<HeroInfoPopup>(info);
  // The number ends up in typeShow and is what a press passes to ShowHeroInfoPopup, so it has to
  // stay in step with that method. Only the in-battle template gets the remove button.
  select->heroBuyedCombat = ItemTemplate("HeroBuyedCombat", 1, true);
  select->heroBuyedFreeTime = ItemTemplate("HeroBuyedFreeTime", 2, false);
  select->availableHeroTemplate = ItemTemplate("AvailableHero", 0, false);
  refs.selectHero = lb::Ref<SelectHeroPopup>(select);
  refs.lineUp = lb::Ref<LineUpPopup>(LineUpBuilder::BuildPopup(popupCanvas));
}

// Separate from BuildPanel because the badge hangs on the menu button, outside the tab. The holder
// stretches over the button, so the dot's offset counts from the button's own corner.
HeroTabNotification* BuildTabBadge(SceneObject& menuButton, HeroTabRefs& refs) {
  RegisterSprites();
  SceneObject* holder = lb::CreateUiObject("HeroTabNoti", &menuButton);
  lb::RectOf(*holder).Stretch();
  lb::CanvasGroup* dot = UiKit::RedDot(holder, "Dot", {-6, -6}, 44);
  auto* badge = holder->AddComponent<HeroTabNotification>();
  badge->heroTabNoti = lb::Ref<lb::CanvasGroup>(dot);
  refs.badge = lb::Ref<HeroTabNotification>(badge);
  return badge;
}

// Call this after BuildPanel and BuildPopups. The callbacks hold copies of the references and
// resolve them on each call, so if the manager outlives the screen they do nothing. Binding again
// replaces the previous callbacks.
void BindRoster(HeroManager& manager, const HeroTabRefs& refs) {
  lb::Ref<HeroUITabControl> tab = refs.tab;
  lb::Ref<HeroListUI> list = refs.list;
  lb::Ref<SelectHeroPopup> select = refs.selectHero;
  manager.links.showAddHeroBtn = [tab] {
    if (HeroUITabControl* t = tab.TryGet()) t->ShowAddHeroBtn();
  };
  manager.links.setAddHeroTextCoin = [tab] {
    if (HeroUITabControl* t = tab.TryGet()) t->SetAddHeroTextCoin();
  };
  // A hero arriving on or leaving the field also changes the hero count the
  // add-hero area shows (the hire itself asks before the hero has arrived).
  manager.links.reloadOneUIHero = [list, tab](HeroName kind) {
    if (HeroListUI* l = list.TryGet()) l->ReloadOneUIHero(kind);
    // The row is reloaded whether or not the tab is showing, but the add-hero area is refreshed
    // only while the tab is active in the scene.
    if (HeroUITabControl* t = tab.TryGet(); t && t->Owner().ActiveInHierarchy()) t->ShowAddHeroBtn();
  };
  manager.links.setUpSelectHeroPopup = [select] {
    if (SelectHeroPopup* s = select.TryGet()) s->SetUpHeroToUI();
  };
}

// Gives each control its own copy of the links, so a later change to the caller's object has no
// effect until this is called again. Controls not built yet are skipped and need another call once
// they exist.
void SetLinks(const HeroTabRefs& refs, const HeroTabLinks& links) {
  if (HeroUITabControl* t = refs.tab.TryGet()) t->links = links;
  // Assigned in place: rows already built point at this member and see the new links at once.
  if (HeroListUI* l = refs.list.TryGet()) l->links = links;
  if (SelectHeroPopup* s = refs.selectHero.TryGet()) s->links = links;
  if (HeroInfoPopup* i = refs.heroInfo.TryGet()) i->links = links;
  if (LineUpPopup* l = refs.lineUp.TryGet()) LineUpBuilder::SetLinks(*l, links);
}

}  // namespace HeroTabBuilder
