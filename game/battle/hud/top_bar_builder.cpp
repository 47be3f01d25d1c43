#include "game/battle/hud/top_bar_builder.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/ui_sprites.h"

namespace {
using lb::SceneObject;

lb::Image* AddImage(SceneObject* o, const char* sprite, lb::Color color, bool raycast = false) {
  auto* img = o->AddComponent<lb::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = raycast;
  return img;
}

lb::Text* AddText(SceneObject* o, const char* value, float size, lb::TextAnchor align) {
  auto* t = o->AddComponent<lb::Text>();
  t->SetText(value);
  t->fontSize = size;
  t->bold = true;
  t->alignment = align;
  t->outlineColor = UiPalette::TextOutline;
  t->outlineWidth = 3;
  t->raycastTarget = false;
  return t;
}

// A capsule bar with a horizontally filled inner image.
lb::Image* Bar(SceneObject* parent, const char* name, lb::Vec2 anchor, lb::Vec2 pos, lb::Vec2 size, lb::Color fill) {
  SceneObject* bar = lb::CreateUiObject(name, parent);
  lb::RectOf(*bar).Place(anchor, pos, size);
  auto* back = AddImage(bar, UiSprites::BarBack, lb::Color::White());
  back->type = lb::ImageType::Sliced;
  SceneObject* f = lb::CreateUiObject("Fill", bar);
  lb::RectOf(*f).Stretch({0, 0}, {1, 1}, 6, 6, 6, 6);
  auto* img = AddImage(f, UiSprites::BarFill, fill);
  img->type = lb::ImageType::Filled;
  img->fillMethod = lb::FillMethod::Horizontal;
  img->fillAmount = 1;
  return img;
}
}  // namespace

TopBarRefs TopBarBuilder::Build(SceneObject* canvas) {
  UiSprites::RegisterAll();
  TopBarRefs refs;
  SceneObject* root = lb::CreateUiObject("TopBar", canvas);
  lb::RectOf(*root).Stretch({0, 1}, {1, 1}, 0, -170, 0, 0);
  AddImage(root, UiSprites::Panel, lb::Color::White().WithAlpha(0.85f))->type = lb::ImageType::Sliced;
  refs.root = root;

  // Gold: icon and counter on the left.
  SceneObject* coinPanel = lb::CreateUiObject("CoinPanel", root);
  lb::RectOf(*coinPanel).Place({0, 0.5f}, {200, 20}, {340, 90});
  SceneObject* icon = lb::CreateUiObject("IconGold", coinPanel);
  lb::RectOf(*icon).Place({0, 0.5f}, {45, 0}, {80, 80});
  AddImage(icon, UiSprites::IconGold, lb::Color::White());
  SceneObject* coinText = lb::CreateUiObject("TextCoin", coinPanel);
  lb::RectOf(*coinText).Place({0, 0.5f}, {200, 0}, {220, 80});
  lb::Text* textCoin = AddText(coinText, "0", 44, lb::TextAnchor::MiddleLeft);
  textCoin->color = UiPalette::Gold;

  // Stage: text and the stage health bar in the middle.
  SceneObject* stage = lb::CreateUiObject("Stage", root);
  lb::RectOf(*stage).Place({0.5f, 0.5f}, {0, 10}, {420, 150});
  SceneObject* stageTextObj = lb::CreateUiObject("StageText", stage);
  lb::RectOf(*stageTextObj).Place({0.5f, 1}, {0, -32}, {420, 60});
  lb::Text* stageText = AddText(stageTextObj, "Stage 1", 44, lb::TextAnchor::MiddleCenter);
  lb::Image* health = Bar(stage, "HealthBar", {0.5f, 0.5f}, {0, -8}, {400, 34}, UiPalette::Warning);

  // The boss countdown under the stage bar, with the boss icon beside it.
  lb::Image* timerFill = Bar(stage, "TimerBoss", {0.5f, 0}, {0, 22}, {360, 26}, UiPalette::Gold);
  SceneObject* timerObj = timerFill->Owner().Parent();
  auto* timer = timerObj->AddComponent<TimerBossControl>();
  timer->timerImg = lb::Ref<lb::Image>(timerFill);
  timerObj->SetActive(false);
  SceneObject* bossIcon = lb::CreateUiObject("BossIcon", stage);
  lb::RectOf(*bossIcon).Place({0.5f, 0}, {-205, 22}, {44, 44});
  AddImage(bossIcon, UiSprites::Round, UiPalette::Warning);
  bossIcon->SetActive(false);

  // Settings on the right.
  SceneObject* settings = lb::CreateUiObject("ButtonSetting", root);
  lb::RectOf(*settings).Place({1, 0.5f}, {-80, 0}, {110, 110});
  AddImage(settings, UiSprites::ButtonSecondary, lb::Color::White(), true)->type = lb::ImageType::Sliced;
  SceneObject* gear = lb::CreateUiObject("Label", settings);
  lb::RectOf(*gear).Stretch();
  AddText(gear, "\xE2\x9A\x99", 56, lb::TextAnchor::MiddleCenter);
  auto* button = settings->AddComponent<lb::Button>();

  auto* top = root->AddComponent<TopUIControl>();
  top->healthValue = lb::Ref<lb::Image>(health);
  top->stageText = lb::Ref<lb::Text>(stageText);
  top->textCoin = lb::Ref<lb::Text>(textCoin);
  top->rectCoinPanel = lb::Ref<lb::RectTransform>(&lb::RectOf(*coinPanel));
  top->coinImg = lb::Ref<lb::RectTransform>(&lb::RectOf(*icon));
  top->rectCoinText = lb::Ref<lb::RectTransform>(&lb::RectOf(*coinText));
  top->timerBoss = lb::Ref<TimerBossControl>(timer);
  top->bossIcon = lb::Ref<SceneObject>(bossIcon);
  button->onClick.AddListener(top, &TopUIControl::ShowSettingPopup);

  refs.topUI = top;
  refs.timerBoss = timer;
  refs.settingsButton = button;
  return refs;
}
