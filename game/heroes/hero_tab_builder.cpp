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
#include "game/core/ui/popups/popup_frame.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/core/ui/widgets/widget_sprites.h"
#include "game/heroes/hero_portraits.h"

namespace HeroTabBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

constexpr float kRowHeight = 200;
constexpr float kRowSpacing = 16;
constexpr float kMargin = 32;
std::string DragonIcon(int form) { return "hero_tab_dragon_" + std::to_string(form); }

SceneObject* Ui(const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Place(anchor, pos, size);
  return o;
}

lb::Image* AddImage(SceneObject* o, const std::string& sprite, lb::Color color = lb::Color::White(),
                    bool sliced = true, bool raycast = false) {
  auto* img = o->AddComponent<lb::Image>();
  img->sprite = sprite;
  img->color = color;
  img->type = sliced ? lb::ImageType::Sliced : lb::ImageType::Simple;
  img->raycastTarget = raycast;
  return img;
}

lb::Text* AddText(SceneObject* o, const std::string& value, float size, TextAnchor align, bool bold = true) {
  auto* t = o->AddComponent<lb::Text>();
  t->SetText(value);
  t->fontSize = size;
  t->bold = bold;
  t->alignment = align;
  t->autoSize = true;
  t->maxFontSize = size;
  t->minFontSize = 18;
  t->outlineColor = UiPalette::TextOutline;
  t->outlineWidth = 3;
  t->raycastTarget = false;
  return t;
}

lb::Text* Label(SceneObject* parent, const std::string& name, const std::string& value, float size, TextAnchor align,
                Vec2 anchor, Vec2 pos, Vec2 rectSize, bool bold = true) {
  return AddText(Ui(name, parent, anchor, pos, rectSize), value, size, align, bold);
}

// A pressable face with a sliced button sprite.
lb::Button* Button(SceneObject* parent, const std::string& name, const char* sprite, Vec2 anchor, Vec2 pos,
                   Vec2 size) {
  SceneObject* o = Ui(name, parent, anchor, pos, size);
  AddImage(o, sprite, lb::Color::White(), true, true);
  auto* b = o->AddComponent<lb::Button>();
  b->pressScale = 0.95f;
  return b;
}

// A red dot with a white ring at the top right of `parent`, hidden.
lb::CanvasGroup* Dot(SceneObject* parent, const std::string& name = "Noti", float size = 40) {
  SceneObject* o = Ui(name, parent, {1, 1}, {-6, -6}, {size, size});
  AddImage(o, UiSprites::Round, lb::Color::White(), false);
  SceneObject* inner = Ui("Dot", o, {0.5f, 0.5f}, {0, 0}, {size - 8, size - 8});
  AddImage(inner, UiSprites::Round, UiPalette::RedDot, false);
  auto* g = o->AddComponent<lb::CanvasGroup>();
  g->alpha = 0;
  g->blocksRaycasts = false;
  return g;
}

void RegisterSprites() {
  UiSprites::RegisterAll();
  WidgetSprites::RegisterAll();
  HeroPortraits::RegisterAll();
  // One icon per form, in the form's own colour.
  for (int form = 0; form < DragonArt::kForms; ++form) {
    if (lb::Sprites::Has(DragonIcon(form))) continue;
    lb::SpriteDef d;
    d.name = DragonIcon(form);
    lb::Shape back;
    back.kind = lb::ShapeKind::Ellipse;
    back.fill = lb::Color::Rgb(0x2B5DA3);
    lb::Shape head;
    head.kind = lb::ShapeKind::Ellipse;
    head.size = {0.62f, 0.5f};
    head.offset = {0.02f, -0.04f};
    head.fill = DragonArt::MainColour(form);
    head.outline = UiPalette::TextOutline;
    head.outlineWidth = 0.04f;
    lb::Shape horn;
    horn.kind = lb::ShapeKind::Polygon;
    horn.points = {{-0.2f, 0.12f}, {-0.05f, 0.16f}, {-0.26f, 0.38f}};
    horn.fill = UiPalette::Gold;
    lb::Shape horn2 = horn;
    horn2.points = {{0.08f, 0.16f}, {0.22f, 0.12f}, {0.22f, 0.4f}};
    lb::Shape eye;
    eye.kind = lb::ShapeKind::Ellipse;
    eye.size = {0.12f, 0.12f};
    eye.offset = {0.12f, 0.02f};
    eye.fill = lb::Color::Rgb(0xFFF1B8);
    lb::Shape flame;
    flame.kind = lb::ShapeKind::Star;
    flame.size = {0.3f, 0.3f};
    flame.offset = {0.3f, -0.2f};
    flame.fill = UiPalette::Gold;
    d.shapes = {back, horn, horn2, head, eye, flame};
    lb::Sprites::Register(d);
  }
}

