/*
 * Passes control along a chain of events: FadeIn starts the opening animation, its end event arms
 * the tap, and the first accepted click plays the closing animation, whose end event hides the
 * overlay and unlocks the egg.
 */
#include "game/intro/tap_ui_control.h"

#include "game/core/audio/sound_manager.h"
#include "game/intro/age_manager.h"
#include "game/intro/egg_ui_control.h"

void TapUIControl::FadeIn() {
  isTap = false;
  if (lb::SceneObject* f = fade.TryGet()) f->SetActive(true);
  if (lb::Timeline* t = anim.TryGet()) t->Play(fadeIn);
}

void TapUIControl::FadeInComplete() {
  if (lb::SceneObject* t = tap.TryGet()) t->SetActive(true);
  isTap = true;
  if (auto manager = AgeManager::Instance()) manager->ShowEggUI();
}

void TapUIControl::Clicked() {
  // True only from the end of the fade-in until the first click, so a double tap starts one
  // fade-out.
  if (!isTap) return;
  isTap = false;
  if (lb::Timeline* t = anim.TryGet()) t->Play(fadeOut);
  if (lb::SceneObject* t = tap.TryGet()) t->SetActive(false);
  if (auto sounds = SoundManager::Instance()) sounds->PlayOnShot(Sound::BUTTON_CLICK);
}

void TapUIControl::FadeOutComplete() {
  Owner().SetActive(false);
  if (EggUIControl* e = egg.TryGet()) e->EnableTap(true);
}
