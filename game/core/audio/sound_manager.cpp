/*
 * Plays effects by id through two audio sources. An id is resolved to a clip by ClipOf, which
 * reads the field that AssignClips filled, so clips must be assigned before ids make a sound.
 * Single shots go straight to a source, while repeats, the silent start and volume ramps run as
 * routines spread over frames. Muting follows the stored preference and is kept apart from the
 * enabled state used at start-up. A missing source or clip makes a play request do nothing.
 */
#include "game/core/audio/sound_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/scene_object.h"
#include "game/core/audio/sound_library.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
using ClipField = lb::ClipPtr SoundManager::*;
// In Sound order.
constexpr std::array<ClipField, kSoundCount> kFields = {
    &SoundManager::archer_arrow_impact, &SoundManager::archer_attack,      &SoundManager::archer_untill_first,
    &SoundManager::archer_untill_mid,   &SoundManager::assasin_attack,     &SoundManager::assasin_untill,
    &SoundManager::chest_drop,          &SoundManager::chest_open_first,   &SoundManager::claim_reward,
    &SoundManager::coin_drop,           &SoundManager::cyborg_attack,      &SoundManager::cyborg_untill,
    &SoundManager::dragon_fire_type,    &SoundManager::enemy_shoot,        &SoundManager::enemy_throw,
    &SoundManager::enemy_zombie_death,  &SoundManager::enemy_zombie_noise, &SoundManager::gem_claim,
    &SoundManager::gunner_attack,       &SoundManager::gunner_untill,      &SoundManager::hero_dead,
    &SoundManager::hero_until_start,    &SoundManager::impact,             &SoundManager::mage_attack,
    &SoundManager::mage_until,          &SoundManager::popup_close,        &SoundManager::popup_open,
    &SoundManager::prestige,            &SoundManager::rewardbox_open,     &SoundManager::rewardbox_open_gem,
    &SoundManager::spin_end,            &SoundManager::spin_loop,          &SoundManager::spin_start,
    &SoundManager::summoner_attack,     &SoundManager::summoner_until,     &SoundManager::tab_click,
    &SoundManager::upgrade,             &SoundManager::button_click,       &SoundManager::airplane,
    &SoundManager::evolve_hero,         &SoundManager::evolve_artifact,    &SoundManager::evolve_weapon,
    &SoundManager::unlock_artifact,     &SoundManager::gift_parachute,     &SoundManager::chest_open_second,
    &SoundManager::santa_shoot_normal,  &SoundManager::santa_shoot_skill,  &SoundManager::santa_gift_bum,
    &SoundManager::nun_active_step1,    &SoundManager::nun_active_step2,
};

// A key that was never stored counts as on, so a first run has sound. Stored 1 is on; 0, 2 or any
// other number is off.
bool PrefOn(const char* key) {
  return !StaticVariable::HasPlayerPref(key) || StaticVariable::GetPlayerPref(key) == 1;
}
}  // namespace

bool SoundManager::IsSoundOn() { return PrefOn("sound"); }
bool SoundManager::IsMusicOn() { return PrefOn("music"); }

void SoundManager::AssignClips(const SoundLibrary& library) {
  // The table follows the order of the ids, not of the field declarations: id 45 reaches
  // santa_shoot_normal although the class declares santa_gift_bum earlier.
  for (int i = 0; i < kSoundCount; ++i) this->*kFields[static_cast<size_t>(i)] = library.Effect(static_cast<Sound>(i));
}

lb::ClipPtr SoundManager::ClipOf(Sound sound) const {
  int i = static_cast<int>(sound);
  if (i < 0 || i >= kSoundCount) return nullptr;
  return this->*kFields[static_cast<size_t>(i)];
}

// Only the normal source is fetched from this object; the special one must have been set from
// elsewhere by now to be muted here.
void SoundManager::OnStart() {
  audioSourceNormal = lb::Ref<lb::AudioSource>(GetComponent<lb::AudioSource>());
  if (!IsSoundOn()) {
    if (audioSourceNormal) audioSourceNormal->SetMute(true);
    if (audioSourceSpecial) audioSourceSpecial->SetMute(true);
  }
  StartRoutine(StartSilent());
}

// Nothing is heard while the scene settles in.
lb::Routine SoundManager::StartSilent() {
  // Disables rather than mutes, so enabling the sources again after the wait does not undo a mute
  // set by the preference.
  if (audioSourceNormal) audioSourceNormal->SetEnabled(false);
  if (audioSourceSpecial) audioSourceSpecial->SetEnabled(false);
  co_await WaitForSecondCache::WAIT_TIME_TWO;
  // Both references are tested again because a source may have gone during the wait.
  if (audioSourceNormal) audioSourceNormal->SetEnabled(true);
  if (audioSourceSpecial) audioSourceSpecial->SetEnabled(true);
}

void SoundManager::PlayOnShot(Sound sound, float volume) { PlayOnShot(ClipOf(sound), volume); }

