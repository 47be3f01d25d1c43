/*
 * Runs the rate popup's two buttons and the timed reveal of the credits. The rate side hands its
 * review routine to the static runner and then closes. The credits side clears its graphics on
 * show, starts Reveal as a routine, and clears them again on hide, so a second showing begins from
 * the same blank state. ResetLook and Reveal share the logo, the text and the makers' groups, and
 * either skips a reference that is empty.
 */
#include "game/core/ui/settings/rate_credit_popups.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
void Click() {
  if (lb::Ref<SoundManager> sound = SoundManager::Instance(); !sound.IsEmpty()) sound->PlayOnShot(Sound::BUTTON_CLICK);
}
}  // namespace

// --- Rate ---------------------------------------------------------------------------

void PopupRate::RateEvent() {
  Click();
  // On the static runner: the flow outlives this popup, which closes now.
  if (lb::Ref<StaticVariable> sv = StaticVariable::Instance(); !sv.IsEmpty()) {
    RoutineHandler::StartStaticRoutine(sv->Rating());
  } else {
    lb::Log::Warning("no review flow without the game's static state");
  }
  TurnoffPopup();
}

void PopupRate::CloseEvent() {
  Click();
  TurnoffPopup();
}

// --- Credits ------------------------------------------------------------------------

void CreditPopup::OnShow() {
  PopupUIComponent::OnShow();
  // The reset has to come before Reveal: its fades run up to 1 from whatever alpha they find, so a
  // leftover 1 would show no fade.
  ResetLook();
  StartRoutine(Reveal());
}

void CreditPopup::OnHide() {
  PopupUIComponent::OnHide();
  ResetLook();
}

void CreditPopup::ResetLook() {
  if (!rImageLogo.IsEmpty()) {
    lb::Tween::KillTarget(rImageLogo.TryGet());
    // The logo has two tweens, a fade on the image and a slide on its rectangle, so the image and
    // its object are both cleared before the values are written. A surviving tween would overwrite
    // them.
    lb::Tween::KillTarget(&rImageLogo->Owner());
    rImageLogo->color = lb::Color::White().WithAlpha(0);
    lb::RectOf(rImageLogo->Owner()).SetAnchoredPosition({0, 0});
  }
  if (!tmeshCredits.IsEmpty()) {
    lb::Tween::KillTarget(tmeshCredits.TryGet());
    tmeshCredits->color.a = 0;
  }
  for (auto& maker : canvasMaker) {
    if (maker.IsEmpty()) continue;
    lb::Tween::KillTarget(maker.TryGet());
    maker->alpha = 0;
  }
}

lb::Routine CreditPopup::Reveal() {
  co_await WaitForSecondCache::WAIT_TIME_HAFT;
  if (!rImageLogo.IsEmpty()) lb::UiTween::Fade(rImageLogo.TryGet(), 1, 0.6f);
  co_await WaitForSecondCache::GetWFSCache(0.6f);
  if (!rImageLogo.IsEmpty()) lb::UiTween::AnchorPosY(&lb::RectOf(rImageLogo->Owner()), kLogoY, 0.4f);
  // The slide takes 0.4 s, so this wait leaves the logo at rest for 0.3 s before the text appears.
  // References are tested again after the waits because objects can go away meanwhile.
  co_await WaitForSecondCache::GetWFSCache(0.7f);
  if (!tmeshCredits.IsEmpty()) lb::UiTween::Fade(tmeshCredits.TryGet(), 1, 0.2f);
  co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE;
  for (size_t i = 0; i < canvasMaker.size(); ++i) {
    if (!canvasMaker[i].IsEmpty()) lb::UiTween::Fade(canvasMaker[i].TryGet(), 1, 0.2f);
    co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE;
  }
}
