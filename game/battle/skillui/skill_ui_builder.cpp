/*
 * Builds the row of skill buttons as one tree: a root with a dark strip, the SkillUIManager and a
 * button per slot. Build registers the art, then BuildButton stacks the pictures of one button,
 * hands refs to them to a SkillUI and passes its Button back through the last parameter. The loop
 * index is at once column, place in the manager's list and place in SkillUIRefs, so the three must
 * be filled together.
 */
#include "game/battle/skillui/skill_ui_builder.h"

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/skillui/skill_button_art.h"
#include "game/battle/skillui/skill_ui_effects.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace SkillUIBuilder {
namespace {
using lb::SceneObject;

// The band and its columns (reference pixels from the top of the canvas).
constexpr float kTop = 1180;
// The band is 140 px high and a button's root is 118 + 14 = 132 px, which leaves 4 px above and
// below. The glow and the cast burst are larger and reach past the band.
constexpr float kBottom = 1320;
constexpr float kColumn = 216;
constexpr float kFace = 118;

// Makes a square picture in the middle of its parent. The Image is handed out only when the caller
// passes `image`, for pictures that SkillUI changes later.
SceneObject* Piece(const std::string& name, SceneObject* parent, float size, const std::string& sprite,
                   lb::Color color, lb::Image** image = nullptr) {
  SceneObject* o = UiKit::Place(name, parent, {0.5f, 0.5f}, {0, 0}, {size, size});
  lb::Image* img = UiKit::Image(o, sprite, {.color = color});
  if (image) *image = img;
  return o;
}

// Turns a picture into a clock-like dial that starts empty. A dial that has to start full needs
// its fillAmount set after this call.
lb::Image* RadialFill(lb::Image* img) {
  img->type = lb::ImageType::Filled;
  img->fillMethod = lb::FillMethod::Radial360;
  img->fillOrigin = 2;  // from the top
  img->fillClockwise = true;
  img->fillAmount = 0;
  return img;
}

// Without a SoundManager the click is silent and the press still works.
void PlayClick() {
  if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->PlayOnShot(Sound::BUTTON_CLICK);
}

SkillUI* BuildButton(int index, SceneObject* row, SkillUIManager* manager, lb::Button** pressable) {
  SceneObject* root = lb::CreateUiObject("Skill" + std::to_string(index), row);
  // Places the centre from the row's left edge: slot 0 at 216 * 0.5 = 108, slot 4 at 216 * 4.5 =
  // 972.
  lb::RectOf(*root).Place({0, 0.5f}, {kColumn * (static_cast<float>(index) + 0.5f), 0}, {kFace + 14, kFace + 14});
  // What takes the press: the whole round button.
  UiKit::Image(root, UiSprites::Round, {.color = lb::Color::Clear(), .raycast = true});

  SceneObject* ready = Piece("CanActiveSkillEff", root, kFace + 34, SkillButtonArt::kGlow, Palette::Gold);
  auto* breathe = ready->AddComponent<SkillButtonPulse>();
  // fromScale and oneShot keep their defaults, so the glow swings between 1 and 1.08, half a
  // second each way, for as long as it is shown.
  breathe->toScale = 1.08f;
  breathe->seconds = 0.5f;
  ready->SetActive(false);

  SceneObject* lock = Piece("Lock", root, kFace, SkillButtonArt::kLock, Palette::White);
  // The face has no sprite yet and stays hidden behind the lock until a hero is bound to the slot.
  SceneObject* face = Piece("SkillUI", root, kFace, "", Palette::White);
  face->SetActive(false);

  lb::Image* cooldown = nullptr;
  SceneObject* ring = Piece("Cooldown", root, kFace, UiSprites::Round, Palette::TextOutline.WithAlpha(0.68f),
      &cooldown);
  RadialFill(cooldown);
  ring->SetActive(false);

  SceneObject* die = Piece("DieUI", root, kFace, UiSprites::Round, Palette::DeadVeil);
  lb::Image* dieCircle = nullptr;
  Piece("DieCircle", die, kFace, SkillButtonArt::kRing, Palette::Warning, &dieCircle);
  // Unlike the cooldown dial, the death ring starts full.
  RadialFill(dieCircle)->fillAmount = 1;
  Piece("Skull", die, 48, SkillButtonArt::kSkull, Palette::White);
  SceneObject* marker = Piece("DieEff", die, 20, SkillButtonArt::kMarker, Palette::White);
  auto* orbit = marker->AddComponent<MoveAroundAPointUI>();
  orbit->_center = {0, 0};
  // The radius is 118 / 2 - 5 = 54, so the centre of the marker runs 5 px inside the rim of the
  // face.
  orbit->_radius = kFace / 2 - 5;
  die->SetActive(false);

  // White at zero alpha keeps the flash invisible at rest. SkillUI gets the same value as
  // lightPressColor, so both agree on the resting look.
  const lb::Color restLight = Palette::White.WithAlpha(0);
  lb::Image* light = nullptr;
  Piece("LightPressBtn", root, kFace + 6, SkillButtonArt::kGlow, restLight, &light);
  lb::Image* border = nullptr;
  Piece("SkillBorder", root, kFace + 14, SkillButtonArt::kBorder, Palette::White, &border);

  SceneObject* cast = Piece("UsingSkillEff", root, kFace + 40, SkillButtonArt::kCast, Palette::White);
  auto* burst = cast->AddComponent<SkillButtonPulse>();
  burst->oneShot = true;
  burst->fromScale = 0.7f;
  burst->toScale = 1.35f;
  burst->seconds = 0.45f;
  // Switching the object on is what plays the burst, through SkillButtonPulse::OnShow, so it has
  // to start switched off.
  cast->SetActive(false);

  auto* ui = root->AddComponent<SkillUI>();
  ui->skillUI = lb::Ref<SceneObject>(face);
  ui->lockUI = lb::Ref<SceneObject>(lock);
  ui->cooldownImg = lb::Ref<lb::Image>(cooldown);
  ui->dieUI = lb::Ref<SceneObject>(die);
  ui->dieCircle = lb::Ref<lb::Image>(dieCircle);
  ui->lightPressBtn = lb::Ref<lb::Image>(light);
  ui->lightPressColor = restLight;
  ui->skillBorder = lb::Ref<lb::Image>(border);
  ui->usingSkillEff = lb::Ref<SceneObject>(cast);
  ui->canActiveSkillEff = lb::Ref<SceneObject>(ready);
  ui->dieEff = lb::Ref<MoveAroundAPointUI>(orbit);
  ui->row = lb::Ref<SkillUIManager>(manager);
  // Matches the pictures above: lock shown, face hidden.
  ui->isLock = true;

  auto* button = root->AddComponent<lb::Button>();
  button->transition = lb::Transition::None;
  button->pressScale = 0.94f;
  button->onClick.AddListener(ui, &SkillUI::UsingSkill);
  // The sound is a listener of its own, so it doesn't depend on what UsingSkill does with the
  // press.
  button->onClick.AddListener(&PlayClick);
  *pressable = button;
  return ui;
}
}  // namespace

