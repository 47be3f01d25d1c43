#pragma once
// The daily-login popup and its day cells. Openers show the popup through
// the popup stack and then call InitData; a cell shows one of its claim
// button, its countdown to the next local midnight or its claimed mark.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/prefs/status_json.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/offers/daily_login/daily_login_data.h"

class DailyLoginEvent;

class DailyLoginItem : public lb::Component {
 public:
  lb::Ref<lb::Image> hero_ico;
  lb::Ref<lb::Text> day, hero_part, name_part, time_cd;
  // The claim button, the countdown, the claimed mark.
  lb::Ref<lb::SceneObject> bot[3];
  DataLogin data;
  int index = 0;  // the day's position in the calendar and in the statuses
  int64_t second_cd = 0;
  std::vector<TypeReward> reward;
  lb::Ref<DailyLoginEvent> owner;

  void Init(const DataLogin& d, int dayIndex);
  void LoadData();
  void ShowCD();
  void ButtonClaim();
  void EnableTabButton(int which);
  void ShowClaim() { EnableTabButton(0); }
  void ShowClaimed() { EnableTabButton(2); }
  void DisableShow() { EnableTabButton(-1); }

  // The picture and the name of a reward kind, as a cell shows them.
  static std::string SpriteOf(TypeReward kind, const std::string& authored);
  static std::string NameOf(TypeReward kind);

 protected:
  void OnShow() override;

 private:
  Daily Status() const;
  lb::Routine CountDown(int64_t endSecond);
  lb::RoutineHandle countdown_;
};

class DailyLoginEvent : public PopupUIComponent {
 public:
  std::vector<lb::Ref<DailyLoginItem>> items;
  std::shared_ptr<const DataLoginStatic> dataLogins;
  std::string status;
  StatusJson statusJson;
  bool isInit = false;

  void InitData();
  void GetDayEvent();
  // The day's claim as its button asks for it: the day is checked against
  // the clock again, since the popup may have been open since another date.
  // Refused: the cells are rebuilt and nothing is paid.
  bool Claim(int index);

 protected:
  void OnHide() override;

 private:
  void Rebuild();
};
