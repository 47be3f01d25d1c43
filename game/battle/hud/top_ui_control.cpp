/*
 * Keeps the battle's top bar in step with the game. Gold, picked-up coins and stage changes arrive
 * as events, while the wave's health and the boss timer are set by direct calls. The health bar's
 * fill is itself the running state: damage subtracts from it and the first-aid effect scales it.
 * Popups, the stage number and the first-aid factor come through the links, each of which may be
 * unbound.
 */
#include "game/battle/hud/top_ui_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/battle/hud/coin.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/prefs/status_json.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/wallet/coin_system.h"

namespace {
void SetFill(lb::Ref<lb::Image>& image, float fill) {
  // The clamp absorbs overshoot, such as the last hits taking more than the share that is left.
  if (lb::Image* img = image.TryGet()) img->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}
float Fill(const lb::Ref<lb::Image>& image) {
  lb::Image* img = image.TryGet();
  return img ? img->fillAmount : 0.0f;
}
}  // namespace

// The fallback of 1 makes both AffectByFAK and RemoveFAK leave the bar as it is.
float TopUIControl::FirstAidFactor() const { return links.firstAidEffect ? links.firstAidEffect() : 1.0f; }

void TopUIControl::OnCreate() {
  Singleton<TopUIControl>::OnCreate();
  // Remembered before any pulse runs, since AddCoinEff needs the resting scale to grow from and
  // return to.
  if (lb::RectTransform* coin = coinImg.TryGet()) scaleCoinDefault = coin->Owner().LocalScale();
  SetFill(healthValue, 1);
}

lb::Routine TopUIControl::SetCoinTarget() {
  // After the layout has settled, the icon's world point is where dropped
  // coins fly to.
  co_await WaitForSecondCache::WAIT_TIME_HAFT;
  if (lb::RectTransform* coin = coinImg.TryGet()) Coin::coinUIPos() = coin->Owner().Position();
}

void TopUIControl::OnStart() {
  UpdateCoinInfo();
  isEventDaily = false;
  if (StaticVariable::HasPlayerPref(StaticVariable::dailyloginDayStatus)) {
    // If the saved status cannot be read, the error is logged, isEventDaily stays false and the
    // bar starts as usual without offering the popup.
    try {
      StatusJson status = StatusJson::FromJson(StaticVariable::GetPlayerPrefString(StaticVariable::dailyloginDayStatus));
      isEventDaily = status.Count() > 0 && status.GetClaim(0) &&
                     CurrentTimeStatic::DayClaimed() < CurrentTimeStatic::CurrenTimeInDay();
    } catch (const std::exception& e) {
      lb::Log::Error(std::string("daily-login status unreadable: ") + e.what());
    }
  }
}

void TopUIControl::OnShow() {
  // OnShow can run many times, but the target for flying coins is measured only on the first.
  if (!coinTargetStarted_) {
    coinTargetStarted_ = true;
    StartRoutine(SetCoinTarget());
  }
  if (goldListener_) return;  // the three are added together, once
  // These subscriptions last until OnDestroy and not just until the bar is hidden, so the gold and
  // stage texts stay current meanwhile.
  goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &TopUIControl::UpdateCoinInfo});
  pickCoinListener_ = EventManager::AddListener(GameEvent::PICK_COIN, {this, &TopUIControl::AddCoinEff});
  stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &TopUIControl::SetupStageText});
}

void TopUIControl::OnDestroy() {
  goldListener_.Reset();
  pickCoinListener_.Reset();
  stageListener_.Reset();
  Singleton<TopUIControl>::OnDestroy();
}

void TopUIControl::UpdateCoinInfo() {
  lb::Text* text = textCoin.TryGet();
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  if (text && wallet) text->SetText(wallet->GetGold().ToStringMain());
}

void TopUIControl::SetupStageText() {
  lb::Text* text = stageText.TryGet();
  if (text && links.stageCurrent) text->SetText(std::string(STAGESTR) + std::to_string(links.stageCurrent()));
}

