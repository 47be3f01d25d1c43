#pragma once
// Shared small state of the game: the preference keys and the helpers that
// read and write them, the flags that say how far the scenes are, the start
// stage and prestige count of the run, the upgrade mode of the level-up
// buttons, the countdown texts, a percentage roll and the review request.
//
// The run state lives in the game session of the running engine; the
// component is the main scene's manager that holds the editor's references.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "game/core/balance/formulas.h"  // UpgradeMode
#include "game/core/events/singleton.h"

class StaticVariable : public Singleton<StaticVariable> {
 public:
  // --- Scene readiness and run state ----------------------------------------
  // Held by the running engine's game session.
  // The main scene's first wave is up; never set back.
  static bool& isSceneAvailble();
  // A box dropped by the plane is being picked.
  static bool& isBoxSelected();
  // The intro scene has finished.
  static bool& isAgeDone();
  static int& startStage();
  static int& prestigeCount();
  static UpgradeMode& UpgradeTime();

  // --- Preference keys ------------------------------------------------------
  static constexpr const char* DRAGON_AUTOSHOOT = "dragon_autoshoot";
  static constexpr const char* SHOTCUT_AUTOTAP_TUTORIAL = "shotcut_autotap_tutorial";
  static constexpr const char* SHOTCUT_CHEST = "shotcut_chest";
  static constexpr const char* SHOTCUT_SPIN = "shotcut_spin";
  // The tutorial's once-only fly-box flag.
  static constexpr const char* FREE_FLYBOX = "free_flybox";
  static constexpr const char* SHOTCUT_GOLDBAG = "shotcut_goldbag";
  static constexpr const char* FREE_CHEST_COMMON = "free_chest_common";
  static constexpr const char* MILESTONE = "milestone";
  static constexpr const char* DAILYQUEST = "dailyquest";
  static constexpr const char* ARCHIMENT = "archiment";
  static constexpr const char* PRESTIGE = "prestige";
  static constexpr const char* START_STAGE = "start_stage";
  static constexpr const char* MAX_STAGE = "max_stage";
  static constexpr const char* SHOTCUT_DAILY = "shotcut_daily";
  static constexpr const char* SHOTCUT_AUTOTAP = "unlock_shotcut_autotap";
  static constexpr const char* SHOTCUT_SHOP = "unlock_shop";
  static constexpr const char* SHOTCUT_GOLDBAG_TUTORIAL = "shotcut_goldbag_tutorial";
  static constexpr const char* PRESTIGE_COUNT = "prestigeCount";
  static constexpr const char* lastTimeBuyFreeGemPack = "lastime_buy_free_gempack";
  static constexpr const char* buyStarterPack = "buy_starter_pack";
  static constexpr const char* BuyCardPackTime = "buy_time_card_pack";
  static constexpr const char* lastWeekBuyCardPack = "last_week_buy_card_pack";
  static constexpr const char* EQUIP_HERO_FIRST_TIME = "equip_hero_first_time";
  static constexpr const char* lastTimeOnlineKey = "last-time-online";
  static constexpr const char* timeFormat = "dd/MM/yyyy HH:mm:ss";
  static constexpr const char* merchantKeyGoldBags = "merchant_goldbag";
  static constexpr const char* merchantKeyAutoTap = "merchant_autotap";
  static constexpr const char* merchantKeySpeed = "merchant_speed";
  static constexpr const char* merchantKeyFrenzy = "merchant_frenzy";
  static constexpr const char* merchantKeyAutoSkill = "merchant_autoskill";
  static constexpr const char* dailyloginDayStatus = "dailylogin_DayStatus";
  static constexpr const char* dailyloginDayClaimed = "dailylogin_DayClaimed";
  static constexpr const char* chestDayStatus = "chest_DayStatus";
  static constexpr const char* chestValueStatus = "chest_ValueStatus";
  static constexpr const char* chestNextTime = "chest_NextTime";
  static constexpr const char* chestStageTut = "chest_StageTut";
  static constexpr const char* userproperties_adsCount = "adsCount";
  static constexpr const char* age_ShowAgeScene = "ageScene";
  static constexpr const char* spinKey = "spin";

  // --- Preference helpers ---------------------------------------------------
  static bool HasPlayerPref(const std::string& k);
  // 0 when missing; reading never creates the key.
  static int GetPlayerPref(const std::string& k);
  // Store and flush at once, so the value survives a crash right after.
  static void SavePlayerPref(const std::string& k, int v);
  static void SavePlayerPref(const std::string& k, const std::string& v);
  static void SavePlayerPref(const std::string& k, const char* v) { SavePlayerPref(k, std::string(v)); }
  // "" when missing.
  static std::string GetPlayerPrefString(const std::string& k);
  // Not flushed: the deletion reaches the disk with the next flush.
  static void DeletePlayerPref(const std::string& v);

  // --- Countdown texts ------------------------------------------------------
  // "mm:ss" for the running boosters (minutes may pass 99).
  static std::string ConverSecondToMinutes(int sec);
  // "hh:mm:ss" for the shop and slot-machine countdowns (hours may pass 99).
  static std::string ConverSecondToHour(int sec);
  // "hh:mm:ss" of the time of day only: whole days are dropped.
  static std::string ConverSecondToHour2(int sec);

  // True when a uniform draw from 0 to range − 1 is below value.
  static bool CheckRandom(int value, int range);

  // The platform's review flow: request it, and when that succeeds launch it
  // and wait for it to end. A failed request ends quietly.
  lb::Routine Rating();

  // --- Editor set-up --------------------------------------------------------
  // Every rewarded video counts as watched at once.
  bool isPassVideo = false;
  // What the tutorial points at. The builders of the screens that own these
  // objects set them as they place them; a Ref reads empty once its screen
  // is gone, so the tutorial never points at a dead object.
  lb::Ref<lb::SceneObject> btnMileStone, btnUpgradeMileStone, btnSimpleTab, btnSpinTab, btnSpinScene, btnSpinPlay,
      uiCanvas, btnSlotItem, btnSkillTab, btnSkillIconUI, btnUpgradeSkill, prestigeAccept, btnItemTab,
      btnShotcutGoldbag, btnFreeClaim, btnShotcutAutoTap, btnEvolveHero, btnExpandButtonArtifact, btnScrollDown,
      btnShotcutDailyEvent, btnCheckinFirstDay;

  using TargetField = lb::Ref<lb::SceneObject> StaticVariable::*;
  // A builder hands over the object it placed for one of the fields above.
  // Nothing happens in a scene without this manager (a screen built alone).
  static void SetTarget(TargetField field, lb::SceneObject* target);
};
