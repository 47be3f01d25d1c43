/*
 * Creates the sound and music objects, adds their audio sources before the managers that use them,
 * hands each manager its clips from the library and returns pointers to both.
 */
#include "game/core/audio/audio_objects.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_library.h"
#include "game/core/audio/sound_manager.h"

AudioObjects CreateAudioManagers(const SoundLibrary& library, lb::SceneObject* parent) {
  // Lives until the function returns, so it spans the creation and wiring of both managers.
  lb::ActivationBatch batch;
  AudioObjects made;

  lb::SceneObject* soundObject = lb::SceneObject::Create("SoundManager", parent);
  lb::AudioSource* normal = soundObject->AddComponent<lb::AudioSource>(lb::AudioSource::kEffectVoices);
  normal->loop = true;  // its own clip is only ever the spin loop
  lb::SceneObject* specialObject = lb::SceneObject::Create("SoundSpecial", soundObject);
  lb::AudioSource* special = specialObject->AddComponent<lb::AudioSource>(lb::AudioSource::kEffectVoices);
  special->loop = true;
  specialObject->AddComponent<SoundSpecial>();
  made.sound = soundObject->AddComponent<SoundManager>();
  // This source sits on the child object, so the manager is given it explicitly.
  made.sound->audioSourceSpecial = lb::Ref<lb::AudioSource>(special);
  made.sound->AssignClips(library);

  lb::SceneObject* musicObject = lb::SceneObject::Create("MusicManager", parent);
  // The looping source repeats a track until another replaces it.
  musicObject->AddComponent<lb::AudioSource>(0)->loop = true;
  made.music = musicObject->AddComponent<MusicManager>();
  made.music->AssignClips(library);
  return made;
}
