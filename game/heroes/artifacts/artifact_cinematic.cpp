/*
 * Plays the artifact unlock and upgrade sequences as chains of timed routines. Showing the canvas
 * mutes the music, resets the picture and starts a clip, which goes through the pedestal to the
 * picture; an upgrade then hands over to the fragments and gets control back through a callback.
 * Both branches meet in ShowInfoArtifact, which moves the pedestal and has the canvas bring up the
 * texts and the done button. Textures, colours and values come from the manager's dataShare, so it
 * must be filled before the canvas shows.
 */
#include "game/heroes/artifacts/artifact_cinematic.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/game_manager.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/session/game_session.h"
#include "game/heroes/artifacts/artifact_tab.h"

namespace {
// The pictures' jitter is cosmetic: it must not shift the game's draws.
float Jitter(float s) { return lb::Random::Cosmetic().Range(-s, s); }

void Show(const lb::Ref<lb::SceneObject>& o, bool shown) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(shown);
}

// Null when there is no manager; callers then use white or leave the picture as it is. The pointer
// leads into the manager itself, so routines fetch it anew after a wait instead of keeping it
// across one.
DataArtifactShare* Share() {
  auto manager = ArtifactManager::Instance();
  return manager ? &manager->dataShare : nullptr;
}

void FadeToWhite(lb::Graphic* g, float duration) {
  if (!g) return;
  g->color = DefaultValue::HIDE_COLOR;
  lb::UiTween::Color(g, lb::Color::White(), duration);
}
}  // namespace

// ---- The canvas ---------------------------------------------------------------

void ArtifactEffectCanvasControl::SetAnimArtifactEffectUI(EffectUIType type) {
  GameSession::Current().Get<ArtifactCinematicMode>().animEff = type;
}

EffectUIType ArtifactEffectCanvasControl::AnimEff() { return GameSession::Current().Get<ArtifactCinematicMode>().animEff; }

void ArtifactEffectCanvasControl::OnCreate() { originDoneBtnPosY = -250; }

void ArtifactEffectCanvasControl::OnShow() {
  if (lb::Button* done = _doneBtn.TryGet()) done->Owner().SetActive(false);
  if (lb::Text* t = _newArtifactText.TryGet()) {
    t->color = DefaultValue::HIDE_COLOR;
    t->Owner().SetActive(false);
  }
  for (auto& line : _upgradeArtifactTexts)
    if (lb::Text* t = line.TryGet()) t->color = DefaultValue::HIDE_COLOR;
  Show(_happyText, false);
  if (auto sound = SoundManager::Instance()) sound->Stop();
  if (auto music = MusicManager::Instance()) music->ChangeVolume(0);
  isUnlock = AnimEff() != EffectUIType::UPGRADE;
  if (auto sound = SoundManager::Instance())
    sound->PlayOnShot(isUnlock ? Sound::UNLOCK_ARTIFACT : Sound::EVOLVE_ARTIFACT, 1);
  if (PedestalArtifactControl* p = pedestal.TryGet()) {
    // The resets come before PlayClip: for an upgrade the clip puts the old texture on the
    // picture, and a later reset would bring iconOrigin back.
    p->ResetPedestal();
    if (LightningShockControl* shock = p->_lightningShock.TryGet()) shock->ResetPicture();
  }
  StartRoutine(PlayClip(isUnlock));
}

// An upgrade sets up its old picture before the wait, so the first half second does not show
// iconOrigin.
lb::Routine ArtifactEffectCanvasControl::PlayClip(bool unlock) {
  if (!unlock)
    if (PedestalArtifactControl* p = pedestal.TryGet()) p->SetupUIUpgrade();
  co_await WaitForSecondCache::GetWFSCache(unlock ? kUnlockEvent : kUpgradeEvent);
  if (PedestalArtifactControl* p = pedestal.TryGet()) {
    if (unlock) p->ShowLightningShock();
    else p->ShowUpgradeEffect();
  }
}

// Reached at the end of either branch. Adding up the waits, that is about 4.2 s after an unlock
// opens (0.5 + 0.1 + 0.5 + 0.75 + 1 + 1 + 0.35) and 7.6 s after an upgrade opens (0.5 + 1.5 + 3 +
// 2.25 + 0.35).
void ArtifactEffectCanvasControl::ShowArtifactInfo() { StartRoutine(isUnlock ? ShowTextUnlock() : ShowTextUpgrade()); }