SkillUIRefs Build(SceneObject& canvas) {
  // Comes first because the pieces below name their sprites by key.
  SkillButtonArt::RegisterAll();
  SkillUIRefs refs;
  SceneObject* root = lb::CreateUiObject("SkillButtons", &canvas);
  // Both anchors lie on the top edge of the canvas, so the bottom offset is negative while the top
  // one is a plain inset.
  lb::RectOf(*root).Stretch({0, 1}, {1, 1}, 0, -kBottom, 0, kTop);
  // A dark strip under the row, so the buttons read over any backdrop.
  SceneObject* strip = lb::CreateUiObject("Strip", root);
  lb::RectOf(*strip).Stretch();
  UiKit::Image(strip, UiSprites::Panel, {.color = Palette::PanelBackground.WithAlpha(0.72f), .sliced = true});

  // Added before the buttons, because each SkillUI takes a ref to it.
  auto* manager = root->AddComponent<SkillUIManager>();
  for (int i = 0; i < SkillUIManager::kSlots; ++i) {
    SkillUI* ui = BuildButton(i, root, manager, &refs.pressables[static_cast<size_t>(i)]);
    manager->skillBtts.push_back(lb::Ref<SkillUI>(ui));
    refs.buttons[static_cast<size_t>(i)] = ui;
  }
  refs.root = root;
  refs.manager = manager;
  return refs;
}

}  // namespace SkillUIBuilder
