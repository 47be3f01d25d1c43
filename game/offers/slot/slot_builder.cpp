/*
 * Assembles the slot screen in code and hands back its manager, screen and popups. Build creates
 * the root inactive, adds SpinUIManager to it and then fills that component's references piece by
 * piece: Machine and Reel supply the reels, Build itself the energy bar, buttons and win displays,
 * and SlotPopupsBuilder the popups. Only then is the root activated. Positions are offsets from an
 * anchor on the parent, so moving a parent carries its children along.
 */
#include "game/offers/slot/slot_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/offers/slot/slot_symbols.h"

namespace SlotBuilder {
namespace {
using Ui = SpinUIManager;
// The size of the visible reel area, shared by the mask, the frame and the pay line. The frame
// adds 40 to each side length, 646 x 680, which leaves a border of 20 all round because both have
// the same centre.
constexpr lb::Vec2 kWindow{606, 640};
constexpr float kSymbol = 176;

lb::Button* Caption(lb::SceneObject* parent, const char* name, const char* caption, UiKit::Look look, lb::Vec2 anchor,
                    lb::Vec2 pos, lb::Vec2 size) {
  return UiKit::Button(parent, name, caption, look, anchor, pos, size);
}

// One reel: a column of four pictures; picture 2 stops on the pay line.
void Reel(SpinUIManager& ui, lb::SceneObject* window, int reel) {
  // The column starts at its hidden height, not at the rest height that the pay line is worked out
  // from.
  lb::SceneObject* column = UiKit::Place("Line" + std::to_string(reel + 1), window, {0, 1},
                                         {Ui::kColumnX[reel], Ui::kColumnHiddenY}, {kSymbol + 20, 900});
  // With the pivot at the top centre, the column's y is that of its top edge, the same edge the
  // pictures' offsets count from.
  lb::RectOf(*column).SetPivot({0.5f, 1});
  ui.rectLines[reel] = lb::Ref<lb::RectTransform>(&lb::RectOf(*column));
  // The screen keeps separate arrays for each reel, so the index picks one; they are taken by
  // reference so that the writes below land in the screen. reel must be 0 to 2, as it also indexes
  // kColumnX and rectLines.
  auto& pictures = reel == 0 ? ui.line1 : reel == 1 ? ui.line2 : ui.line3;
  auto& images = reel == 0 ? ui.imageLine1 : reel == 1 ? ui.imageLine2 : ui.imageLine3;
  for (int i = 0; i < 4; ++i) {
    lb::SceneObject* p =
        UiKit::Place("Symbol" + std::to_string(i), column, {0.5f, 1}, {0, Ui::kPictureY[i]}, {kSymbol, kSymbol});
    pictures[i] = lb::Ref<lb::SceneObject>(p);
    images[i] = lb::Ref<lb::Image>(UiKit::Image(p, ""));
  }
}

void Machine(SpinUIManager& ui, lb::SceneObject* root) {
  lb::SceneObject* cabinet = UiKit::Place("Machine", root, {0.5f, 0.5f}, {-20, 150}, {760, 920});
  UiKit::Image(cabinet, SlotSymbols::kCabinet, {.sliced = true});
  UiKit::Label(cabinet, "Sign", "LUCKY LANTERN", {.size = UiKit::TypeSize::PopupTitle, .color = Palette::Gold},
               {0.5f, 1}, {0, -80}, {680, 90});
  lb::SceneObject* frame = UiKit::Place("ReelFrame", cabinet, {0.5f, 0.5f}, {0, -40}, kWindow + lb::Vec2{40, 40});
  UiKit::Image(frame, SlotSymbols::kReelWindow, {.sliced = true});
  lb::SceneObject* window = UiKit::Place("Reels", cabinet, {0.5f, 0.5f}, {0, -40}, kWindow);
  // The columns are 900 tall and the window 640, so the mask is what hides the pictures above and
  // below the visible part.
  window->AddComponent<lb::RectMask>();
  for (int reel = 0; reel < 3; ++reel) Reel(ui, window, reel);
  // The pay line runs through picture 2 of every reel at rest.
  float payY = Ui::kColumnRestY + Ui::kPictureY[2];
  // The column hangs from the window's top edge and the picture from the column's, so adding the
  // two offsets gives the picture's height in the window. Changing either constant moves the line
  // along with the pictures.
  lb::SceneObject* line = UiKit::Place("PayLine", window, {0.5f, 1}, {0, payY}, {kWindow.x, 8});
  UiKit::Image(line, "", {.color = Palette::Slot::PayLine.WithAlpha(0.8f)});
  // A child of the root, not of the cabinet, so it has to be moved separately. The cabinet's right
  // edge is at -20 + 380 = 360 and the lever spans 345 to 435, overlapping it by 15; being placed
  // later, it draws on top.
  lb::SceneObject* lever = UiKit::Place("Lever", root, {0.5f, 0.5f}, {390, 150}, {90, 360});
  UiKit::Image(lever, SlotSymbols::kLever);
}
}  // namespace

SlotScreenRefs Build(lb::SceneObject& canvas) {
  // Registered first, since the images below name these pictures as their sprites.
  SlotSymbols::RegisterAll();
  SlotScreenRefs refs;
  // The manager sits on an object of its own beside the screen, so switching the screen off does
  // not switch the manager off.
  lb::SceneObject* managerObj = UiKit::Place("SpinManager", &canvas, {0.5f, 0.5f}, {}, {0, 0});
  refs.manager = managerObj->AddComponent<SpinManager>();

  lb::SceneObject* root = UiKit::Place("SlotMachine", &canvas, {0.5f, 0.5f}, {}, {1080, 1920});
  lb::RectOf(*root).Stretch();
  root->SetActive(false);  // set up once every reference is in place
  // The full-screen image takes raycasts, so taps between the buttons do not reach what lies
  // behind the screen.
  UiKit::Image(root, "", {.color = Palette::CinematicSkyTop, .raycast = true});
  auto* ui = root->AddComponent<SpinUIManager>();
  ui->spinManager = lb::Ref<SpinManager>(refs.manager);
  Machine(*ui, root);

  // Energy: the bar, its count and the free-energy countdown.
  lb::Image* fill = UiKit::Bar(root, "EnergyBar", {0.5f, 1}, {40, -150}, {560, 52}, Palette::Energy);
  ui->imageProgress = lb::Ref<lb::Image>(fill);
  lb::Image* energyIcon = UiKit::Image(UiKit::Place("EnergyIcon", root, {0.5f, 1}, {-270, -150}, {90, 90}),
                                       UiSprites::IconEnergy);
  ui->rectEnergyTarget = lb::Ref<lb::RectTransform>(&lb::RectOf(*energyIcon));
  ui->textProgress = lb::Ref<lb::Text>(UiKit::Label(root, "EnergyCount", "0/0", {.size = UiKit::TypeSize::Body},
                                                    {0.5f, 1}, {40, -150}, {540, 52}));
  lb::SceneObject* countdown = UiKit::Place("FreeSpinCountdown", root, {0.5f, 1}, {40, -222}, {560, 56});
  ui->boxTimeCountdown = lb::Ref<lb::SceneObject>(countdown);
  ui->tmeshCountdownFreeSpin = lb::Ref<lb::Text>(UiKit::Label(
      countdown, "Text", "", {.size = UiKit::TypeSize::Small, .color = Palette::PaleGold}, {0.5f, 0.5f}, {}, {560, 56}));
  // Starts hidden; the screen holds the whole box, so text and box can be shown together.
  countdown->SetActive(false);

  ui->btnBack = lb::Ref<lb::Button>(
      Caption(root, "ButtonBack", "BACK", UiKit::Look::Secondary, {0, 1}, {120, -70}, {200, 96}));

  // The spin button: press to spin, hold for auto-spin, press again to stop.
  lb::Button* spin = Caption(root, "ButtonSpin", "SPIN", UiKit::Look::Primary, {0.5f, 0.5f}, {0, -470}, {440, 170});
  spin->transition = lb::Transition::None;
  // The button's own image is kept as btnSpin, and the two sprite names go along with it, so the
  // screen can switch the face between spin and stop.
  lb::Image* face = spin->Owner().GetComponent<lb::Image>();
  face->sprite = SlotSymbols::kButtonSpin;
  ui->btnSpin = lb::Ref<lb::Image>(face);
  // Relies on UiKit::Button giving the button a child named Content that carries the Text; neither
  // lookup is checked.
  ui->btnSpinLabel = lb::Ref<lb::Text>(spin->Owner().Find("Content")->GetComponent<lb::Text>());
  ui->spriteButtonGreen = SlotSymbols::kButtonSpin;
  ui->spriteButtonRed = SlotSymbols::kButtonStop;
  ui->spinPlay = lb::Ref<lb::SceneObject>(&spin->Owner());
  spin->Owner().AddComponent<SpinButtonPress>()->screen = lb::Ref<SpinUIManager>(ui);
  ui->txtToast = lb::Ref<lb::Text>(UiKit::Label(root, "Toast", Ui::toastDeActive,
                                                {.size = UiKit::TypeSize::Small, .color = Palette::PaleGold},
                                                {0.5f, 0.5f}, {0, -590}, {700, 50}));

  lb::Button* bags = Caption(root, "ButtonBags", "BAGS", UiKit::Look::Secondary, {0.5f, 0}, {-330, 150}, {280, 110});
  ui->btnBags = lb::Ref<lb::Button>(bags);
  // Crystals and gems share one target, the bags button, so moving that button moves both.
  ui->rectCrystalTarget = lb::Ref<lb::RectTransform>(&lb::RectOf(*bags));
  ui->rectGemTarget = lb::Ref<lb::RectTransform>(&lb::RectOf(*bags));
  ui->btnRewardRuler = lb::Ref<lb::Button>(
      Caption(root, "ButtonPayTable", "PAY TABLE", UiKit::Look::Secondary, {0.5f, 0}, {0, 150}, {320, 110}));
  ui->btnOpenShop = lb::Ref<lb::Button>(
      Caption(root, "ButtonShop", "ENERGY", UiKit::Look::Primary, {0.5f, 0}, {330, 150}, {280, 110}));

  // A win over the reels: the gold amount, or the icon that flies off.
  lb::SceneObject* amount = UiKit::Place("RewardSpin", root, {0.5f, 0.5f}, {0, 110}, {640, 150});
  auto* reward = amount->AddComponent<RewardSpinUI>();
  reward->rawBG = lb::Ref<lb::Image>(UiKit::Image(amount, "", {.color = lb::Color::Black().WithAlpha(0)}));
  reward->tmpValue = lb::Ref<lb::Text>(UiKit::Label(amount, "Value", "", {.size = 80, .color = Palette::Gold},
                                                    {0.5f, 0.5f}, {}, {620, 140}));
  reward->tmpValue->Owner().SetActive(false);
  ui->rewardSpinUI = lb::Ref<RewardSpinUI>(reward);
  // Centred on the same point as the amount above, (0, 110), so an icon win and a gold win appear
  // in the same place.
  lb::SceneObject* flight = UiKit::Place("RewardFlight", root, {0.5f, 0.5f}, {0, 110}, {220, 220});
  ui->rawFlight = lb::Ref<lb::Image>(UiKit::Image(flight, ""));
  flight->SetActive(false);

  // Built after the machine and the buttons, so the popups come later among the root's children
  // and draw over them.
  refs.popups = SlotPopupsBuilder::Build(*root);
  ui->popupSpin = lb::Ref<PopupSpin>(refs.popups.host);
  // Lets the shop refresh the energy total without knowing the screen. The Ref makes the call do
  // nothing once the screen is gone.
  refs.popups.shop->refreshSpinTotal = [screen = lb::Ref<SpinUIManager>(ui)] {
    if (SpinUIManager* s = screen.TryGet()) s->RefreshSpinTotal();
  };
  // Any new reference has to be filled above this line, because activation sets the screen up with
  // what its fields hold by then.
  root->SetActive(true);
  refs.screen = ui;
  return refs;
}
}  // namespace SlotBuilder