lb::Routine ArtifactEffectCanvasControl::ShowTextUnlock() {
  Show(_happyText, true);
  co_await WaitForSecondCache::GetWFSCache(0.75f);
  if (lb::Text* t = _newArtifactText.TryGet()) {
    if (DataArtifactShare* share = Share())
      t->text = ArtifactContainerControl::GetTextToShow(share->dataRuntime.artifactType, share->dataRuntime.value);
    t->Owner().SetActive(true);
    FadeToWhite(t, 0.5f);
  }
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  if (lb::Button* done = _doneBtn.TryGet()) done->Owner().SetActive(true);
}

lb::Routine ArtifactEffectCanvasControl::ShowTextUpgrade() {
  Show(_happyText, true);
  co_await WaitForSecondCache::GetWFSCache(0.75f);
  SetUpgradeText();
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  if (lb::Button* done = _doneBtn.TryGet()) done->Owner().SetActive(true);
}

// Fills one text per entry of the artifact's list and deactivates the spare ones, so lines from an
// earlier artifact do not linger. With no artifact, lines is 0 and the texts are switched off.
void ArtifactEffectCanvasControl::SetUpgradeText() {
  DataArtifactShare* share = Share();
  const ArtifactDataEntity* artifact = share ? share->dataEntity : nullptr;
  const size_t lines = artifact ? artifact->list.size() : 0;
  for (size_t j = 0; j < _upgradeArtifactTexts.size(); ++j) {
    lb::Text* t = _upgradeArtifactTexts[j].TryGet();
    if (!t) continue;
    t->Owner().SetActive(j < lines);
    if (j >= lines) continue;
    const ArtifactDataRuntime& line = artifact->list[j];
    t->text = ArtifactContainerControl::GetTextToShow(line.artifactType, line.value);
    FadeToWhite(t, 0.5f);
  }
  // Computed from the origin and not from where the button stands, so repeated upgrades do not
  // push it further down. Three lines give -250 - 45 x 3 = -385.
  if (lb::RectTransform* r = doneRectBtn.TryGet())
    r->SetAnchoredPosition({0, originDoneBtnPosY - kLineStep * static_cast<float>(lines)});
}

void ArtifactEffectCanvasControl::BackGamePlay() {
  if (auto gm = GameManager::Instance()) gm->ChangeState(GameState::PLAYING, EffectPopup::NULL_);
  if (auto music = MusicManager::Instance()) music->ChangeVolume(1);
}

// ---- The pedestal ---------------------------------------------------------------

void PedestalArtifactControl::OnCreate() {
  if (rect.IsEmpty())
    if (auto* r = Owner().GetComponent<lb::RectTransform>()) rect = lb::Ref<lb::RectTransform>(r);
}

void PedestalArtifactControl::ShowLightningShock() {
  if (LightningShockControl* s = _lightningShock.TryGet()) s->UnlockShow();
}

void PedestalArtifactControl::ShowUpgradeEffect() {
  if (LightningShockControl* s = _lightningShock.TryGet()) s->UpgradeShow();
}

void PedestalArtifactControl::SetupUIUpgrade() {
  if (LightningShockControl* s = _lightningShock.TryGet()) s->SetupUIUpgradeAwake();
}

void PedestalArtifactControl::ResetPedestal() {
  lb::RectTransform* r = rect.TryGet();
  if (!r) return;
  // MovePedestal tweens two targets, the position through the rect and the scale through its scene
  // object, so both are killed. A tween left running would pull the pedestal off its start again.
  lb::Tween::KillTarget(r);
  lb::Tween::KillTarget(&r->Owner());
  if (lb::RectTransform* start = pedestalPos[0].TryGet()) r->SetAnchoredPosition(start->AnchoredPosition());
  r->Owner().SetLocalScale(1.0f);
}

// The longer tween takes 0.3 s, inside the 0.35 s that ShowInfoArtifact waits, so the pedestal is
// at rest when the texts start.
void PedestalArtifactControl::MovePedestal() {
  lb::RectTransform* r = rect.TryGet();
  lb::RectTransform* end = pedestalPos[1].TryGet();
  if (!r || !end) return;
  lb::UiTween::AnchorPosY(r, end->AnchoredPosition().y, 0.25f).SetEase(lb::Ease::Linear);
  lb::Tween::Scale(&r->Owner(), 0.85f, 0.3f);
}