// ---- One row --------------------------------------------------------------

SceneObject *BuildRow(SceneObject *parent) {
  SceneObject *row = lb::CreateUiObject("HeroRow", parent);
  lb::RectOf(row->AddComponent<lb::Image>()->Owner())
      .SetSizeDelta({1016, kRowHeight});
  auto* bg = row->GetComponent<lb::Image>();
  bg->sprite = UiSprites::Row;
  bg->type = lb::ImageType::Sliced;
  bg->raycastTarget = false;
  auto* layout = row->AddComponent<lb::LayoutElement>();
  layout->preferredHeight = kRowHeight;
  layout->minHeight = kRowHeight;
  auto* elem = row->AddComponent<HeroUIElem>();

  // Child 0: the accent strip; child 1: the hero icon (the tutorial's target).
  SceneObject* strip = Ui("Accent", row, {0, 0.5f}, {8, 0}, {8, kRowHeight - 40});
  AddImage(strip, "", UiPalette::PanelBorder, false);
  SceneObject* iconObj = Ui("IconHero", row, {0, 0.5f}, {110, 0}, {164, 164});
  auto* icon = iconObj->AddComponent<lb::RawImage>();
  auto* iconBtn = iconObj->AddComponent<lb::Button>();
  iconBtn->targetGraphic = lb::Ref<lb::Graphic>(icon);
  iconBtn->onClick.AddListener(elem, &HeroUIElem::OpenHeroDetailUI);
  SceneObject* lock = Ui("ImageLock", iconObj, {0.5f, 0.5f}, {0, 0}, {164, 164});
  AddImage(lock, UiSprites::Panel, UiPalette::TextOutline.WithAlpha(0.7f));
  Label(lock, "Padlock", "LOCKED", 28, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {150, 60});
  lock->SetActive(false);
  SceneObject* badge = Ui("HeroNoti", iconObj, {1, 1}, {-10, -10}, {48, 48});
  AddImage(badge, UiSprites::Round, UiPalette::RedDot, false);
  lb::Text* badgeText = Label(badge, "Number", "", 28, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {48, 48});
  auto* badgeGroup = badge->AddComponent<lb::CanvasGroup>();
  badgeGroup->alpha = 0;
  badgeGroup->blocksRaycasts = false;

  // The middle: name, level, stars, HP and damage.
  lb::Text* name = Label(row, "NameText", "", 40, TextAnchor::MiddleLeft, {0, 1}, {380, -40}, {340, 56});
  lb::Text* level = Label(row, "LevelText", "LV1", 34, TextAnchor::MiddleLeft, {0, 1}, {310, -90}, {200, 44});
  level->color = UiPalette::Gold;
  StarSetup* stars = WidgetBuilders::BuildStarRow(row, "Stars", 5, 34);
  lb::RectOf(stars->Owner()).Place({0, 1}, {540, -90}, {190, 36});
  Label(row, "HpLabel", "HP", 28, TextAnchor::MiddleLeft, {0, 0}, {240, 40}, {60, 40}, false);
  lb::Text* hp = Label(row, "HpText", "", 30, TextAnchor::MiddleLeft, {0, 0}, {345, 40}, {150, 40});
  hp->color = UiPalette::Crystal;
  Label(row, "DmgLabel", "DMG", 28, TextAnchor::MiddleLeft, {0, 0}, {460, 40}, {80, 40}, false);
  lb::Text* dps = Label(row, "DpsText", "", 30, TextAnchor::MiddleLeft, {0, 0}, {575, 40}, {150, 40});
  dps->color = lb::Color::Rgb(0xFF8A5C);

  // The right: every button in the same place; the row state shows one.
  SceneObject* btns = Ui("Btns", row, {1, 0.5f}, {-180, 0}, {300, 150});
  lb::Button* hire = Button(btns, "ButtonHire", UiSprites::ButtonPrimary, {0.5f, 0.5f}, {0, 0}, {300, 140});
  hire->onClick.AddListener(elem, &HeroUIElem::BuyHero);
  lb::Text* hireText =
      Label(&hire->Owner(), "Text", "", 34, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {280, 120});
  hire->Owner().SetActive(false);
  lb::Button* up = Button(btns, "ButtonUpgrade", UiSprites::ButtonPrimary, {0.5f, 0.5f}, {0, 0}, {300, 140});
  up->onClick.AddListener(elem, &HeroUIElem::UpLevelHero);
  lb::Text* upText =
      Label(&up->Owner(), "TextUpgrade", "UPGRADE", 34, TextAnchor::MiddleCenter, {0.5f, 1}, {0, -40}, {280, 50});
  lb::Text* upCoin =
      Label(&up->Owner(), "TextCoin", "", 34, TextAnchor::MiddleCenter, {0.5f, 0}, {0, 40}, {280, 50});
  up->Owner().SetActive(false);
  lb::Button* lost = Button(btns, "ButtonLostMoney", UiSprites::ButtonDisabled, {0.5f, 0.5f}, {0, 0}, {300, 140});
  Label(&lost->Owner(), "Text", "", 32, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {280, 120})->color =
      UiPalette::DisabledText;
  lost->Owner().SetActive(false);
  SceneObject* queue = Ui("ButtonQueue", btns, {0.5f, 0.5f}, {0, 0}, {300, 140});
  AddImage(queue, UiSprites::ButtonDisabled);
  Label(queue, "Text", "IN RESERVE", 32, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {280, 120})->color =
      UiPalette::DisabledText;
  queue->SetActive(false);
  auto lockButton = [&](const char* n, const char* caption) {
    lb::Button* b = Button(btns, n, UiSprites::ButtonDisabled, {0.5f, 0.5f}, {0, 0}, {300, 140});
    Label(&b->Owner(), "Text", caption, 30, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {280, 120})->color =
        UiPalette::DisabledText;
    b->Owner().SetActive(false);
    return b;
  };
  lb::Button* lockZeus = lockButton("LockZeus", "LOCKED\nDaily login");
  lockZeus->onClick.AddListener(elem, &HeroUIElem::BuyZeusError);
  lb::Button* lockVampire = lockButton("LockVampire", "LOCKED\nStarter Pack");
  lb::Button* lockMonk = lockButton("LockMonk", "LOCKED\nStage 400");
  lb::Button* lockThor = lockButton("LockThor", "LOCKED\nStage 600");
  lb::CanvasGroup* dot = Dot(btns);

  elem->imgIcon = lb::Ref<lb::RawImage>(icon);
  elem->nameText = lb::Ref<lb::Text>(name);
  elem->levelText = lb::Ref<lb::Text>(level);
  elem->hpText = lb::Ref<lb::Text>(hp);
  elem->dpsText = lb::Ref<lb::Text>(dps);
  elem->textUpgrade = lb::Ref<lb::Text>(upText);
  elem->textCoinRequired = lb::Ref<lb::Text>(upCoin);
  elem->imageLock = lb::Ref<SceneObject>(lock);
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
  row->SetActive(false);
  return row;
}