void TopUIControl::ResetStageHealthUI() {
  // A new wave begins with an empty total and a full bar. AddHealth then has to add the enemies'
  // health before InteractWithSlider divides by the total.
  healthTotal = BigNumber();
  SetFill(healthValue, 1);
}

void TopUIControl::AddHealth(BigNumber health) { healthTotal = healthTotal + health; }

void TopUIControl::InteractWithSlider(BigNumber damaged) {
  if (damaged == BigNumber(0)) return;
  // The share is taken of the whole wave and not of what is left: with a total of 200, a hit of 50
  // lowers the fill from 1 to 0.75, and a second one to 0.5.
  float share = static_cast<float>((damaged / healthTotal).ToDouble());
  SetFill(healthValue, Fill(healthValue) - share);
}

// With a factor of 0.5 a fill of 0.8 becomes 0.4.
void TopUIControl::AffectByFAK() { SetFill(healthValue, Fill(healthValue) * FirstAidFactor()); }

void TopUIControl::RemoveFAK() {
  // Undoes AffectByFAK by dividing, 0.4 / 0.5 = 0.8. The factor is read afresh, so the fill is
  // restored only if this runs while the factor is still the one that was applied.
  float f = FirstAidFactor();
  if (f != 0) SetFill(healthValue, Fill(healthValue) / f);
}

void TopUIControl::SetTimerBoss(float timer) {
  // The artifact bonus is added here, so callers pass the plain time: 30 with a bonus of 5 starts
  // the countdown at 35.
  if (TimerBossControl* t = timerBoss.TryGet()) t->SetTimer(timer + FormulaSources::Artifact().time_boss_fight);
  if (lb::SceneObject* icon = bossIcon.TryGet()) icon->SetActive(true);
}

void TopUIControl::TurnOffTimerBoss() {
  if (TimerBossControl* t = timerBoss.TryGet()) t->Owner().SetActive(false);
  if (lb::SceneObject* icon = bossIcon.TryGet()) icon->SetActive(false);
}

void TopUIControl::ShowSettingPopup() {
  if (lb::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOnShot(Sound::BUTTON_CLICK, 1);
  if (links.showSettingPopup) links.showSettingPopup();
}

void TopUIControl::AddCoinEff() {
  lb::RectTransform* coin = coinImg.TryGet();
  if (!coin) return;
  lb::SceneObject* icon = &coin->Owner();
  // Coins often arrive close together. Without this, an older pulse would go on changing the scale
  // against the new one.
  lb::Tween::KillTarget(icon);
  lb::Sequence pulse = lb::Tween::NewSequence();
  pulse.Append(lb::Tween::Scale(icon, scaleCoinDefault * 1.3f, 0.25f));
  pulse.Append(lb::Tween::Scale(icon, scaleCoinDefault, 0.1f));
  // Ties the whole sequence to the icon so that the KillTarget above finds it on the next coin.
  pulse.SetTarget(lb::Ref<lb::Object>(icon));
}

void TopUIControl::ShowDailyLogin() {
  if (!isEventDaily) return;
  // Cleared before opening, so a second call does not bring the popup up again.
  isEventDaily = false;
  EventDailyLogin();
}

void TopUIControl::EventDailyLogin() {
  try {
    StatusJson status = StatusJson::FromJson(StaticVariable::GetPlayerPrefString(StaticVariable::dailyloginDayStatus));
    // Index 6 is the seventh day, and the count is checked first so that a shorter list is not
    // read beyond its end. Returning here also skips the click sound.
    if (status.Count() > 6 && status.GetSatus(6) == Daily::Claimed) return;
  } catch (const std::exception&) {
    // Unreadable status: the popup decides what to show.
  }
  if (lb::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOnShot(Sound::BUTTON_CLICK, 1);
  if (links.showDailyLoginPopup) links.showDailyLoginPopup();
}