// ---- The picture ------------------------------------------------------------------

void LightningShockControl::OnCreate() {
  if (!_artifactMaterial) _artifactMaterial = std::make_shared<lb::Material>(lb::DrawMode::Crack, "artifact_crack");
  if (lb::RawImage* i = icon.TryGet()) i->material = _artifactMaterial;
}

void LightningShockControl::OnHide() {
  if (lb::RectTransform* r = artifactRect.TryGet()) {
    lb::Tween::KillTarget(r);
    r->SetAnchoredPosition({0, 0});
  }
  if (lb::Image* glow = lightAround.TryGet()) glow->color = lb::Color::White();
  Show(_lightRayFX, false);
  Show(artifactFragmentPS, false);
}

float LightningShockControl::Crack() const { return _artifactMaterial ? _artifactMaterial->GetFloat(CRACK_MAT_ID) : 0; }
float LightningShockControl::Fill() const { return _artifactMaterial ? _artifactMaterial->GetFloat(FILL_RATIO_ID) : 0; }
int LightningShockControl::Slash() const {
  return _artifactMaterial ? static_cast<int>(_artifactMaterial->GetFloat(SLASH_ID)) : 0;
}
void LightningShockControl::SetCrack(float v) {
  if (_artifactMaterial) _artifactMaterial->SetFloat(CRACK_MAT_ID, v);
}
void LightningShockControl::SetFill(float v) {
  if (_artifactMaterial) _artifactMaterial->SetFloat(FILL_RATIO_ID, v);
}
void LightningShockControl::SetSlash(int v) {
  if (_artifactMaterial) _artifactMaterial->SetInt(SLASH_ID, v);
}

void LightningShockControl::TweenCrack(float to, float duration) {
  lb::Ref<LightningShockControl> self(this);
  // The component is the target of both the crack and the fill tween, so KillTarget(this) stops
  // them together. The lambdas hold a Ref rather than a bare this: once the component is gone they
  // read 0 and write nothing.
  lb::Tween::To<float>(lb::Ref<lb::Object>(this), [self] { return self ? self->Crack() : 0.0f; },
                       [self](float v) { if (self) self->SetCrack(v); }, to, duration);
}

void LightningShockControl::TweenFill(float to, float duration) {
  lb::Ref<LightningShockControl> self(this);
  lb::Tween::To<float>(lb::Ref<lb::Object>(this), [self] { return self ? self->Fill() : 0.0f; },
                       [self](float v) { if (self) self->SetFill(v); }, to, duration);
}

void LightningShockControl::SetBobbing(bool on) {
  lb::RectTransform* r = artifactRect.TryGet();
  if (!r) return;
  // Killing and zeroing first lets the call be repeated without stacking loops or drifting. With
  // the default bobDistance the picture goes from y 0 to 12 in 0.8 s and back in another 0.8 s,
  // until killed.
  lb::Tween::KillTarget(r);
  r->SetAnchoredPosition({0, 0});
  if (on) lb::UiTween::AnchorPosY(r, bobDistance, 0.8f).SetEase(lb::Ease::InOutSine).SetLoops(-1, lb::LoopType::Yoyo);
}

void LightningShockControl::ResetPicture() {
  lb::Tween::KillTarget(this);
  SetCrack(0);
  SetFill(0);
  SetSlash(0);
  SetBobbing(false);
  if (lb::RawImage* i = icon.TryGet()) {
    i->texture = iconOrigin;
    i->color = lb::Color::White();
    i->Owner().SetActive(true);
  }
  Show(artifactContainer, true);
  Show(_lightningShockFX, false);
  Show(lightArtifactObj, false);
  Show(_mergeLightFX, false);
  if (FragmentArtifactControl* f = _fragments.TryGet()) {
    f->ResetFragments();
    f->Owner().SetActive(false);
  }
}

// One jolt: out to a random offset of up to ratio on each axis, then back. Shake(0.1f) with the
// default ratio of 18 takes 0.05 s each way. The sequence is tied to the rect so that the next
// call's KillTarget can end it.
void LightningShockControl::ShakeRect(lb::RectTransform* rect, float ratio, float timer) {
  if (!rect) return;
  lb::Tween::KillTarget(rect);
  const lb::Vec2 p = rect->AnchoredPosition();
  const lb::Vec2 offset{Jitter(ratio), Jitter(ratio)};
  lb::Sequence s = lb::Tween::NewSequence();
  s.Append(lb::UiTween::AnchorPos(rect, p + offset, timer / 2)).Append(lb::UiTween::AnchorPos(rect, p, timer / 2));
  s.SetTarget(lb::Ref<lb::Object>(rect));
}