// ---- The dragon's panel ---------------------------------------------------

void BuildWeaponPanel(SceneObject* content, HeroUITabControl* tab) {
  SceneObject* panel = lb::CreateUiObject("WeaponPanel", content);
  lb::RectOf(*panel).SetSizeDelta({1016, 200});
  AddImage(panel, UiSprites::Row);
  panel->AddComponent<lb::LayoutElement>()->preferredHeight = 200;
  SceneObject* iconObj = Ui("WeaponIcon", panel, {0, 0.5f}, {110, 0}, {164, 164});
  auto* icon = iconObj->AddComponent<lb::RawImage>();
  icon->texture = DragonIcon(0);
  icon->raycastTarget = false;
  SceneObject* lightObj = Ui("LightPoint", panel, {0, 0.5f}, {110, 0}, {190, 190});
  auto* light = lightObj->AddComponent<lb::RawImage>();
  light->texture = UiSprites::Round;
  light->color = lb::Color(1, 1, 1, 0);
  light->raycastTarget = false;
  SceneObject* arrows = Ui("WeaponContainer", panel, {0, 0.5f}, {380, 0}, {10, 10});
  Label(panel, "Title", "DRAGON", 40, TextAnchor::MiddleLeft, {0, 1}, {380, -40}, {340, 56});
  lb::Text* level = Label(panel, "LevelText", "LV 1", 34, TextAnchor::MiddleLeft, {0, 1}, {380, -90}, {200, 44});
  level->color = UiPalette::Gold;
  lb::Text* crit = Label(panel, "CritText", "", 30, TextAnchor::MiddleLeft, {0, 0}, {300, 40}, {200, 40});
  lb::Text* dps = Label(panel, "DpsText", "", 30, TextAnchor::MiddleLeft, {0, 0}, {520, 40}, {260, 40});
  dps->color = lb::Color::Rgb(0xFF8A5C);
  std::vector<lb::Ref<SceneObject>> skills;
  for (int i = 0; i < 3; ++i) {
    SceneObject* s = Ui("Skill" + std::to_string(i + 1), panel, {0, 1}, {560 + 50.0f * i, -90}, {40, 40});
    AddImage(s, UiSprites::Round, i == 0 ? UiPalette::Warning : i == 1 ? UiPalette::Gold : UiPalette::Energy, false);
    s->SetActive(false);
    skills.emplace_back(s);
  }
  lb::Button* up = Button(panel, "ButtonUpgradeWeapon", UiSprites::ButtonPrimary, {1, 0.5f}, {-180, 0}, {300, 140});
  up->onClick.AddListener(tab, &HeroUITabControl::LevelUpWeapon);
  lb::Text* upText =
      Label(&up->Owner(), "TextUpgrade", "UPGRADE", 34, TextAnchor::MiddleCenter, {0.5f, 1}, {0, -40}, {280, 50});
  lb::Text* gold = Label(&up->Owner(), "TextCoin", "", 34, TextAnchor::MiddleCenter, {0.5f, 0}, {0, 40}, {280, 50});
  lb::CanvasGroup* dot = Dot(&up->Owner());

  for (int form = 0; form < DragonArt::kForms; ++form) tab->weaponIconImgs.push_back(DragonIcon(form));
  tab->weaponIcon = lb::Ref<lb::RawImage>(icon);
  tab->weaponContainer = lb::Ref<SceneObject>(arrows);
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
  SceneObject* bar = lb::CreateUiObject("ModeBar", content);
  lb::RectOf(*bar).SetSizeDelta({1016, 96});
  bar->AddComponent<lb::LayoutElement>()->preferredHeight = 96;
  auto* modes = bar->AddComponent<UpgradeModeTab>();
  modes->tab = lb::Ref<HeroUITabControl>(tab);
  Label(bar, "Label", "BUY", 34, TextAnchor::MiddleLeft, {0, 0.5f}, {70, 0}, {120, 60});
  const char* captions[] = {"x1", "x10", "MAX"};
  void (UpgradeModeTab::*handlers[])() = {&UpgradeModeTab::SelectOne, &UpgradeModeTab::Select10Time,
                                          &UpgradeModeTab::SelectMaxTime};
  const char* names[] = {"ButtonOne", "ButtonTen", "ButtonMax"};
  for (int i = 0; i < 3; ++i) {
    lb::Button* b = Button(bar, names[i], UiSprites::ButtonDisabled, {0, 0.5f}, {240 + 170.0f * i, 0}, {150, 80});
    Label(&b->Owner(), "Text", captions[i], 34, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {140, 70});
    b->onClick.AddListener(modes, handlers[i]);
    modes->modeButtons[i] = lb::Ref<lb::Image>(b->Owner().GetComponent<lb::Image>());
  }
  lb::Button* lineUp = Button(bar, "ButtonLineUp", UiSprites::ButtonSecondary, {1, 0.5f}, {-150, 0}, {240, 80});
  Label(&lineUp->Owner(), "Text", "LINE-UP", 32, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, {230, 70});
  lineUp->onClick.AddListener(tab, &HeroUITabControl::EventLineUp);
  return modes;
}

