/*
 * Runs the evolve cinematic as timed routines over one hero. OnShow resets the canvas, records the
 * values from before the evolve and starts Sequence, which leads to Evolving; from there
 * AfterFlash and ShowNewInfo run side by side, both timed by whiteMatTime. OnUpdate drives the
 * shake and the time scale through flags set by taps and by the routines. BackToInGame undoes what
 * outlives the canvas: the time scale, the music volume and the game state.
 */
#include "game/heroes/evolve/evolve_canvas_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/effect_cam_control.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/game_manager.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/heroes/detail/hero_detail_ui.h"

namespace {
void SetText(const lb::Ref<lb::Text>& t, const std::string& value) {
  if (lb::Text* text = t.TryGet()) text->SetText(value);
}

// A portrait that has no picture draws nothing rather than a blank square.
void ShowPortrait(const lb::Ref<lb::RawImage>& img, const std::string& texture) {
  lb::RawImage* i = img.TryGet();
  if (!i) return;
  i->texture = texture;
  i->Owner().SetActive(!texture.empty());
}

// The shake starts at kShakeStart and grows by kShakeGrowth every
// kShakeStepFrames frames, for kShakeDuration seconds; a unit of it is
// kShakePixels reference pixels.
constexpr float kShakeDuration = 3.75f;
// At 60 frames a second the shake lasts 225 frames and grows 11 times, ending at 0.01 + 11 * 0.5 =
// 5.51 units, about 22 reference pixels. Growth counts frames, so the peak depends on the frame
// rate.
constexpr float kShakeGrowth = 0.5f;
constexpr float kShakeStart = 0.01f;
constexpr int kShakeStepFrames = 20;
constexpr float kShakePixels = 4;
}  // namespace

// The numbers must follow the order in which the builder fills `icons`.
int EvolveCanvasControl::IconIndex(HeroName kind) {
  switch (kind) {
    case HeroName::ARCHER: return 0;
    case HeroName::MAGE: return 1;
    case HeroName::ASSASSIN: return 2;
    case HeroName::GUNNER: return 3;
    case HeroName::CYBORG: return 4;
    case HeroName::SUMMONER: return 5;
    default: return -1;
  }
}

// ---- The sequence ----------------------------------------------------------------

void EvolveCanvasControl::OnShow() {
  // The canvas can be shown again, so everything a previous run left behind is reset first: shake,
  // flags, button, card and effect.
  StopShake();
  isDownSpeed = false;
  isUpSpeed = false;
  isEvolving = true;
  if (lb::Image* done = doneBtn.TryGet()) {
    // The tween is ended before the colour is set; one still running would overwrite the hidden
    // colour.
    lb::Tween::KillTarget(done);
    done->color = DefaultValue::HIDE_COLOR;
    done->Owner().SetActive(false);
  }
  if (lb::CanvasGroup* card = infoCanvas.TryGet()) {
    lb::Tween::KillTarget(card);
    card->alpha = 0;
  }
  if (lb::SceneObject* vfx = _upgradeVfx.TryGet()) vfx->SetActive(false);
  // Has to come before the sequence starts, since it records the star, HP and damage that the
  // evolve is compared with.
  Setup();
  StartRoutine(Sequence());
}