void LightningShockControl::Shake(float timer) { ShakeRect(_shakeContainer.TryGet(), _shakingRatio, timer); }

void LightningShockControl::ShakeOneobject(lb::Ref<lb::RectTransform> rect, float timer) {
  ShakeRect(rect.TryGet(), _shakingOneObjRatio, timer);
}

// The Ref is taken by value because the coroutine outlives the call; a reference parameter could
// dangle after the first wait. At 60 frames a second a timer of 0.9 loses about 0.0167 per jump,
// which makes some 54 jumps at 0.05 s or more, about 2.7 s in all.
lb::Routine LightningShockControl::ShakeMultilyInside(lb::Ref<lb::RectTransform> rect, float timer, float strength,
                                                      float originShake) {
  co_await lb::NextFrame();
  const float s = originShake * strength;
  if (rect.IsEmpty()) co_return;
  const lb::Vec2 p = rect->AnchoredPosition();
  float left = timer;
  while (left > 0) {
    left -= lb::Time::DeltaTime();
    if (rect.IsEmpty()) co_return;
    rect->SetAnchoredPosition(p + lb::Vec2{Jitter(s), Jitter(s)});
    // A jump every 0.05 s, the time left counted in frames: the shake
    // outlasts its timer, a slow tremble rather than a buzz.
    co_await WaitForSecondCache::GetWFSCache(0.05f);
  }
  if (!rect.IsEmpty()) rect->SetAnchoredPosition(p);
}

void LightningShockControl::CreateLightningShock() {
  Show(_lightningShockFX, true);
  if (lb::Image* e = _pointEff.TryGet()) e->color = _pointLightColor;
  if (lb::Image* o = _pointOn.TryGet()) o->color = _pointLightOnColor;
}

void LightningShockControl::UnlockShow() { StartRoutine(ShowLightningShockRoutine()); }

lb::Routine LightningShockControl::ShowLightningShockRoutine() {
  CreateLightningShock();
  co_await WaitForSecondCache::GetWFSCache(0.1f);
  // Both points have faded 2.2 s from here, just before CrackArtifact hides the whole effect after
  // 0.5 + 0.75 + 1 = 2.25 s.
  if (lb::Image* o = _pointOn.TryGet()) lb::UiTween::Color(o, DefaultValue::HIDE_COLOR, 2);
  if (lb::Image* e = _pointEff.TryGet()) lb::UiTween::Color(e, DefaultValue::HIDE_COLOR, 2).SetDelay(0.2f);
  Shake(0.1f);
  StartRoutine(CrackArtifact());
}

lb::Routine LightningShockControl::CrackArtifact() {
  StartRoutine(ShakeMultilyInside(artifactIcon, 0.9f, 1, _shakingOneObjRatio));
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  TweenCrack(0.5f, 0.5f);
  ShakeOneobject(artifactIcon, 0.1f);
  co_await WaitForSecondCache::GetWFSCache(0.75f);
  SetBobbing(true);
  TweenFill(1, 0.75f);
  Show(lightArtifactObj, true);
  co_await WaitForSecondCache::GetWFSCache(1);
  Shake(0.1f);
  Show(_lightningShockFX, false);
  Show(artifactFragmentPS, true);
  // The texture is swapped while the fill stands at 1; the fill then runs down to 0 during the 1 s
  // wait below and brings out the new picture.
  if (lb::RawImage* i = icon.TryGet())
    if (DataArtifactShare* share = Share()) i->texture = share->newTexture;
  lb::Tween::KillTarget(this);
  SetCrack(0);
  TweenFill(0, 1);
  SetSlash(1);
  co_await WaitForSecondCache::GetWFSCache(1);
  StartRoutine(ShowInfoArtifact());
}

lb::Routine LightningShockControl::ShowInfoArtifact() {
  if (PedestalArtifactControl* p = pedestal.TryGet()) p->MovePedestal();
  co_await WaitForSecondCache::GetWFSCache(0.35f);
  if (ArtifactEffectCanvasControl* c = canvasControl.TryGet()) c->ShowArtifactInfo();
}