// While its group hides the add-hero area it takes no room in the list (no
// empty gap above the rows); it opens out as the group fades in.
class FoldWhileHidden : public lb::Component {
 public:
  lb::Ref<lb::CanvasGroup> group;
  lb::Ref<lb::LayoutElement> element;
  float height = 0;

 protected:
  void OnLateUpdate() override {
    lb::CanvasGroup* g = group.TryGet();
    lb::LayoutElement* e = element.TryGet();
    if (!g || !e) return;
    const float a = std::clamp(g->alpha, 0.0f, 1.0f);
    e->ignoreLayout = a <= 0;
    e->preferredHeight = height * a;
    lb::RectTransform& r = lb::RectOf(Owner());
    if (r.SizeDelta().y != height * a) r.SetSizeDelta({r.SizeDelta().x, height * a});
  }
};

// The add-hero area: hidden by its group until the tab shows it.
void BuildAddHeroArea(SceneObject* content, HeroUITabControl* tab) {
  SceneObject* area = lb::CreateUiObject("AddHeroArea", content);
  lb::RectOf(*area).SetSizeDelta({1016, 150});
  auto* element = area->AddComponent<lb::LayoutElement>();
  element->preferredHeight = 150;
  auto* group = area->AddComponent<lb::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* fold = area->AddComponent<FoldWhileHidden>();
  fold->group = lb::Ref<lb::CanvasGroup>(group);
  fold->element = lb::Ref<lb::LayoutElement>(element);
  fold->height = 150;
  SceneObject* buy = Ui("BuyHeroContainer", area, {0.5f, 0.5f}, {0, 0}, {1016, 150});
  AddImage(buy, UiSprites::Row);
  Label(buy, "Title", "NEW HERO", 40, TextAnchor::MiddleLeft, {0, 0.5f}, {380, 24}, {340, 56});
  Label(buy, "Info", "Hire a hero into a free slot", 28, TextAnchor::MiddleLeft, {0, 0.5f}, {380, -30}, {340, 40},
        false);
  lb::Button* add = Button(buy, "ButtonAddHero", UiSprites::ButtonPrimary, {1, 0.5f}, {-180, 0}, {300, 120});
  Label(&add->Owner(), "TextAdd", "ADD HERO", 32, TextAnchor::MiddleCenter, {0.5f, 1}, {0, -34}, {280, 46});
  lb::Text* price = Label(&add->Owner(), "TextCoin", "", 34, TextAnchor::MiddleCenter, {0.5f, 0}, {0, 34}, {280, 46});
  add->onClick.AddListener(tab, &HeroUITabControl::ShowSelectHeroUI);
  lb::CanvasGroup* dot = Dot(&add->Owner());
  SceneObject* plus = Ui("Plus", buy, {0, 0.5f}, {100, 0}, {110, 110});
  AddImage(plus, UiSprites::Round, UiPalette::Primary, false);
  Label(plus, "Text", "+", 72, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 4}, {110, 110});
  SceneObject* full = Ui("ShowHeroContainer", area, {0.5f, 0.5f}, {0, 0}, {1016, 150});
  AddImage(full, UiSprites::Row);
  Label(full, "Text", "TEAM COMPLETE: five heroes fight", 36, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0},
        {900, 80});
  full->SetActive(false);

  tab->addHeroBtt = lb::Ref<lb::Image>(add->Owner().GetComponent<lb::Image>());
  tab->coinBuyHeroText = lb::Ref<lb::Text>(price);
  tab->buyHeroContainer = lb::Ref<SceneObject>(buy);
  tab->buyHeroGroup = lb::Ref<lb::CanvasGroup>(group);
  tab->showHeroContainer = lb::Ref<SceneObject>(full);
  tab->btnImgs = {UiSprites::ButtonPrimary, UiSprites::ButtonDisabled, UiSprites::ButtonDisabled};
  tab->addHeroNoti = lb::Ref<lb::CanvasGroup>(dot);
}