void EvolveCanvasControl::Setup() {
  hero = HeroDetailUI::heroCurrent();
  Hero* h = hero.TryGet();
  // Without a hero the rest is skipped and mat may still be null, which is why later steps test
  // both.
  if (!h) return;
  SetText(heroName, HeroDetailUI::KindName(h->Kind()));
  SetText(heroLevel, DefaultValue::LEVEL_TEXT_2 + std::to_string(h->GetLevel()));
  starBefore_ = h->GetStar();
  SetupSkeleton();
  // Kinds without a cinematic portrait keep the one shown last; the index is
  // checked against the list, which may be shorter than the table.
  const int index = IconIndex(h->Kind());
  if (index >= 0 && index < static_cast<int>(icons.size())) ShowPortrait(iconHero, icons[static_cast<size_t>(index)]);
  oldInfo = {h->hpBase, h->dpsBase};
  SetText(oldHp, oldInfo._hp.ToString());
  SetText(oldDmg, oldInfo._dmg.ToString());
  // The new column starts equal to the old one, so the card holds no numbers from an earlier hero.
  newInfo = oldInfo;
  SetText(newHp, newInfo._hp.ToString());
  SetText(newDmg, newInfo._dmg.ToString());
  const std::string level = DefaultValue::LEVEL_TEXT_2 + std::to_string(h->GetLevel());
  SetText(tmeshLevelOld, level);
  SetText(tmeshLevelNew, level);
  // One material is created on first use and kept; resetting "_Additive" clears any white left
  // from the last run.
  if (!mat) mat = std::make_shared<lb::Material>(lb::DrawMode::AdditiveWhite, "EvolveFlash");
  mat->SetFloat("_Additive", 0);
  if (lb::SkeletonAnimation* s = heroSkeleton.TryGet())
    if (auto* g = s->GetComponent<lb::Graphic>()) g->material = mat;
  if (lb::Ref<SoundManager> sounds = SoundManager::Instance()) sounds->Stop();
  // Music stays silent for the whole cinematic until BackToInGame sets the volume to 1 again.
  if (lb::Ref<MusicManager> music = MusicManager::Instance()) music->ChangeVolume(0);
}

void EvolveCanvasControl::SetupSkeleton() {
  Hero* h = hero.TryGet();
  if (!h) return;
  if (StarSetup* s = star.TryGet()) s->SetupStar(h->GetStar());
  HeroDetailUI::LoadFigure(*h, heroSkeleton);
}

lb::Routine EvolveCanvasControl::Sequence() {
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  Evolving();
}