// Runs after ResetPicture and replaces what it set. The glow takes the colour for one level below
// share->level, so 10 gives the colour for 9, until ShowNewArtifactUpgrade sets newColor.
void LightningShockControl::SetupUIUpgradeAwake() {
  DataArtifactShare* share = Share();
  if (lb::Image* glow = lightAround.TryGet())
    glow->color = ArtifactContainerControl::GetColorLightByLevel(share ? share->level - 1 : 0);
  if (lb::RawImage* i = icon.TryGet())
    if (share) i->texture = share->oldTexture;
  SetSlash(1);
  SetCrack(0);
  SetFill(0);
}

void LightningShockControl::UpgradeShow() { StartRoutine(ShowCrackUpgrade()); }

lb::Routine LightningShockControl::ShowCrackUpgrade() {
  co_await lb::NextFrame();
  SetSlash(0);
  StartRoutine(ShakeMultilyInside(artifactIcon, 0.65f, 1, _shakingOneObjRatio));
  // The tween is longer than the 1.5 s wait below, so the icon is hidden while the crack is still
  // growing.
  TweenCrack(1.5f, 1.75f);
  Show(_lightRayFX, true);
  co_await WaitForSecondCache::GetWFSCache(1.5f);
  Show(artifactFragmentPS, true);
  if (lb::RawImage* i = icon.TryGet()) i->Owner().SetActive(false);
  if (FragmentArtifactControl* f = _fragments.TryGet()) {
    f->Owner().SetActive(true);
    // The callback fires about 3 s later from the fragments' routine; the Ref makes it do nothing
    // if this component is gone by then.
    lb::Ref<LightningShockControl> self(this);
    f->FragmentAction([self] {
      if (LightningShockControl* s = self.TryGet()) s->ShowNewArtifactUpgrade();
    });
  }
}

void LightningShockControl::ShowNewArtifactUpgrade() {
  DataArtifactShare* share = Share();
  if (lb::RawImage* i = icon.TryGet()) {
    i->Owner().SetActive(true);
    FadeToWhite(i, 1.5f);
    if (share) i->texture = share->newTexture;
  }
  if (FragmentArtifactControl* f = _fragments.TryGet()) f->Owner().SetActive(false);
  Show(_lightRayFX, false);
  Show(artifactFragmentPS, false);
  if (lb::Image* glow = lightAround.TryGet())
    glow->color = share ? share->newColor : lb::Color::White();
  lb::Tween::KillTarget(this);
  SetFill(1);
  SetCrack(0);
  SetSlash(0);
  Show(_mergeLightFX, true);
  // Takes as long as the wait in NewArtifactUpgrade, so the bobbing starts when the fill reaches
  // 0; keep the two numbers equal.
  TweenFill(0, 2.25f);
  StartRoutine(NewArtifactUpgrade());
}

lb::Routine LightningShockControl::NewArtifactUpgrade() {
  co_await WaitForSecondCache::GetWFSCache(2.25f);
  SetBobbing(true);
  SetSlash(1);
  StartRoutine(ShowInfoArtifact());
}

// ---- The fragments --------------------------------------------------------------------

void FragmentArtifactControl::StopShakes() {
  // The list holds ShakeFragments itself and the shake it starts for each fragment.
  // FragmentSequence is kept apart in sequence_, so UnifyFragments, which runs inside it, can call
  // this without stopping its own routine.
  for (const lb::RoutineHandle& h : shakes_) StopRoutine(h);
  shakes_.clear();
}

void FragmentArtifactControl::ResetFragments() {
  StopShakes();
  // A sequence left from a broken-off upgrade would otherwise still call its callback and reveal
  // the new picture in the middle of the next clip.
  StopRoutine(sequence_);
  for (size_t i = 0; i < frags.size(); ++i) {
    if (lb::RectTransform* r = frags[i].TryGet()) {
      lb::Tween::KillTarget(r);
      r->SetAnchoredPosition({0, 0});
    }
    if (i < raws.size())
      if (lb::Image* img = raws[i].TryGet()) {
        lb::Tween::KillTarget(img);
        img->color = lb::Color::White();
      }
  }
}