// ---- The select-hero popup's button templates ------------------------------

lb::TemplatePtr ItemTemplate(const std::string& name, int typeShow, bool withRemove) {
  return std::make_shared<lb::Template>(name, [typeShow, withRemove, name](SceneObject* parent) {
    SceneObject* root = lb::CreateUiObject(name, parent);
    lb::RectOf(*root).SetSizeDelta({200, 250});
    AddImage(root, UiSprites::Row, lb::Color::White(), true, true);
    auto* item = root->AddComponent<PrestigeHeroItem>();
    auto* button = root->AddComponent<lb::Button>();
    button->pressScale = 0.95f;
    item->typeShow = typeShow;
    item->button = lb::Ref<lb::Button>(button);
    button->onClick.AddListener([item] { item->ShowHeroInfoPopup(item->typeShow); });
    SceneObject* iconObj = Ui("Icon", root, {0.5f, 1}, {0, -80}, {140, 140});
    auto* icon = iconObj->AddComponent<lb::RawImage>();
    icon->raycastTarget = false;
    lb::Text* label = Label(root, "Name", "", 28, TextAnchor::MiddleCenter, {0.5f, 0}, {0, 62}, {190, 36});
    StarSetup* stars = WidgetBuilders::BuildStarRow(root, "Stars", 5, 28);
    lb::RectOf(stars->Owner()).Place({0.5f, 0}, {0, 24}, {170, 30});
    SceneObject* lock = Ui("LockByStage", root, {0.5f, 0.5f}, {0, 0}, {200, 250});
    AddImage(lock, UiSprites::Row, UiPalette::TextOutline.WithAlpha(0.75f));
    // Over the name, below the portrait's face, so the locked kind is still
    // known at a glance.
    lb::Text* unlock = Label(lock, "Text", "", 30, TextAnchor::MiddleCenter, {0.5f, 0}, {0, 62}, {190, 40});
    unlock->color = UiPalette::DisabledText;
    lock->SetActive(false);
    item->gobLockByStage = lb::Ref<SceneObject>(lock);
    item->tmpLevelUnlock = lb::Ref<lb::Text>(unlock);
    item->name = lb::Ref<lb::Text>(label);
    item->icon = lb::Ref<lb::RawImage>(icon);
    item->starSetup = lb::Ref<StarSetup>(stars);
    if (withRemove) {
      lb::Button* remove = Button(root, "BtnClose", UiSprites::ButtonDisabled, {1, 1}, {-26, -26}, {56, 56});
      Label(&remove->Owner(), "Text", "x", 34, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 2}, {56, 56});
      remove->onClick.AddListener(item, &PrestigeHeroItem::RemoveHeroFromBattle);
      item->gobBtnClose = lb::Ref<SceneObject>(&remove->Owner());
    }
    root->SetActive(false);
    return root;
  });
}
}  // namespace

