/*
 * Changes the backdrop in two stages. NextBackground shows the transition object and, 0.35 s
 * later, passes the data to SetupBackground, which swaps textures, places the extra pictures and
 * rebuilds the effect objects. Scene references are looked up when used, so an unset layer or slot
 * is passed over.
 */
#include "game/battle/level/background_control.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/routines/routine_handler.h"

void BackgroundControl::NextBackground(std::shared_ptr<const BackgroundSO> backgroundData) {
  if (isFirstTransition) {
    isFirstTransition = false;
  } else {
    TransitionEff();
  }
  // The delayed call may outlive this component, so it holds a Ref and does nothing once the
  // component is gone.
  lb::Ref<BackgroundControl> self(this);
  RoutineUtils::PlayRoutine(
      [self, backgroundData] {
        if (BackgroundControl* b = self.TryGet()) b->SetupBackground(backgroundData);
      },
      0.35f);
}

void BackgroundControl::SetupBackground(std::shared_ptr<const BackgroundSO> backgroundData) {
  // Null data leaves the previous backdrop and current_ as they were.
  if (!backgroundData) return;
  current_ = backgroundData;
  for (size_t i = 0; i < BackgroundRefs.size() && i < backgroundData->backgroundImgs.size(); ++i)
    if (lb::RawImage* layer = BackgroundRefs[i].TryGet()) layer->texture = backgroundData->backgroundImgs[i];

  // Hide the slots first, or a backdrop with 1 extra picture that follows one with 3 would still
  // show the old second and third.
  for (auto& slot : subImgs)
    if (lb::RawImage* img = slot.TryGet()) img->Owner().SetActive(false);
  for (size_t j = 0; j < backgroundData->subImgs.size() && j < subImgs.size(); ++j) {
    lb::RawImage* img = subImgs[j].TryGet();
    if (!img) continue;
    const SubImageBackground& sub = backgroundData->subImgs[j];
    img->texture = sub.img;
    lb::RectTransform& rect = lb::RectOf(*img);
    rect.SetAnchoredPosition(sub.pos);
    // A 3 by 2 sprite gets a 300 by 200 rect; with an unknown sprite name the slot keeps its
    // former size.
    if (const lb::SpriteDef* def = lb::Sprites::Find(sub.img)) rect.SetSizeDelta(def->size * 100.0f);
    img->Owner().SetActive(true);
  }

  if (lb::SceneObject* parent = backgroundEff.TryGet()) {
    for (size_t i = 0; i < parent->ChildCount(); ++i) lb::Destroy(parent->Child(i));
    lb::Assets* assets = lb::Engine::Current().TryService<lb::Assets>();
    for (const std::string& name : backgroundData->effs) {
      lb::TemplatePtr templ = assets ? assets->Find<lb::Template>(name) : nullptr;
      if (!templ) {
        lb::Log::Error("backdrop effect '" + name + "' is not a registered template");
        continue;
      }
      templ->Instantiate(parent);
    }
  }
}

void BackgroundControl::TransitionEff() {
  if (lb::SceneObject* t = transitionEff.TryGet()) t->SetActive(true);
}