lb::Vec2 FragmentArtifactControl::GetDirectByIndex(int index) const {
  // At least 1, so an empty list does not divide by zero. Five fragments give a step of 72
  // degrees: index 0 points to about 72, index 4 to about 360. The jitter scales the angle by up
  // to 10 percent, so it grows from 7.2 degrees for the first to 36 for the last.
  const int n = std::max(1, static_cast<int>(frags.size()));
  const int step = 360 / n;
  const float r = lb::Random::Cosmetic().Range(-0.1f, 0.1f);
  const float angle = static_cast<float>(step * (index + 1)) * (1 + r) * 3.14159265f / 180.0f;
  return {std::cos(angle), std::sin(angle)};
}

void FragmentArtifactControl::FragmentAction(std::function<void()> show) {
  DataArtifactShare* share = Share();
  const lb::Color oldColor = share ? share->oldColor : lb::Color::White();
  if (lb::SceneObject* wave = shockwareGO.TryGet()) {
    if (auto* img = wave->GetComponent<lb::Image>()) img->color = oldColor;
    wave->SetActive(true);
  }
  for (size_t i = 0; i < frags.size(); ++i) {
    lb::RectTransform* r = frags[i].TryGet();
    if (!r) continue;
    r->SetAnchoredPosition({0, 0});
    if (i < raws.size())
      if (lb::Image* img = raws[i].TryGet()) img->color = oldColor;
    if (i < lightPS.size())
      if (lb::Image* light = lightPS[i].TryGet()) {
        light->Owner().SetActive(false);
        light->color = oldColor.WithAlpha(0.8f);
        light->Owner().SetActive(true);
      }
    const lb::Vec2 d = GetDirectByIndex(static_cast<int>(i));
    const float far = lb::Random::Cosmetic().Range(0.75f * distance, distance);
    lb::UiTween::AnchorPos(r, d * far, timeFrag).SetEase(lb::Ease::OutQuint);
  }
  sequence_ = StartRoutine(FragmentSequence(std::move(show)));
}

// By default the fragments get 0.8 s to fly out and rest, then shake for 2 s and start to merge.
// The callback comes 0.2 s into the merge, before its 0.35 s and 0.45 s tweens end. It stands last
// because the one from ShowCrackUpgrade deactivates the object that owns this routine.
lb::Routine FragmentArtifactControl::FragmentSequence(std::function<void()> show) {
  co_await WaitForSecondCache::GetWFSCache(2 * timeFrag);
  shakes_.push_back(StartRoutine(ShakeFragments()));
  co_await WaitForSecondCache::GetWFSCache(2);
  UnifyFragments();
  co_await WaitForSecondCache::GetWFSCache(0.2f);
  if (show) show();
}

lb::Routine FragmentArtifactControl::ShakeFragments() {
  DataArtifactShare* share = Share();
  const lb::Color newColor = share ? share->newColor : lb::Color::White();
  for (size_t i = 0; i < frags.size(); ++i) {
    shakes_.push_back(StartRoutine(LightningShockControl::ShakeMultilyInside(frags[i], 0.75f, 0.5f, 25)));
    if (i < raws.size())
      if (lb::Image* img = raws[i].TryGet()) lb::UiTween::Color(img, newColor, 1.5f).SetEase(lb::Ease::Linear);
  }
  co_await WaitForSecondCache::GetWFSCache(1);
  for (auto& l : lightPS)
    if (lb::Image* light = l.TryGet()) {
      light->Owner().SetActive(false);
      light->color = newColor.WithAlpha(0.8f);
      light->Owner().SetActive(true);
    }
}

void FragmentArtifactControl::UnifyFragments() {
  if (raws.empty() || !raws.front()) return;
  // The 1.5 s recolour has ended by now, so the first image holds the new colour, and the others
  // fade to that colour at alpha 0.
  const lb::Color target = raws.front()->color.WithAlpha(0);
  // The shakes must end before the tweens home start: each jump writes the position and would
  // fight them.
  StopShakes();
  for (size_t i = 0; i < frags.size(); ++i) {
    if (i < raws.size())
      if (lb::Image* img = raws[i].TryGet()) {
        lb::Tween::KillTarget(img);
        lb::UiTween::Color(img, target, 0.35f).SetEase(lb::Ease::OutQuint);
      }
    if (lb::RectTransform* r = frags[i].TryGet()) {
      lb::Tween::KillTarget(r);
      lb::UiTween::AnchorPos(r, {0, 0}, 0.45f).SetEase(lb::Ease::OutQuint);
    }
  }
}