const lb::TemplatePtr& RowTemplate() {
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("HeroRow", &BuildRow);
  return row;
}

HeroTabRefs BuildPanel(SceneObject& parent) {
  RegisterSprites();
  HeroTabRefs refs;
  SceneObject* root = lb::CreateUiObject("HeroTab", &parent);
  lb::RectOf(*root).Stretch();
  auto* tab = root->AddComponent<HeroUITabControl>();
  refs.tab = lb::Ref<HeroUITabControl>(tab);

  SceneObject* view = lb::CreateUiObject("Scroll", root);
  lb::RectOf(*view).Stretch({0, 0}, {1, 1}, 16, 16, 16, 16);
  view->AddComponent<lb::RectMask>();
  auto* catcher = view->AddComponent<lb::Image>();
  catcher->color = lb::Color(0, 0, 0, 0);
  auto* scroll = view->AddComponent<lb::ScrollView>();
  SceneObject* content = lb::CreateUiObject("Content", view);
  lb::RectTransform& cr = lb::RectOf(*content);
  cr.SetAnchors({0, 1}, {1, 1});
  cr.SetPivot({0.5f, 1});
  cr.SetAnchoredPosition({0, 0});
  cr.SetSizeDelta({0, 0});
  auto* vertical = content->AddComponent<lb::VerticalLayoutGroup>();
  vertical->spacing = kRowSpacing;
  vertical->padding = {0, 0, 8, kMargin};
  vertical->childAlignment = TextAnchor::UpperCenter;
  auto* fitter = content->AddComponent<lb::ContentSizeFitter>();
  fitter->verticalFit = lb::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = lb::Ref<lb::RectTransform>(&cr);
  scroll->movementType = lb::ScrollView::Movement::Clamped;
  tab->scrollTab = lb::Ref<lb::ScrollView>(scroll);

  BuildWeaponPanel(content, tab);
  refs.modeTab = lb::Ref<UpgradeModeTab>(BuildModeBar(content, tab));
  BuildAddHeroArea(content, tab);

  SceneObject* rows = lb::CreateUiObject("Rows", content);
  lb::RectOf(*rows).SetSizeDelta({1016, kRowHeight});
  auto* rowsLayout = rows->AddComponent<lb::VerticalLayoutGroup>();
  rowsLayout->spacing = kRowSpacing;
  rowsLayout->childAlignment = TextAnchor::UpperCenter;
  auto* rowsFit = rows->AddComponent<lb::ContentSizeFitter>();
  rowsFit->verticalFit = lb::ContentSizeFitter::Fit::PreferredSize;
  auto* list = rows->AddComponent<HeroListUI>();
  list->gobHeroElem = RowTemplate();
  list->rowParent = lb::Ref<SceneObject>(rows);
  tab->containerHero = lb::Ref<SceneObject>(rows);
  tab->heroListUI = lb::Ref<HeroListUI>(list);
  refs.list = lb::Ref<HeroListUI>(list);
  return refs;
}

