/*
 * Plays one effect per showing: OnShow starts the tweens from fromScale, and OnHide stops them and
 * restores that scale, so an object can be shown again and again.
 */
#include "game/battle/skillui/skill_ui_effects.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tween.h"
#include "game/core/routines/wait_for_second_cache.h"

void SkillButtonPulse::OnShow() {
  lb::SceneObject& o = Owner();
  lb::Tween::KillTarget(&o);
  o.SetLocalScale({fromScale, fromScale});
  if (!oneShot) {
    lb::Tween::Scale(&o, toScale, seconds).SetEase(lb::Ease::InOutSine).SetLoops(-1, lb::LoopType::Yoyo);
    return;
  }
  lb::Tween::Scale(&o, toScale, seconds).SetEase(lb::Ease::OutQuad);
  if (auto* img = o.GetComponent<lb::Image>()) {
    lb::Tween::KillTarget(img);
    // The previous burst left the alpha at 0; without this the next one would be invisible.
    img->color.a = 1;
    lb::UiTween::Fade(img, 0, seconds).SetEase(lb::Ease::InQuad);
  }
  StartRoutine(HideAfter());
}

void SkillButtonPulse::OnHide() {
  lb::SceneObject& o = Owner();
  lb::Tween::KillTarget(&o);
  if (auto* img = o.GetComponent<lb::Image>()) lb::Tween::KillTarget(img);
  o.SetLocalScale({fromScale, fromScale});
}

lb::Routine SkillButtonPulse::HideAfter() {
  // Waits as long as the tweens run, so the object goes off when the fade ends.
  co_await WaitForSecondCache::GetWFSCache(seconds);
  Owner().SetActive(false);
}
