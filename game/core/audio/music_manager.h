#pragma once
// The background music: one of two tracks on its own source, with
// cross-fades between them. The "music" preference mutes it.
#include <vector>

#include "engine/audio/audio.h"
#include "engine/routine/routine.h"
#include "game/core/audio/sound.h"
#include "game/core/events/singleton.h"

struct SoundLibrary;

class MusicManager : public Singleton<MusicManager> {
 public:
  lb::Ref<lb::AudioSource> audioSource;
  // Index 0 the main track, 1 the slot machine's.
  std::vector<lb::ClipPtr> musics;
  lb::RoutineHandle corChangeVolume;
  lb::RoutineHandle corChangeSound;

  void AssignClips(const SoundLibrary& library);

  void PlaySound(SoundBG sound);
  // Fades the current track down, switches, and fades the new one up.
  void ChangeSound(SoundBG sound);
  void ChangeVolume(float target);
  void SetVolume(float target);
  // Mutes unless v is 1, and keeps the choice.
  void Turn(int v);

 protected:
  void OnStart() override;

 private:
  lb::Routine StartMusic();
  lb::Routine CrossFade(SoundBG sound);
  lb::ClipPtr TrackOf(SoundBG sound) const;
};