void BuildPopups(SceneObject& popupCanvas, HeroTabRefs& refs) {
  RegisterSprites();
  using PopupLook::MakeButton;
  using PopupLook::MakeLabel;

  // The card first: the select-hero popup's buttons point at it.
  PopupFrame card = PopupLook::MakeFrame(&popupCanvas, "HeroInfoPopup", {840, 1180}, "");
  auto* info = card.root->AddComponent<HeroInfoPopup>();
  info->popup = lb::Ref<SceneObject>(card.root);
  info->popupType = PopupType::HERO_INFO_POPUP;
  if (card.close) card.close->onClick.AddListener(static_cast<PopupUIComponent*>(info), &PopupUIComponent::TurnoffPopup);
  SceneObject* m = card.main;
  SceneObject* heroRect = Ui("HeroRect", m, {0.5f, 1}, {0, -200}, {320, 320});
  auto* icon = heroRect->AddComponent<lb::RawImage>();
  icon->raycastTarget = false;
  lb::Text* name = MakeLabel(m, "NameHero", "", 56, true, TextAnchor::MiddleCenter, {0.5f, 1}, {0, -410}, {700, 70});
  std::vector<lb::Ref<lb::RawImage>> stars;
  for (int i = 0; i < 5; ++i) {
    SceneObject* s = Ui("Star" + std::to_string(i), m, {0.5f, 1}, {-120 + 60.0f * i, -480}, {52, 52});
    auto* img = s->AddComponent<lb::RawImage>();
    img->texture = WidgetSprites::StarOff;
    img->raycastTarget = false;
    stars.emplace_back(img);
  }
  auto statLine = [&](const char* n, const char* caption, float y, lb::Color c) {
    SceneObject* line = Ui(n, m, {0.5f, 1}, {0, y}, {700, 60});
    AddImage(line, UiSprites::Row);
    MakeLabel(line, "Caption", caption, 34, false, TextAnchor::MiddleLeft, {0, 0.5f}, {180, 0}, {320, 56});
    lb::Text* v = MakeLabel(line, "Value", "", 36, true, TextAnchor::MiddleRight, {1, 0.5f}, {-180, 0}, {320, 56});
    v->color = c;
    return v;
  };
  lb::Text* hp = statLine("Hp", "HP", -570, UiPalette::Crystal);
  lb::Text* dmg = statLine("Damage", "Damage", -646, lb::Color::Rgb(0xFF8A5C));
  lb::Text* speed = statLine("Speed", "Speed", -722, UiPalette::Energy);
  lb::Text* quote = MakeLabel(m, "Quote", "", 30, false, TextAnchor::MiddleCenter, {0.5f, 1}, {0, -830}, {700, 120});
  quote->color = UiPalette::DisabledText;
  lb::Button* cancel = MakeButton(m, "ButtonCancel", "CANCEL", {0.5f, 0}, {-190, 70}, {340, 120},
                                  UiSprites::ButtonSecondary);
  cancel->onClick.AddListener(static_cast<PopupUIComponent*>(info), &PopupUIComponent::TurnoffPopup);
  lb::Button* close = MakeButton(m, "ButtonOk", "CLOSE", {0.5f, 0}, {0, 70}, {340, 120}, UiSprites::ButtonSecondary);
  close->onClick.AddListener(static_cast<PopupUIComponent*>(info), &PopupUIComponent::TurnoffPopup);
  lb::Button* buy = MakeButton(m, "ButtonBuy", "", {0.5f, 0}, {190, 70}, {340, 120}, UiSprites::ButtonPrimary);
  if (SceneObject* caption = buy->Owner().Find("Content"))
    caption->GetComponent<lb::Text>()->SetText("BUY");
  if (SceneObject* caption = buy->Owner().Find("Content")) lb::RectOf(*caption).SetAnchoredPosition({0, 24});
  lb::Text* price =
      Label(&buy->Owner(), "TextCoin", "", 34, TextAnchor::MiddleCenter, {0.5f, 0}, {0, 32}, {320, 46});
  buy->onClick.AddListener(info, &HeroInfoPopup::BuyHero);
  lb::Button* hire = MakeButton(m, "ButtonHire", "HIRE", {0.5f, 0}, {190, 70}, {340, 120}, UiSprites::ButtonPrimary);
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
  info->_heroRect = lb::Ref<lb::RectTransform>(&lb::RectOf(*m));
  info->hpText = lb::Ref<lb::Text>(hp);
  info->dmgtext = lb::Ref<lb::Text>(dmg);
  info->speedText = lb::Ref<lb::Text>(speed);
  info->quoteText = lb::Ref<lb::Text>(quote);
  refs.heroInfo = lb::Ref<HeroInfoPopup>(info);

  // The select-hero popup: the five battle slots, then every other kind.
  PopupFrame sel = PopupLook::MakeFrame(&popupCanvas, "SelectHeroPopup", {960, 1400}, "HEROES");
  auto* select = sel.root->AddComponent<SelectHeroPopup>();
  select->popup = lb::Ref<SceneObject>(sel.root);
  select->popupType = PopupType::SELECT_HERO_POPUP;
  if (sel.close) sel.close->onClick.AddListener(static_cast<PopupUIComponent*>(select), &PopupUIComponent::TurnoffPopup);
  SceneObject* sm = sel.main;
  MakeLabel(sm, "BattleTitle", "IN BATTLE", 34, true, TextAnchor::MiddleLeft, {0, 1}, {200, -130}, {400, 50});
  for (int i = 0; i < 5; ++i) {
    SceneObject* frame = Ui("Slot" + std::to_string(i), sm, {0, 1}, {100 + 179.0f * i, -300}, {164, 240});
    AddImage(frame, UiSprites::Row, UiPalette::PanelBorder.WithAlpha(0.6f));
    MakeLabel(frame, "Number", std::to_string(i + 1), 56, true, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0},
              {100, 80})
        ->color = UiPalette::RowSelected;
    SceneObject* holder = Ui("Holder", frame, {0.5f, 0.5f}, {0, 0}, {164, 240});
    holder->SetLocalScale(0.82f);
    select->selectedList[i] = lb::Ref<SceneObject>(holder);
  }
  MakeLabel(sm, "AvailableTitle", "AVAILABLE", 34, true, TextAnchor::MiddleLeft, {0, 1}, {200, -460}, {400, 50});
  SceneObject* view = Ui("Scroll", sm, {0.5f, 1}, {0, -930}, {880, 880});
  view->AddComponent<lb::RectMask>();
  view->AddComponent<lb::Image>()->color = lb::Color(0, 0, 0, 0);
  auto* scroll = view->AddComponent<lb::ScrollView>();
  SceneObject* grid = lb::CreateUiObject("AvailableList", view);
  lb::RectTransform& gr = lb::RectOf(*grid);
  gr.SetAnchors({0, 1}, {1, 1});
  gr.SetPivot({0.5f, 1});
  gr.SetAnchoredPosition({0, 0});
  gr.SetSizeDelta({0, 0});
  auto* layout = grid->AddComponent<lb::GridLayoutGroup>();
  layout->cellSize = {200, 250};
  layout->spacing = {16, 16};
  layout->constraint = lb::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 4;
  layout->childAlignment = TextAnchor::UpperCenter;
  grid->AddComponent<lb::ContentSizeFitter>()->verticalFit = lb::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = lb::Ref<lb::RectTransform>(&gr);
  scroll->movementType = lb::ScrollView::Movement::Clamped;
  select->availableList = lb::Ref<SceneObject>(grid);
  select->infoHeroPopup = lb::Ref<HeroInfoPopup>(info);
  select->heroBuyedCombat = ItemTemplate("HeroBuyedCombat", 1, true);
  select->heroBuyedFreeTime = ItemTemplate("HeroBuyedFreeTime", 2, false);
  select->availableHeroTemplate = ItemTemplate("AvailableHero", 0, false);
  refs.selectHero = lb::Ref<SelectHeroPopup>(select);
}