void EvolveCanvasControl::Evolving() {
  if (lb::Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayOnShot(Sound::EVOLVE_HERO);
  // The hero's base values are read again only after this call. If the evolve is refused and they
  // stay the same, both columns show equal numbers.
  links.Evolve();
  if (Hero* h = hero.TryGet()) newInfo = {h->hpBase, h->dpsBase};
  SetText(newHp, newInfo._hp.ToString());
  SetText(newDmg, newInfo._dmg.ToString());
  EvolveEffect();
  // With whiteMatTime at 0.4, AfterFlash swaps the figure 0.4 seconds from here and ends at 0.8,
  // just when ShowNewInfo starts to fade the card in.
  StartRoutine(AfterFlash());
  StartRoutine(ShowNewInfo());
}

void EvolveCanvasControl::EvolveEffect() {
  if (mat) {
    // The lambdas hold their own shared pointer, so the material lives as long as the tween that
    // uses it.
    std::shared_ptr<lb::Material> m = mat;
    lb::Tween::To<float>(
        lb::Ref<lb::Object>(this), [m] { return m->GetFloat("_Additive"); },
        [m](float v) { m->SetFloat("_Additive", v); }, 1.0f, whiteMatTime);
  }
  if (lb::SceneObject* vfx = _upgradeVfx.TryGet()) vfx->SetActive(true);
  StartShake();
}

// The shake moves the content's anchored position (the UI lays its rects
// out again every frame, so moving the canvas itself would not show); its
// jitter is a fixed pattern, so a cinematic never shifts the game's draws.
void EvolveCanvasControl::StartShake() {
  shakeLeft_ = kShakeDuration;
  shakeMagnitude_ = kShakeStart;
  shakeFrames_ = 0;
}

void EvolveCanvasControl::StepShake(float dt) {
  lb::RectTransform* target = shakeTarget.TryGet();
  if (!target || shakeLeft_ <= 0) return;
  shakeLeft_ -= dt;
  if (shakeLeft_ <= 0) {
    StopShake();
    return;
  }
  // Counting before the test puts the first growth on frame 20: 0.01 + 0.5 = 0.51 units, or 2.04
  // pixels.
  if (++shakeFrames_ % kShakeStepFrames == 0) shakeMagnitude_ += kShakeGrowth;
  const float m = shakeMagnitude_ * kShakePixels;
  const float f = static_cast<float>(shakeFrames_);
  // Different rates for x and y keep the content from swinging along one straight line.
  target->SetAnchoredPosition({m * std::sin(f * 2.7f), m * std::cos(f * 3.1f)});
}

// Also puts the content back at its origin, because the last jitter offset would otherwise remain.
void EvolveCanvasControl::StopShake() {
  shakeLeft_ = 0;
  if (lb::RectTransform* target = shakeTarget.TryGet()) target->SetAnchoredPosition({0, 0});
}

lb::Routine EvolveCanvasControl::AfterFlash() {
  co_await WaitForSecondCache::GetWFSCache(whiteMatTime);
  // The figure is fully white at this moment, which hides the change to the new star's look.
  SetupSkeleton();
  if (mat) {
    std::shared_ptr<lb::Material> m = mat;
    lb::Tween::To<float>(
        lb::Ref<lb::Object>(this), [m] { return m->GetFloat("_Additive"); },
        [m](float v) { m->SetFloat("_Additive", v); }, 0.0f, whiteMatTime);
  }
  co_await WaitForSecondCache::GetWFSCache(whiteMatTime);
  if (lb::SceneObject* vfx = _upgradeVfx.TryGet()) vfx->SetActive(false);
}

lb::Routine EvolveCanvasControl::ShowNewInfo() {
  // Waits for the flash to rise and fall, 2 * 0.4 = 0.8 seconds by default, so the card follows
  // the revealed figure.
  co_await WaitForSecondCache::GetWFSCache(2 * whiteMatTime);
  if (Hero* h = hero.TryGet(); h && h->heroData) {
    // The star before and after this evolve: a refused one shows the same
    // portrait twice and never reads a star below 0.
    ShowPortrait(oldIcon, h->heroData->GetIconName(starBefore_));
    ShowPortrait(newIcon, h->heroData->GetIconName(h->GetStar()));
  }
  if (lb::CanvasGroup* card = infoCanvas.TryGet()) lb::UiTween::Fade(card, 1, 0.5f);
  // Slowing down is needed only if a tap has sped time up.
  if (lb::Time::TimeScale() > 1) isDownSpeed = true;
  co_await WaitForSecondCache::GetWFSCache(1);
  if (lb::Image* done = doneBtn.TryGet()) {
    done->Owner().SetActive(true);
    lb::UiTween::Color(done, lb::Color::White(), 0.25f);
  }
  // From here on taps no longer speed time up.
  isEvolving = false;
  isUpSpeed = false;
}

void EvolveCanvasControl::BackToInGame() {
  StopShake();
  isUpSpeed = false;
  isDownSpeed = false;
  // The easing in OnUpdate stops within 0.001 of 1 and may be cut short by the button, so the
  // exact value is set here.
  lb::Time::SetTimeScale(1);
  if (lb::Ref<GameManager> gm = GameManager::Instance()) gm->ChangeState(GameState::PLAYING, EffectPopup::NULL_);
  if (lb::Ref<MusicManager> music = MusicManager::Instance()) music->ChangeVolume(1);
}

// ---- Speeding up -------------------------------------------------------------------------

void EvolveCanvasControl::OnPointerDown(lb::PointerEventData&) {
  if (isEvolving) isUpSpeed = true;
}

void EvolveCanvasControl::OnUpdate() {
  const float dt = lb::Time::DeltaTime();
  StepShake(dt);
  if (isUpSpeed) {
    const float s = lb::Time::TimeScale();
    // Each frame covers a share dt of the remaining distance: from 1 with dt 0.016 the scale
    // becomes 1 + 1.5 * 0.016 = 1.024. Such a curve only approaches its goal, hence the tolerance
    // that clears the flag; min guards against overshoot on a very long frame.
    lb::Time::SetTimeScale(std::min(kFastScale, s + (kFastScale - s) * dt));
    if (lb::Time::TimeScale() >= kFastScale - 1e-3f) isUpSpeed = false;
  }
  if (isDownSpeed) {
    const float s = lb::Time::TimeScale();
    lb::Time::SetTimeScale(std::max(1.0f, s + (1 - s) * dt));
    if (lb::Time::TimeScale() <= 1 + 1e-3f) isDownSpeed = false;
  }
}
