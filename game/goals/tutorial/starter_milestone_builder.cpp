/*
 * Builds the quest card from the UI kit and wires it to its component. The visible parts come
 * first, laid out from the card's edges: the flag, the text above the progress bar, and the reward
 * button over a grey plate. The StarterMilestone component is added last and receives references
 * to the parts it will change, and the button's press is bound to its Claim.
 */
#include "game/goals/tutorial/starter_milestone_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/renderer.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/goals/tutorial/starter_milestone.h"

namespace {
using lb::SceneObject;
using lb::TextAnchor;
using lb::Vec2;

constexpr const char* kFlag = "starter_quest_flag";

// A pennant on a pole: the mark of the tutorial's goals.
void RegisterSprites() {
  UiSprites::RegisterAll();
  // The flag sprite is registered once; building another panel reuses it.
  if (lb::Sprites::Has(kFlag)) return;
  using namespace ShapeKit;
  const Ink ink{Palette::Ink, kOutline};
  lb::Sprites::Register(Sprite(kFlag, {1, 1},
      {Disc({0, 0}, {1, 1}, Palette::RowBackground),
       Box({-0.2f, -0.02f}, {0.07f, 0.7f}, Palette::PaperRoll, 0.03f, ink),
       Poly({0, 0}, {{-0.17f, 0.33f}, {0.3f, 0.2f}, {-0.17f, 0.05f}}, Palette::Gold, ink),
       Box({-0.2f, -0.36f}, {0.28f, 0.07f}, Palette::PaperInk, 0.03f, ink)}));
}

}  // namespace

StarterMilestone* BuildStarterMilestonePanel(SceneObject& parent) {
  RegisterSprites();
  using namespace StarterMilestoneLayout;
  constexpr float pad = UiKit::Margin::Row;
  constexpr float icon = 96, buttonW = 200, buttonH = 120;
  // The position is the card's centre measured from the parent's top left corner: x is 24 + 330 =
  // 354 and y is -190 - 75 = -265.
  SceneObject* root = UiKit::Place("StarterMilestone", &parent, {0, 1}, {kLeft + kWidth / 2, -kTop - kHeight / 2},
                                    {kWidth, kHeight});
  // StarterMilestone looks this group up on its own object in OnCreate, so it has to be there
  // before that component is added.
  auto* group = root->AddComponent<lb::CanvasGroup>();
  // Nothing of the card but its reward button takes presses: taps on it
  // reach the battlefield.
  group->alpha = 0;
  UiKit::Image(root, UiSprites::Panel, {.color = Palette::White.WithAlpha(0.92f), .sliced = true});

  SceneObject* flag = UiKit::Place("Icon", root, {0, 0.5f}, {pad + icon / 2, 0}, {icon, icon});
  UiKit::Picture(flag, kFlag);

  const float textLeft = pad * 2 + icon;
  // The text column ends two pads short of the button: it takes the card's width less the icon,
  // the button and five pads in all, which is 364 - 5 * pad.
  const float textWidth = kWidth - textLeft - buttonW - pad * 3;
  lb::Text* description = UiKit::Label(root, "TextDescription", "",
      {.size = UiKit::TypeSize::Small, .bold = false, .align = TextAnchor::MiddleLeft, .outline = UiKit::Outline::None,
       .minSize = UiKit::TypeSize::Smallest},
      {0, 1}, {textLeft + textWidth / 2, -pad - 30}, {textWidth, 64});

  SceneObject* progress = UiKit::Place("Process", root, {0, 0}, {textLeft + textWidth / 2, pad + 26}, {textWidth, 44});
  lb::Image* fill = UiKit::Bar(progress, "ProcessSlider", {0.5f, 0.5f}, {0, 0}, {textWidth, 44}, Palette::Primary);
  fill->fillAmount = 0;
  lb::Text* progressText = UiKit::Label(progress, "TextProcess", "",
      {.size = UiKit::TypeSize::Small, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0}, {textWidth, 44});

  // Where the reward button appears: a grey plate until the goal is met.
  const Vec2 buttonAt{-pad - buttonW / 2, 0};
  SceneObject* plate = UiKit::Place("ProcessBtn", root, {1, 0.5f}, buttonAt, {buttonW, buttonH});
  UiKit::Image(plate, UiSprites::ButtonDisabled, {.sliced = true});
  UiKit::Label(plate, "Text", "REWARD", {.size = UiKit::TypeSize::Small, .color = Palette::DisabledText,
      .outline = UiKit::Outline::Soft, .minSize = UiKit::TypeSize::Smallest}, {0.5f, 0.5f}, {0, 0},
      {buttonW - 24, buttonH - 24});

  UiKit::PriceButtonParts claim = UiKit::PriceButton(root, "RewardButton", "CLAIM", UiKit::Look::Primary, {1, 0.5f},
                                                     buttonAt, {buttonW, buttonH}, "TextClaim", "TextReward");
  // A group of its own lets the button fade apart from the card. It starts invisible and deaf to
  // presses; FadeRewardButton turns both around when the goal is met.
  auto* buttonGroup = claim.button->Owner().AddComponent<lb::CanvasGroup>();
  buttonGroup->alpha = 0;
  buttonGroup->interactable = false;
  buttonGroup->blocksRaycasts = false;

  auto* panel = root->AddComponent<StarterMilestone>();
  // May be empty when the texts are not loaded; SetMilestoneID checks for that and logs it once.
  panel->starterMilestones = StarterMilestoneSO::Find();
  panel->descriptionText = lb::Ref<lb::Text>(description);
  panel->processText = lb::Ref<lb::Text>(progressText);
  panel->rewardText = lb::Ref<lb::Text>(claim.price);
  panel->processBtn = lb::Ref<SceneObject>(plate);
  panel->canvasRewardBtn = lb::Ref<lb::CanvasGroup>(buttonGroup);
  panel->processSlider = lb::Ref<lb::Image>(fill);
  // A press runs the same Claim as the timer, which ignores it until a quest has been completed.
  claim.button->onClick.AddListener(panel, &StarterMilestone::Claim);
  return panel;
}
