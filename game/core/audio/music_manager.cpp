/*
 * Plays the background tracks on one source and fades between them with routines that run across
 * frames. The start routine finds the source, applies the mute setting, waits and then plays the
 * main track; until the source is found, playback and volume calls have no effect.
 */
#include "game/core/audio/music_manager.h"

#include "engine/core/time.h"
#include "game/core/audio/sound_library.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

void MusicManager::AssignClips(const SoundLibrary& library) {
  musics.assign(library.music.begin(), library.music.end());
}

lb::ClipPtr MusicManager::TrackOf(SoundBG sound) const {
  size_t i = static_cast<size_t>(sound);
  // A track missing from the list gives a null clip instead of a read past the end.
  return i < musics.size() ? musics[i] : nullptr;
}

void MusicManager::OnStart() { StartRoutine(StartMusic()); }

lb::Routine MusicManager::StartMusic() {
  audioSource = lb::Ref<lb::AudioSource>(GetComponent<lb::AudioSource>());
  if (audioSource && !SoundManager::IsMusicOn()) audioSource->SetMute(true);
  co_await WaitForSecondCache::WAIT_TIME_TWO;
  PlaySound(SoundBG::MAIN);
}

void MusicManager::PlaySound(SoundBG sound) {
  if (!audioSource) return;
  audioSource->clip = TrackOf(sound);
  audioSource->Play();
}

lb::Routine MusicManager::CrossFade(SoundBG sound) {
  // The speed of the first frame holds for the whole fade. A frame that
  // took no game time (paused, first frame) would make a fade that never
  // ends, so it falls back to real frame time.
  float frame = lb::Time::DeltaTime();
  if (!(frame > 0)) frame = lb::Time::UnscaledDeltaTime();
  if (!(frame > 0)) frame = 1.0f / 60;
  // At 60 frames a second the step is 0.05, so fading from 1 takes 20 frames down and about 20 up.
  float speed = 3 * frame;
  // The source is checked again after every wait, as it may be gone by the next frame.
  while (audioSource && audioSource->Volume() > 0.02f) {
    audioSource->SetVolume(audioSource->Volume() - speed);
    co_await lb::NextFrame();
  }
  if (!audioSource) co_return;
  // The last step can land below the threshold, so the new track starts from a fixed level.
  audioSource->SetVolume(0.02f);
  PlaySound(sound);
  while (audioSource && audioSource->Volume() < 1) {
    audioSource->SetVolume(audioSource->Volume() + speed);
    co_await lb::NextFrame();
  }
  if (audioSource) audioSource->SetVolume(1);
}

void MusicManager::ChangeSound(SoundBG sound) {
  // Two fades at once would pull the volume in opposite directions; the new one continues from the
  // level reached.
  StopRoutine(corChangeSound);
  corChangeSound = StartRoutine(CrossFade(sound));
}

void MusicManager::ChangeVolume(float target) {
  StopRoutine(corChangeVolume);
  StopRoutine(corChangeSound);
  if (audioSource) corChangeVolume = StartRoutine(RampVolume(audioSource, target));
}

void MusicManager::SetVolume(float target) {
  if (audioSource) audioSource->SetVolume(target);
}

void MusicManager::Turn(int v) {
  // Only the mute flag changes, so the track and its volume are kept.
  if (audioSource) audioSource->SetMute(v != 1);
  StaticVariable::SavePlayerPref("music", v);
}
