/*
 * Builds the milestone tab's scene objects in code: the managers, the page in the quest window and
 * the template for one list row. BuildManagers has to run first, because BuildPage uses the
 * `refs.manager` it fills to tell the manager which object its rows belong under. The manager is
 * also handed RowTemplate, which builds a hidden row whose MileStoneItemUI is already wired to its
 * children. Both the template and the page register the sprites before anything names them.
 */
#include "game/heroes/milestones/milestone_tab_builder.h"

#include <memory>
#include <string>

#include "engine/ui/layout.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/heroes/milestones/mile_stone_item_ui.h"

namespace MilestoneTabBuilder {
namespace {
using lb::SceneObject;
using lb::TextAnchor;

// The row and the shade laid over it both take their size from these two values, so they stay
// equal.
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 180;
using QuestWindowBuilder::kTick;
// Registration, the row's starting picture and `groupIcons` all get their names here, so they
// agree: group 3 gives "milestone_icon_3".
std::string GroupIcon(int group) { return "milestone_icon_" + std::to_string(group); }

void RegisterSprites() {
  QuestWindowBuilder::RegisterSprites();
  using namespace ShapeKit;
  // The five icons are registered together, so finding the first one stands for the whole set and
  // later calls stop here. The quest window's own sprites are requested above this check, on every
  // call.
  if (lb::Sprites::Has(GroupIcon(0))) return;
  const Ink ink{Palette::Ink, kOutline};
  // By group: none, heroes (a sword), enemies (a broken shield), the dragon
  // (a flame), gold (a coin).
  const Color faces[] = {Palette::Disabled, Palette::Secondary, Palette::Warning, Palette::Evolve, Palette::Gold};
  // Each icon starts with a darker disc of size 1 and a face of 0.86 over it, which leaves a rim
  // 0.07 wide. `faces` uses the same group number as the switch, so a new group needs a colour
  // there, a higher count here and in BuildRow, and a case of its own unless the question mark
  // will do.
  for (int g = 0; g < 5; ++g) {
    std::vector<Shape> shapes = {Disc({}, {1, 1}, Darker(faces[g], 0.25f)), Disc({}, {0.86f, 0.86f}, faces[g])};
    switch (g) {
      case 1:
        shapes.push_back(Poly({}, {{-0.05f, -0.1f}, {0.05f, -0.1f}, {0.05f, 0.34f}, {0, 0.4f}, {-0.05f, 0.34f}},
                              Palette::Blade, ink));
        shapes.push_back(Box({0, -0.12f}, {0.26f, 0.06f}, Palette::Gold, 0.02f, ink));
        shapes.push_back(Box({0, -0.24f}, {0.06f, 0.18f}, Palette::Wood, 0.02f, ink));
        break;
      case 2:
        shapes.push_back(Poly({}, {{-0.26f, 0.26f}, {0.26f, 0.26f}, {0.22f, -0.1f}, {0, -0.32f}, {-0.22f, -0.1f}},
                              Palette::Steel, ink));
        shapes.push_back(Stroke({{0.04f, 0.26f}, {-0.06f, 0.04f}, {0.06f, -0.06f}, {-0.02f, -0.3f}}, 0.05f,
                                Palette::Ink, Ink::None()));
        break;
      case 3:
        shapes.push_back(Poly({}, {{0, 0.36f}, {0.22f, 0.02f}, {0.16f, -0.24f}, {0, -0.3f}, {-0.16f, -0.24f},
                                   {-0.22f, 0.02f}}, Palette::LanternFlame, ink));
        shapes.push_back(Oval({0, -0.12f}, {0.16f, 0.24f}, Palette::LanternGlass, Ink::None()));
        break;
      case 4:
        // The discs of 0.56 and 0.46 leave a ring 0.05 wide around the coin.
        shapes.push_back(Disc({}, {0.56f, 0.56f}, Palette::CoinRim));
        shapes.push_back(Disc({}, {0.46f, 0.46f}, Palette::CoinShade));
        shapes.push_back(Letter({0, -0.02f}, 0.3f, "$", Palette::PaleGold, Ink::None()));
        break;
      default:
        shapes.push_back(Letter({0, -0.02f}, 0.4f, "?", Palette::White, Ink::None()));
    }
    lb::Sprites::Register(Sprite(GroupIcon(g), {1, 1}, shapes));
  }
}

SceneObject* BuildRow(SceneObject* parent) {
  SceneObject* row = lb::CreateUiObject("MilestoneRow", parent);
  lb::RectOf(*row).SetSizeDelta({kRowWidth, kRowHeight});
  UiKit::Row(row);
  // With the minimum equal to the preferred height, a crowded list cannot squeeze a row below 180.
  auto* layout = row->AddComponent<lb::LayoutElement>();
  layout->preferredHeight = kRowHeight;
  layout->minHeight = kRowHeight;
  auto* item = row->AddComponent<MileStoneItemUI>();

  SceneObject* active = UiKit::Place("Reached", row, {0, 0.5f}, {8, 0}, {8, kRowHeight - 40});
  UiKit::Image(active, "", {.color = Palette::Gold});
  SceneObject* iconObj = UiKit::Place("Icon", row, {0, 0.5f}, {100, 0}, {130, 130});
  lb::RawImage* icon = UiKit::Picture(iconObj, GroupIcon(0));
  lb::Text* description = UiKit::Label(row, "Description", "", {.size = UiKit::TypeSize::Body,
      .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest},
      {0, 0.5f}, {440, 0}, {480, 150});
  // Over the row but under the buttons: a locked row is dimmed, its
  // description still readable.
  SceneObject* locked = UiKit::Place("Locked", row, {0.5f, 0.5f}, {0, 0}, {kRowWidth, kRowHeight});
  UiKit::Image(locked, UiSprites::Row, {.color = Palette::TextOutline.WithAlpha(0.45f), .sliced = true});
  // The first sibling is drawn before the others, so the shade darkens the row's background and
  // leaves the icon, description and buttons clear.
  locked->SetAsFirstSibling();
  SceneObject* btns = UiKit::Place("Btns", row, {1, 0.5f}, {-170, 0}, {300, 140});
  lb::Button* upgrade = UiKit::Button(btns, "ButtonUpgrade", UiKit::Look::Primary, {0.5f, 0.5f}, {0, 0}, {300, 140});
  lb::Text* upgradeText = UiKit::Label(&upgrade->Owner(), "Text", "", {.size = 32, .outline = UiKit::Outline::Soft,
      .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {280, 124});
  upgrade->onClick.AddListener(item, &MileStoneItemUI::Upgrade);
  // This button has the same place and size as the upgrade button, so only one of the two should
  // be active at a time.
  lb::Button* notUpgrade = UiKit::Button(btns, "ButtonLocked", UiKit::Look::Disabled, {0.5f, 0.5f}, {0, 0}, {300, 140});
  lb::Text* lockedText = UiKit::Label(&notUpgrade->Owner(), "Text", "", {.size = 32, .color = Palette::DisabledText,
      .outline = UiKit::Outline::None, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {280, 124});
  notUpgrade->interactable = false;
  // The tick has the same anchor and offset as "Btns", so it appears where the buttons are.
  SceneObject* tick = UiKit::Place("Tick", row, {1, 0.5f}, {-170, 0}, {110, 110});
  UiKit::Picture(tick, kTick);
  tick->SetActive(false);

  item->gobTick = lb::Ref<SceneObject>(tick);
  item->icon = lb::Ref<lb::RawImage>(icon);
  item->textDesciption = lb::Ref<lb::Text>(description);
  item->textButtonActive = lb::Ref<lb::Text>(upgradeText);
  item->textButtonDeactive = lb::Ref<lb::Text>(lockedText);
  // Despite their names, these two fields hold objects and not texts: the dimming shade here, and
  // the gold strip at the row's left edge in `textActive`.
  item->textDeactive = lb::Ref<SceneObject>(locked);
  item->textActive = lb::Ref<SceneObject>(active);
  item->btnUpgrade = lb::Ref<SceneObject>(&upgrade->Owner());
  item->btnNotUpgrade = lb::Ref<SceneObject>(&notUpgrade->Owner());
  // The order counts: index 0 is the disabled look, index 1 the primary one.
  item->sprButtonUpgrade = {UiSprites::ButtonDisabled, UiSprites::ButtonPrimary};
  for (int g = 0; g < 5; ++g) item->groupIcons[static_cast<size_t>(g)] = GroupIcon(g);
  // The row is returned switched off, so its empty texts do not show before someone fills and
  // activates it.
  row->SetActive(false);
  return row;
}
}  // namespace

const lb::TemplatePtr& RowTemplate() {
  // The static is created on the first call and lives until the program ends, so the returned
  // reference stays valid. The lambda runs when the template builds a row, not here.
  static const lb::TemplatePtr row = std::make_shared<lb::Template>("MilestoneRow", [](SceneObject* parent) {
    RegisterSprites();
    return BuildRow(parent);
  });
  return row;
}

MilestoneTabRefs BuildManagers(lb::Scene& scene) {
  MilestoneTabRefs refs;
  SceneObject* o = scene.CreateObject("MileStoneManager");
  auto* manager = o->AddComponent<MileStoneManager>();
  manager->mileStoneItemUI = RowTemplate();
  auto* system = o->AddComponent<MilestoneSystem>();
  refs.manager = lb::Ref<MileStoneManager>(manager);
  refs.system = lb::Ref<MilestoneSystem>(system);
  return refs;
}

void BuildPage(const QuestWindowRefs& window, MilestoneTabRefs& refs) {
  RegisterSprites();
  // Without a window no page is made and `refs.page` stays empty, so users of it have to check.
  if (!window.root) return;
  ScrollPageRefs page = QuestWindowBuilder::ScrollPage(*window.root, "PageMilestone");
  auto* tab = page.page->AddComponent<MilestoneTabComponent>();
  tab->index = MileStoneManager::kTabIndex;
  tab->canvasGroup = lb::Ref<lb::CanvasGroup>(page.group);
  tab->rectContent = lb::Ref<lb::RectTransform>(&lb::RectOf(*page.content));
  tab->imageRedDot = lb::Ref<lb::CanvasGroup>(window.milestoneDot);
  if (window.milestoneDot) tab->transDotParent = lb::Ref<lb::RectTransform>(&lb::RectOf(window.milestoneDot->Owner()));
  page.page->SetActive(false);
  // If BuildManagers has not filled `refs` yet, this step is skipped without a message and the
  // manager gets no parent for its rows.
  if (MileStoneManager* manager = refs.manager.TryGet()) manager->rowParent = lb::Ref<SceneObject>(page.content);
  QuestWindowBuilder::SetMilestonePage(window, *tab);
  refs.page = lb::Ref<MilestoneTabComponent>(tab);
}

}  // namespace MilestoneTabBuilder