HeroTabNotification* BuildTabBadge(SceneObject& menuButton, HeroTabRefs& refs) {
  RegisterSprites();
  SceneObject* holder = lb::CreateUiObject("HeroTabNoti", &menuButton);
  lb::RectOf(*holder).Stretch();
  lb::CanvasGroup* dot = Dot(holder, "Dot", 44);
  auto* badge = holder->AddComponent<HeroTabNotification>();
  badge->heroTabNoti = lb::Ref<lb::CanvasGroup>(dot);
  refs.badge = lb::Ref<HeroTabNotification>(badge);
  return badge;
}

void BindRoster(HeroManager& manager, const HeroTabRefs& refs) {
  lb::Ref<HeroUITabControl> tab = refs.tab;
  lb::Ref<HeroListUI> list = refs.list;
  lb::Ref<SelectHeroPopup> select = refs.selectHero;
  manager.services.showAddHeroBtn = [tab] {
    if (HeroUITabControl* t = tab.TryGet()) t->ShowAddHeroBtn();
  };
  manager.services.setAddHeroTextCoin = [tab] {
    if (HeroUITabControl* t = tab.TryGet()) t->SetAddHeroTextCoin();
  };
  // A hero arriving on or leaving the field also changes the hero count the
  // add-hero area shows (the hire itself asks before the hero has arrived).
  manager.services.reloadOneUIHero = [list, tab](HeroName kind) {
    if (HeroListUI* l = list.TryGet()) l->ReloadOneUIHero(kind);
    if (HeroUITabControl* t = tab.TryGet(); t && t->Owner().ActiveInHierarchy()) t->ShowAddHeroBtn();
  };
  manager.services.setUpSelectHeroPopup = [select] {
    if (SelectHeroPopup* s = select.TryGet()) s->SetUpHeroToUI();
  };
}

}  // namespace HeroTabBuilder
