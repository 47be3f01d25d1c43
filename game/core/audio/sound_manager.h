#pragma once
// Sound effects by id on two sources: the normal one for almost everything
// and the special one for sounds that must not cut into the normal stream
// (hero attacks, chest opening). The "sound" preference mutes both.
#include "engine/audio/audio.h"
#include "engine/routine/routine.h"
#include "game/core/audio/sound.h"
#include "game/core/events/singleton.h"

struct SoundLibrary;

class SoundManager : public Singleton<SoundManager> {
 public:
  lb::RoutineHandle corChangeVolume;
  lb::Ref<lb::AudioSource> audioSourceNormal;
  lb::Ref<lb::AudioSource> audioSourceSpecial;

  lb::ClipPtr archer_arrow_impact, archer_attack, archer_untill_first, archer_untill_mid, assasin_attack,
      assasin_untill, chest_drop, chest_open_first, claim_reward, coin_drop, cyborg_attack, cyborg_untill,
      dragon_fire_type, enemy_shoot, enemy_throw, enemy_zombie_death, enemy_zombie_noise, gem_claim, gunner_attack,
      gunner_untill, hero_dead, hero_until_start, impact, mage_attack, mage_until, popup_close, popup_open, prestige,
      rewardbox_open, rewardbox_open_gem, spin_end, spin_loop, spin_start, summoner_attack, summoner_until, tab_click,
      upgrade, button_click, airplane, evolve_hero, evolve_artifact, evolve_weapon, unlock_artifact, gift_parachute,
      chest_open_second, santa_gift_bum, santa_shoot_skill, santa_shoot_normal, nun_active_step1, nun_active_step2;

  // Fills every clip field from the library (the editor's set-up).
  void AssignClips(const SoundLibrary& library);
  // The clip of an id; empty outside 0 to 49.
  lb::ClipPtr ClipOf(Sound sound) const;

  void PlayOnShot(Sound sound, float volume = 1);
  void PlayOnShot(const lb::ClipPtr& clip, float volume = 1);
  // Step routines for the caller to start: wait `after` seconds, then play
  // `numberPlay` times, each time waiting the clip's length.
  lb::Routine PlayOnShotCustom(Sound sound, float volume, float after, int numberPlay);
  lb::Routine PlayOnShotSpecial(Sound sound, float volume, float after, int numberPlay);
  // Plays `counter` times back to back at full volume, on a routine of its own.
  void PlaySoundWithCounter(Sound sound, int counter);
  // Seconds; 0 for an id without a clip.
  float GetSoundLength(Sound sound) const;

  // The normal source's own clip: the slot machine's spin loop.
  void PlayLoopInfinity(Sound sound);
  void Stop();
  void PlayLoopSpecial(Sound sound);
  void StopSpecial();

  // Ramps the normal source's volume to `target` over about 20 frames.
  void ChangeVolume(float target);
  // Mutes both sources unless v is 1, and keeps the choice.
  void Turn(int v);

  // The "sound" and "music" preferences: on unless stored as something
  // other than 1.
  static bool IsSoundOn();
  static bool IsMusicOn();

 protected:
  void OnStart() override;

 private:
  lb::Routine StartSilent();
  // `wait`: first wait `after` seconds (0 s still waits for the next frame).
  lb::Routine PlayRepeated(lb::Ref<lb::AudioSource> source, Sound sound, float volume, bool wait, float after,
                           int count);
  static void PlayLoop(lb::AudioSource& source, const lb::ClipPtr& clip);
};

// Ramps a source's volume to `target`: (target − volume) ÷ 20 per frame, then
// exactly the target. Shared by the effect and music managers.
lb::Routine RampVolume(lb::Ref<lb::AudioSource> source, float target);

// Holds the special source; nothing else uses it.
class SoundSpecial : public Singleton<SoundSpecial> {
 public:
  lb::Ref<lb::AudioSource> audioSource;

 protected:
  void OnCreate() override;
};