void SoundManager::PlayOnShot(const lb::ClipPtr& clip, float volume) {
  if (clip && audioSourceNormal) audioSourceNormal->PlayOneShot(clip, volume);
}

// The clip is resolved once, before any wait, so all repeats use the same one. A count of 0 or
// less plays nothing.
lb::Routine SoundManager::PlayRepeated(lb::Ref<lb::AudioSource> source, Sound sound, float volume, bool wait,
                                       float after, int count) {
  lb::ClipPtr clip = ClipOf(sound);
  if (wait) co_await WaitForSecondCache::GetWFSCache(after);
  for (int i = 0; i < count; ++i) {
    if (clip && source) source->PlayOneShot(clip, volume);
    // Also waits after the last play, so the routine ends when the sound does: 3 plays of a 0.5 s
    // clip start at about 0, 0.5 and 1 s and finish at about 1.5 s. Without a clip the wait is 0
    // s.
    co_await WaitForSecondCache::GetWFSCache(clip ? clip->Length() : 0.0f);
  }
}

// Only creates the routine; nothing plays until the caller starts it.
lb::Routine SoundManager::PlayOnShotCustom(Sound sound, float volume, float after, int numberPlay) {
  return PlayRepeated(audioSourceNormal, sound, volume, true, after, numberPlay);
}

lb::Routine SoundManager::PlayOnShotSpecial(Sound sound, float volume, float after, int numberPlay) {
  return PlayRepeated(audioSourceSpecial, sound, volume, true, after, numberPlay);
}

void SoundManager::PlaySoundWithCounter(Sound sound, int counter) {
  // With `wait` false the 0 for `after` is not used, and the first play comes without a delay.
  StartRoutine(PlayRepeated(audioSourceNormal, sound, 1, false, 0, counter));
}

float SoundManager::GetSoundLength(Sound sound) const {
  lb::ClipPtr clip = ClipOf(sound);
  return clip ? clip->Length() : 0.0f;
}

// Sets the source's own clip, unlike PlayOneShot, which is handed one. Whether it repeats depends
// on the source's loop setting, which is not touched here.
void SoundManager::PlayLoop(lb::AudioSource& source, const lb::ClipPtr& clip) {
  source.clip = clip;
  source.Play();
}

void SoundManager::PlayLoopInfinity(Sound sound) {
  if (audioSourceNormal) PlayLoop(*audioSourceNormal, ClipOf(sound));
}

void SoundManager::Stop() {
  if (!audioSourceNormal) return;
  // Dropping the clip as well means a later Play on this source does not bring the old loop back.
  audioSourceNormal->clip = nullptr;
  audioSourceNormal->Stop();
}

void SoundManager::PlayLoopSpecial(Sound sound) {
  if (audioSourceSpecial) PlayLoop(*audioSourceSpecial, ClipOf(sound));
}

void SoundManager::StopSpecial() {
  if (!audioSourceSpecial) return;
  audioSourceSpecial->clip = nullptr;
  audioSourceSpecial->Stop();
}

lb::Routine RampVolume(lb::Ref<lb::AudioSource> source, float target) {
  // A volume never leaves [0, 1]; a target outside would never be reached.
  target = std::clamp(target, 0.0f, 1.0f);
  // Computed once, so the ramp is linear: from 1 to 0.2 the step is -0.04, about 20 frames. The
  // source must be present when the routine begins, since its volume is read here.
  float speed = (target - source->Volume()) / 20;
  if (speed > 0) {
    // The source is tested every frame, so the ramp ends quietly if it disappears midway.
    while (source && source->Volume() < target) {
      source->SetVolume(source->Volume() + speed);
      co_await lb::NextFrame();
    }
  } else if (speed < 0) {
    while (source && source->Volume() > target) {
      source->SetVolume(source->Volume() + speed);
      co_await lb::NextFrame();
    }
  }
  // Removes what rounding leaves, as the last step may land slightly past the target. With a speed
  // of 0 this is the only change.
  if (source) source->SetVolume(target);
}

void SoundManager::ChangeVolume(float target) {
  // The running ramp is stopped first; otherwise two ramps would pull the same volume towards
  // different targets each frame.
  StopRoutine(corChangeVolume);
  if (audioSourceNormal) corChangeVolume = StartRoutine(RampVolume(audioSourceNormal, target));
}

// Stores v as given, and IsSoundOn later reads it by the same rule: only 1 is on. The "music"
// preference is left alone.
void SoundManager::Turn(int v) {
  bool mute = v != 1;
  if (audioSourceNormal) audioSourceNormal->SetMute(mute);
  if (audioSourceSpecial) audioSourceSpecial->SetMute(mute);
  StaticVariable::SavePlayerPref("sound", v);
}

void SoundSpecial::OnCreate() {
  // The override replaces the base version, so the singleton's own set-up has to be called
  // explicitly.
  Singleton<SoundSpecial>::OnCreate();
  audioSource = lb::Ref<lb::AudioSource>(GetComponent<lb::AudioSource>());
}
