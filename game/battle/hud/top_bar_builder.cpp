/*
 * Builds the top bar's object tree in code, from left to right: gold, stage with health bar and
 * boss timer, then the buttons and the side panel. The parts are handed to one TopUIControl, which
 * updates them afterwards, and the button clicks are routed to it. The caller gets back plain
 * pointers to the main pieces.
 */
#include "game/battle/hud/top_bar_builder.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/scroll_function_panel.h"
#include "game/core/ui/widgets/widget_builders.h"
#include "game/core/ui/widgets/widget_sprites.h"

using lb::SceneObject;

TopBarRefs TopBarBuilder::Build(SceneObject* canvas) {
  // Both sprite sets are registered before the first image is made, because the images below refer
  // to their sprites by name.
  UiSprites::RegisterAll();
  WidgetSprites::RegisterAll();
  TopBarRefs refs;
  SceneObject* root = lb::CreateUiObject("TopBar", canvas);
  // Anchored to both upper corners, so the bar follows the canvas width and keeps a height of 170.
  lb::RectOf(*root).Stretch({0, 1}, {1, 1}, 0, -170, 0, 0);
  UiKit::Image(root, UiSprites::Panel, {.color = Palette::White.WithAlpha(0.85f), .sliced = true});
  refs.root = root;

  // Gold: icon and counter on the left.
  SceneObject* coinPanel = lb::CreateUiObject("CoinPanel", root);
  lb::RectOf(*coinPanel).Place({0, 0.5f}, {200, 20}, {340, 90});
  SceneObject* icon = lb::CreateUiObject("IconGold", coinPanel);
  lb::RectOf(*icon).Place({0, 0.5f}, {45, 0}, {80, 80});
  UiKit::Image(icon, UiSprites::IconGold);
  SceneObject* coinText = lb::CreateUiObject("TextCoin", coinPanel);
  lb::RectOf(*coinText).Place({0, 0.5f}, {200, 0}, {220, 80});
  // The "0" only stands until TopUIControl::UpdateCoinInfo writes the wallet's gold.
  lb::Text* textCoin = UiKit::Text(
      coinText, "0", {.size = UiKit::TypeSize::TopBar, .color = Palette::Gold, .align = lb::TextAnchor::MiddleLeft});

  // Stage: text and the stage health bar in the middle.
  SceneObject* stage = lb::CreateUiObject("Stage", root);
  lb::RectOf(*stage).Place({0.5f, 0.5f}, {0, 10}, {420, 150});
  SceneObject* stageTextObj = lb::CreateUiObject("StageText", stage);
  lb::RectOf(*stageTextObj).Place({0.5f, 1}, {0, -32}, {420, 60});
  // Starting text; SetupStageText replaces it when the NEXT_STAGE event arrives and a stage source
  // is bound.
  lb::Text* stageText = UiKit::Text(stageTextObj, "Stage 1", {.size = UiKit::TypeSize::TopBar});
  lb::Image* health = UiKit::Bar(stage, "HealthBar", {0.5f, 0.5f}, {0, -8}, {400, 34}, Palette::Warning);

  // The boss countdown under the stage bar, with the boss icon beside it.
  lb::Image* timerFill = UiKit::Bar(stage, "TimerBoss", {0.5f, 0}, {0, 22}, {360, 26}, Palette::Gold);
  // UiKit::Bar returns the fill image, while the timer belongs on the object around it. Hiding
  // that parent hides the frame and the fill together.
  SceneObject* timerObj = timerFill->Owner().Parent();
  auto* timer = timerObj->AddComponent<TimerBossControl>();
  timer->timerImg = lb::Ref<lb::Image>(timerFill);
  timerObj->SetActive(false);
  SceneObject* bossIcon = lb::CreateUiObject("BossIcon", stage);
  // Shares the timer's anchor and height. With both placed by their centres, the timer's left edge
  // is at -180 and the icon's right edge at -183, so they sit side by side without overlapping.
  lb::RectOf(*bossIcon).Place({0.5f, 0}, {-205, 22}, {44, 44});
  UiKit::Image(bossIcon, UiSprites::Round, {.color = Palette::Warning});
  // Starts hidden like the timer; SetTimerBoss shows it and TurnOffTimerBoss hides it again.
  bossIcon->SetActive(false);

  // Settings on the right.
  lb::Button* button =
      UiKit::Button(root, "ButtonSetting", UiKit::Look::Secondary, {1, 0.5f}, {-80, 0}, {110, 110});
  SceneObject* gear = lb::CreateUiObject("Label", &button->Owner());
  lb::RectOf(*gear).Stretch();
  UiKit::Text(gear, "\xE2\x9A\x99", {.size = 56});

  // The daily login beside it: its calendar icon on a primary face.
  lb::Button* daily =
      UiKit::Button(root, "ButtonDailyLogin", UiKit::Look::Primary, {1, 0.5f}, {-210, 0}, {110, 110});
  // At 84 units inside a 110-unit button, the icon leaves 13 units of the face visible on each
  // side.
  UiKit::Image(UiKit::Place("Icon", &daily->Owner(), {0.5f, 0.5f}, {}, {84, 84}), WidgetSprites::IconDailyLogin)
      ->preserveAspect = true;

  // The control receives its parts here, but its links are left unbound. Until the caller fills
  // them in, the settings and daily-login buttons play their click and open nothing.
  auto* top = root->AddComponent<TopUIControl>();
  top->healthValue = lb::Ref<lb::Image>(health);
  top->stageText = lb::Ref<lb::Text>(stageText);
  top->textCoin = lb::Ref<lb::Text>(textCoin);
  // The panel, icon and text rectangles are passed separately because they serve different ends:
  // the icon's, for one, is both the target of flying coins and the thing that pulses.
  top->rectCoinPanel = lb::Ref<lb::RectTransform>(&lb::RectOf(*coinPanel));
  top->coinImg = lb::Ref<lb::RectTransform>(&lb::RectOf(*icon));
  top->rectCoinText = lb::Ref<lb::RectTransform>(&lb::RectOf(*coinText));
  top->timerBoss = lb::Ref<TimerBossControl>(timer);
  top->bossIcon = lb::Ref<SceneObject>(bossIcon);
  // The clicks go to methods of the control and not straight to the popups, so the sound and the
  // checks made there apply.
  button->onClick.AddListener(top, &TopUIControl::ShowSettingPopup);
  daily->onClick.AddListener(top, &TopUIControl::EventDailyLogin);

  // The side panel of offers under the bar's right end; its daily-login
  // shortcut opens the calendar as the bar's own button does.
  ScrollFunctionPanel* side = WidgetBuilders::BuildScrollFunctionPanel(root);
  top->scrollFunctionPanel = lb::Ref<SceneObject>(&side->Owner());
  // The shortcut uses the same handler as the bar's button, so it too does nothing once the last
  // day is claimed.
  if (lb::Image* icon = side->imageDailyLogin.TryGet())
    icon->Owner().GetComponent<lb::Button>()->onClick.AddListener(top, &TopUIControl::EventDailyLogin);

  // These pointers own nothing and are valid only as long as the bar's objects exist.
  refs.topUI = top;
  refs.timerBoss = timer;
  refs.settingsButton = button;
  refs.dailyLoginButton = daily;
  return refs;
}
