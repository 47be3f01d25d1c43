/*
 * Builds the objects of the damage strip, the bottom panels and the menu bar under a canvas and
 * links their components to each other. Build comes first and returns a TabsRefs record;
 * MakePanel, MakeHeroDetailPanel and BindSkillPanel then add to it and write through its tabMenu,
 * so they need a record that Build has filled. The record also remembers what exists: asking for a
 * panel again returns the one already made. Panels start inactive and below the screen, and
 * TabMenuControl finds them through the references stored here.
 */
#include "game/core/ui/tabs/tabs_builder.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/tabs/tab_sprites.h"
#include "game/core/ui/ui_sprites.h"

namespace TabsBuilder {
namespace {
using lb::SceneObject;
using lb::Vec2;

constexpr const char* kButtonNames[kMenuButtonCount] = {"ButtonHero", "ButtonQuest", "ButtonMerchant", "ButtonArtifact",
                                                        "ButtonShop"};
constexpr const char* kPanelNames[kMenuButtonCount] = {"TabHero", "TabQuest", "TabMerchant", "TabArtifact", "TabShop"};
constexpr const char* kLabels[kMenuButtonCount] = {"Heroes", "Quests", "Merchant", "Artifacts", "Shop"};
constexpr float kScreenHeight = 1920;
// 1920 * -1.15 = -2208, measured from the centre of the container; the bottom edge of the 1920
// frame is at -960.
constexpr float kHiddenY = kScreenHeight * TabMenuControl::kHiddenFactor;

// One damage label of the strip: a caption and its number.
lb::Text* DpsLabel(SceneObject* strip, const char* name, const char* caption, float x, lb::Color color) {
  SceneObject* group = lb::CreateUiObject(name, strip);
  lb::RectOf(*group).Place({0, 0.5f}, {x, 0}, {360, 56});
  SceneObject* cap = lb::CreateUiObject("Caption", group);
  // Within the 360 wide group the caption covers x 10 to 180 and the number 190 to 360. The
  // caption is aligned right and the number left, so they meet at a fixed gap and a longer number
  // grows away from its caption.
  lb::RectOf(*cap).Place({0, 0.5f}, {95, 0}, {170, 56});
  UiKit::Text(cap, caption, {.size = UiKit::TypeSize::Small, .color = Palette::DisabledText,
      .align = lb::TextAnchor::MiddleRight, .wrap = false});
  SceneObject* value = lb::CreateUiObject("Value", group);
  lb::RectOf(*value).Place({0, 0.5f}, {275, 0}, {170, 56});
  return UiKit::Text(value, "0", {.size = UiKit::TypeSize::Body, .color = color, .align = lb::TextAnchor::MiddleLeft,
      .wrap = false});
}

struct DpsLabels {
  SceneObject* strip;
  lb::Text *tap, *heroes, *total;
};

DpsLabels BuildDpsBar(SceneObject& canvas) {
  SceneObject* strip = lb::CreateUiObject("DpsBar", &canvas);
  // Both vertical anchors lie on the canvas's bottom edge, so a negative top inset reaches
  // upwards: the strip starts at the top of the menu bar and is 60 high.
  lb::RectOf(*strip).Stretch({0, 0}, {1, 0}, 0, kMenuBarHeight, 0, -(kMenuBarHeight + 60));
  UiKit::Image(strip, "", {.color = Palette::TextOutline.WithAlpha(0.6f)});
  // Group centres at 180, 540 and 900 with a width of 360 fill the 1080 frame edge to edge.
  return {strip, DpsLabel(strip, "TapDPS", "TAP DPS", 180, Palette::Gold),
          DpsLabel(strip, "HeroesDPS", "HERO DPS", 540, Palette::Crystal),
          DpsLabel(strip, "TotalDPS", "TOTAL DPS", 900, Palette::Text)};
}

// A handle strip at the top of a panel: the title on the left, the arrow in
// the middle. Returns the handle object.
SceneObject* BuildHandle(SceneObject* panel, const char* title, lb::Text** titleOut, lb::RectTransform** arrowOut) {
  SceneObject* handle = lb::CreateUiObject("Handle", panel);
  // Hangs from the panel's top edge, from 8 below it down to kHandleHeight below it.
  lb::RectOf(*handle).Stretch({0, 1}, {1, 1}, 12, -kHandleHeight, 12, 8);
  // The strip takes the pointer itself because the callers put their click and drag component on
  // this object.
  UiKit::Image(handle, TabSprites::Handle, {.sliced = true, .raycast = true});
  SceneObject* grip = lb::CreateUiObject("Grip", handle);
  lb::RectOf(*grip).Place({0.5f, 0.5f}, {0, 0}, {132, 56});
  UiKit::Image(grip, UiSprites::BarBack, {.sliced = true});
  SceneObject* arrow = lb::CreateUiObject("Arrow", grip);
  lb::RectOf(*arrow).Place({0.5f, 0.5f}, {0, 0}, {48, 48});
  UiKit::Image(arrow, TabSprites::Arrow);
  *arrowOut = &lb::RectOf(*arrow);
  SceneObject* text = lb::CreateUiObject("Title", handle);
  // The title box ends at 40% of the handle, about 422 of 1056 units, before the 132 wide grip
  // that starts at 462.
  lb::RectOf(*text).Stretch({0, 0}, {0.4f, 1}, 32, 0, 0, 0);
  *titleOut = UiKit::Text(text, title, {.size = UiKit::TypeSize::PanelTitle, .align = lb::TextAnchor::MiddleLeft,
      .wrap = false});
  return handle;
}

SceneObject* PanelShell(TabsRefs& refs, const char* name) {
  SceneObject* panel = lb::CreateUiObject(name, refs.panelsRoot);
  lb::RectOf(*panel).Place({0.5f, 0.5f}, {0, kHiddenY}, {1080, kPanelHeight});
  // Taking the pointer here keeps a press on the panel from reaching the backdrop, where a click
  // closes or shrinks the panel.
  UiKit::Image(panel, TabSprites::PanelBack, {.sliced = true, .raycast = true});
  // Panels stay under the hero detail, whatever order they are made in.
  if (refs.heroDetail.root) refs.heroDetail.root->SetAsLastSibling();
  return panel;
}

SceneObject* ContentArea(SceneObject* panel) {
  SceneObject* content = lb::CreateUiObject("Content", panel);
  // The top inset leaves a gap of 8 between the handle's lower edge and the content.
  lb::RectOf(*content).Stretch({0, 0}, {1, 1}, 0, 0, 0, kHandleHeight + 8);
  return content;
}

void BuildButton(MenuBarRefs& bar, MenuUIControl& menu, int i) {
  SceneObject* o = lb::CreateUiObject(kButtonNames[i], bar.root);
  // Centres lie at 0.5, 1.5 up to 4.5 button widths; taking 8 off the width leaves that much space
  // between neighbours.
  lb::RectOf(*o).Place({0, 0.5f}, {kButtonWidth * (i + 0.5f), -2}, {kButtonWidth - 8, kMenuBarHeight - 16});
  // Only the hero button starts unlocked, matching the one panel that Build makes itself.
  bool locked = i != 0;
  lb::Image* frame = UiKit::Image(o, locked ? TabSprites::FrameLocked : TabSprites::FrameNormal, {.raycast = true});
  frame->type = lb::ImageType::Sliced;
  auto* button = o->AddComponent<lb::Button>();
  button->targetGraphic = lb::Ref<lb::Graphic>(frame);
  button->pressScale = 0.95f;
  // The listener holds a reference it can test instead of a bare pointer, so a press after the
  // menu is gone does nothing.
  lb::Ref<MenuUIControl> ref(&menu);
  button->onClick.AddListener([ref, i] {
    if (MenuUIControl* m = ref.TryGet()) m->PressBtnEvent(i);
  });
  bar.buttons[i] = button;

  SceneObject* icon = lb::CreateUiObject("Icon", o);
  lb::RectOf(*icon).Place({0.5f, 0.5f}, {0, 20}, {100, 100});
  UiKit::Image(icon, TabSprites::IconOff(i));
  // A child of the icon, so it is shown and hidden with it. Its height on the button is 20 - 72 =
  // -52, the same as the lock's own label, so the caption stays in place when the button unlocks.
  SceneObject* label = lb::CreateUiObject("Label", icon);
  lb::RectOf(*label).Place({0.5f, 0.5f}, {0, -72}, {kButtonWidth, 40});
  UiKit::Text(label, kLabels[i], {.size = UiKit::TypeSize::Small, .wrap = false});
  icon->SetActive(!locked);

  SceneObject* lock = lb::CreateUiObject("Lock", o);
  lb::RectOf(*lock).Stretch();
  SceneObject* padlock = lb::CreateUiObject("Padlock", lock);
  lb::RectOf(*padlock).Place({0.5f, 0.5f}, {0, 20}, {72, 72});
  UiKit::Image(padlock, TabSprites::Padlock);
  SceneObject* lockLabel = lb::CreateUiObject("Label", lock);
  lb::RectOf(*lockLabel).Place({0.5f, 0.5f}, {0, -52}, {kButtonWidth, 40});
  UiKit::Text(lockLabel, kLabels[i], {.size = UiKit::TypeSize::Small, .color = Palette::LockedText,
      .outline = UiKit::Outline::None, .wrap = false});
  // The opposite of the icon's state: one of the two is visible, and each brings its own caption.
  lock->SetActive(locked);

  // Made after the icon and the lock so that it is drawn over both.
  bar.dots[i] = UiKit::RedDot(o, "RedDot", {-36, -30}, 42);

  MenuButton& b = menu.menuButtons[i];
  // Works because the numbers of MenuButtonName are the button indexes.
  b.menuButtonName = static_cast<MenuButtonName>(i);
  b.borderButton = lb::Ref<lb::Image>(frame);
  b.gobIcon = lb::Ref<SceneObject>(icon);
  b.gobLock = lb::Ref<SceneObject>(lock);
  b.canvasNotification = lb::Ref<lb::CanvasGroup>(bar.dots[i]);
  menu.iconOffs[i] = TabSprites::IconOff(i);
  menu.iconOns[i] = TabSprites::IconOn(i);
}
}  // namespace

TabsRefs Build(SceneObject& canvas) {
  // Must precede the images below, which name these sprites.
  TabSprites::RegisterAll();
  TabsRefs refs;

  // In drawing order: the damage strip (open panels cover it), the panels,
  // the bar over the panels' feet.
  DpsLabels dps = BuildDpsBar(canvas);
  refs.dpsBar = dps.strip;

  SceneObject* root = lb::CreateUiObject("TabMenu", &canvas);
  lb::RectOf(*root).Stretch();
  refs.panelsRoot = root;
  // The first child of the root, so panels added later are drawn over it.
  SceneObject* backdrop = lb::CreateUiObject("BackgroundPanel", root);
  UiKit::Backdrop(backdrop, 0.55f);
  refs.backgroundPanel = backdrop;
  SceneObject* full = lb::CreateUiObject("FullScreenPoint", root);
  // The two markers have no size, only their position counts. This one hangs from the top edge,
  // the MINI one from the centre: a top at 1320 gives 960 - 1320 = -360.
  lb::RectOf(*full).Place({0.5f, 1}, {0, -kFullTop}, {0, 0});
  SceneObject* mini = lb::CreateUiObject("MiniScreenPoint", root);
  lb::RectOf(*mini).Place({0.5f, 0.5f}, {0, kScreenHeight * 0.5f - kMiniTop}, {0, 0});

  // Created after the panels' root to be drawn over it, but before TabMenuControl, which needs a
  // reference to the menu. Its layout and image follow further down.
  SceneObject* bar = lb::CreateUiObject("MenuBar", &canvas);
  auto* menu = bar->AddComponent<MenuUIControl>();
  menu->_tapDPS = lb::Ref<lb::Text>(dps.tap);
  menu->_heroesDPS = lb::Ref<lb::Text>(dps.heroes);
  menu->_totalDPS = lb::Ref<lb::Text>(dps.total);

  auto* tabMenu = root->AddComponent<TabMenuControl>();
  tabMenu->noFullscreenPoint = lb::Ref<lb::RectTransform>(&lb::RectOf(*full));
  tabMenu->miniScreenPoint = lb::Ref<lb::RectTransform>(&lb::RectOf(*mini));
  tabMenu->backgroundPanel = lb::Ref<SceneObject>(backdrop);
  tabMenu->menuControl = lb::Ref<MenuUIControl>(menu);
  backdrop->AddComponent<BackgroundPanelControl>()->_tabMenu = lb::Ref<TabMenuControl>(tabMenu);
  // Has to be set before MakePanel, which registers the panel through it.
  refs.tabMenu = tabMenu;
  MakePanel(refs, 0);

  lb::RectOf(*bar).Stretch({0, 0}, {1, 0}, 0, 0, 0, -kMenuBarHeight);
  UiKit::Image(bar, TabSprites::MenuBarBack, {.sliced = true, .raycast = true});
  menu->borders = {TabSprites::FrameNormal, TabSprites::FrameSelected, TabSprites::FrameLocked};
  menu->tabMenuControl = lb::Ref<TabMenuControl>(tabMenu);
  refs.menuBar.root = bar;
  refs.menuBar.menu = menu;
  // Comes after refs.menuBar.root is set, since the buttons are created as its children.
  for (int i = 0; i < kMenuButtonCount; ++i) BuildButton(refs.menuBar, *menu, i);
  return refs;
}

PanelRefs& MakePanel(TabsRefs& refs, int index) {
  // An index out of range, negative ones included, throws here. The returned reference points into
  // refs and is valid only as long as that record.
  PanelRefs& p = refs.panels.at(static_cast<size_t>(index));
  if (p.root) return p;
  SceneObject* panel = PanelShell(refs, kPanelNames[index]);
  lb::RectTransform* arrow = nullptr;
  SceneObject* handle = BuildHandle(panel, kLabels[index], &p.title, &arrow);
  p.expandBar = handle->AddComponent<ExpandBar>();
  // The bar takes the click; the button only lets others (the tutorial)
  // hear the press.
  handle->AddComponent<lb::Button>();
  // Publishes the artifact panel's handle through StaticVariable, so code elsewhere can reach it
  // without this record.
  if (index == static_cast<int>(MenuButtonName::ARTIFACT))
    StaticVariable::SetTarget(&StaticVariable::btnExpandButtonArtifact, handle);
  p.expandBar->tabMenu = lb::Ref<TabMenuControl>(refs.tabMenu);
  p.expandBar->expandBtnIcon = lb::Ref<lb::RectTransform>(arrow);
  p.content = ContentArea(panel);
  p.root = panel;
  // From here on HasTab(index) is true and the menu button has a panel to open.
  refs.tabMenu->tabs[index] = lb::Ref<lb::RectTransform>(&lb::RectOf(*panel));
  panel->SetActive(false);
  return p;
}

DetailPanelRefs& MakeHeroDetailPanel(TabsRefs& refs) {
  DetailPanelRefs& d = refs.heroDetail;
  if (d.root) return d;
  SceneObject* panel = PanelShell(refs, "HeroDetail");
  lb::Text* title = nullptr;
  lb::RectTransform* arrow = nullptr;
  SceneObject* handle = BuildHandle(panel, "", &title, &arrow);
  arrow->Owner().SetLocalScale({1, -1});  // a click closes: it points down
  // A different component from the ordinary panels' ExpandBar, and no extra button is added to
  // this handle.
  d.handle = handle->AddComponent<ExpandBarDetailUI>();
  d.handle->tabMenu = lb::Ref<TabMenuControl>(refs.tabMenu);
  d.content = ContentArea(panel);
  // Once root is set, PanelShell lifts this panel back to the top whenever it makes another one.
  d.root = panel;
  panel->SetAsLastSibling();
  refs.tabMenu->heroDetailRect = lb::Ref<lb::RectTransform>(&lb::RectOf(*panel));
  panel->SetActive(false);
  return d;
}

void BindSkillPanel(TabsRefs& refs, SceneObject& skillButtonsRoot) {
  // An existing group is reused, so its settings survive and the fade acts on a single group.
  auto* group = skillButtonsRoot.GetComponent<lb::CanvasGroup>();
  if (!group) group = skillButtonsRoot.AddComponent<lb::CanvasGroup>();
  refs.tabMenu->infoCanvasGroup = lb::Ref<lb::CanvasGroup>(group);
  // The menu gets the same object as a rectangle, while TabMenuControl above gets its group for
  // fading.
  refs.menuBar.menu->skillContainer = lb::Ref<lb::RectTransform>(&lb::RectOf(skillButtonsRoot));
}
}  // namespace TabsBuilder
