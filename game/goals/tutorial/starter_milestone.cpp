/*
 * Runs one starter quest at a time, from hand-over to claim. SetMilestoneID picks the text row,
 * and LastSetMilestoneID waits until the previous panel has faded out before it stores the quest
 * and calls StartMilestone, which subscribes the handler for that kind. Handlers turn game events
 * into `process`; once the goal is met, Finish drops the listeners and UpdateDoneUI works out the
 * reward and starts the timed claim. Claim pays, clears and saves the state, hides the panel and
 * reports to the runner. `process` and `rewardValue` are what a restart restores, while
 * `isQuestRunning`, `claimed_` and `isClaiming` keep these steps from overlapping or paying twice.
 */
#include "game/goals/tutorial/starter_milestone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/balance/default_value.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/wallet/coin_system.h"

namespace {

constexpr int kChestStage = 175;  // the stage quest that also gives a wooden chest
constexpr float kPanelOut = 0.25f, kPanelIn = 0.5f, kButtonFade = 0.3f, kPanelHide = 0.5f;

// value / target as the bar shows it; a target of 0 or less is met at once.
float Fraction(float value, int target) {
  // Dividing by 0 is avoided here: value 0 with target 0 gives 1, so such a quest counts as done.
  if (target <= 0) return value >= static_cast<float>(target) ? 1.0f : 0.0f;
  return value / static_cast<float>(target);
}

// The count a stored fraction stands for: the nearest whole one, so that a
// fraction stored a hair below its count does not lose a tap or a kill.
int CountOf(float fraction, int target) {
  return static_cast<int>(std::lround(static_cast<double>(fraction) * target));
}

// The reward stored in millions as a float, back in units. The float holds
// about seven significant digits; rounding to them gives back 5 crystals
// rather than 4.9999998. A value that is not a finite amount (a huge reward
// overflows the float) is dropped: the reward is then worked out again.
BigNumber RestoreReward(float millions) {
  // ZERO doubles as "not worked out yet": UpdateDoneUI computes the reward when it finds it.
  if (!std::isfinite(millions) || millions <= 0) return BigNumber::ZERO;
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(millions) * 1e6);
  return BigNumber(std::strtod(digits, nullptr)).Normalize();
}

std::string N0(float value) { return BigNumber::FormatNumber(static_cast<double>(value), 0); }

std::string OutOf(int value, int target) { return std::to_string(value) + " / " + std::to_string(target); }

// Compares the fields that make two registers the same quest for the repeat check in
// SetMilestoneID.
bool SameQuest(const StarterMilestoneRegister& a, const StarterMilestoneRegister& b) {
  return a.starterMilestoneID == b.starterMilestoneID && a.target == b.target && a.rewardType == b.rewardType &&
         a.rewardValue == b.rewardValue && a.multiplyReward == b.multiplyReward;
}

}  // namespace

void StarterMilestone::OnCreate() { canvasGroup = lb::Ref<lb::CanvasGroup>(Owner().GetComponent<lb::CanvasGroup>()); }

// Loads what SavingData stored, before a quest is known. The kind and target are not read, so the
// stored fraction is applied to whichever quest is handed over next.
void StarterMilestone::OnShow() {
  lb::Preferences& prefs = GamePrefs::Store();
  process = prefs.GetFloat(kKeyProcess, 0);
  rewardValue = RestoreReward(prefs.GetFloat(kKeyReward, 0));
  restoredDone_ = process >= 1;
}

// --- Hand-over -------------------------------------------------------------

void StarterMilestone::SetMilestoneID(StarterMilestoneRegister reg, std::string description) {
  // The runner may hand the quest on the panel over once more; it is given
  // already, and starting it again would count every event twice.
  if (isQuestRunning && !claimed_ && SameQuest(reg, starterMilestoneRegister)) return;
  if (!starterMilestones && !missingTableLogged_) {
    missingTableLogged_ = true;
    lb::Log::Error(std::string("no starter quest texts (") + StarterMilestoneSO::kFile +
                   " is missing): the quests are not shown");
  }
  // Three outcomes: the authored row, a row built from `description` for a stage quest without
  // one, or no row, which makes LastSetMilestoneID fade the panel out.
  std::optional<StarterMilestoneBase> row;
  StarterMilestoneBase found;
  if (starterMilestones && starterMilestones->GetMilestoneBase(reg.starterMilestoneID, reg.target, found)) {
    row = std::move(found);
  } else if (reg.starterMilestoneID == StarterMilestoneID::PASS_STAGE) {
    row = StarterMilestoneBase(StarterMilestoneID::PASS_STAGE);
    row->target = reg.target;
    row->Description = std::move(description);
  }
  // A newer hand-over replaces one still waiting for the previous panel.
  StopRoutine(handOver_);
  handOver_ = StartRoutine(LastSetMilestoneID(std::move(reg), std::move(row)));
}

// The parameters are taken by value because the coroutine reads them after its waits, when the
// caller's own objects are gone.
lb::Routine StarterMilestone::LastSetMilestoneID(StarterMilestoneRegister reg,
                                                 std::optional<StarterMilestoneBase> row) {
  if (!row || row->milestoneID == StarterMilestoneID::NONE) {
    if (lb::CanvasGroup* g = canvasGroup.TryGet()) lb::UiTween::Fade(g, 0, kPanelOut);
    co_return;
  }
  const StarterMilestone* self = this;
  auto previousGone = [self] { return !self->isQuestRunning; };
  co_await lb::WaitUntil(previousGone);
  co_await WaitForSecondCache::GetWFSCache(kReportDelay);
  // Replaced only after the waits: until the old panel has gone, its claim and its progress text
  // still read the previous register and row.
  starterMilestoneRegister = std::move(reg);
  starterMilestoneBase = std::move(row);
  StartMilestone(starterMilestoneBase->milestoneID);
  isQuestRunning = true;
}

// Kinds that count events resume from the count behind the stored fraction, while kinds that
// measure a level, the stage or gold run their handler at once, so a goal already met does not
// wait for an event.
void StarterMilestone::StartMilestone(StarterMilestoneID kind) {
  claimed_ = false;
  RemoveListeners();
  StartRoutine(SetupUI());
  if (process >= 1) {
    // A quest restored done: no listener, its reward is shown now.
    if (restoredDone_) {
      restoredDone_ = false;
      Complete();
    }
    return;
  }
  restoredDone_ = false;
  const int target = Target();
  using E = GameEvent;
  using S = StarterMilestoneID;
  switch (kind) {
    case S::TAP_TAP:
      // A stored fraction of 0.3 with a target of 10 resumes at 3 taps. Manual and automatic taps
      // feed the same counter.
      taptapTime = CountOf(process, target);
      Listen(E::TAP_TAP, &StarterMilestone::AddTapTime);
      Listen(E::TAP_TAP_AUTO, &StarterMilestone::AddTapTime);
      break;
    case S::KILL_BOSS: Listen(E::KILL_BOSS, &StarterMilestone::KillBoss); break;
    case S::KILL_BOSS_60: Listen(E::KILL_BOSS, &StarterMilestone::KillBoss60); break;
    case S::KILL_BOSS_10: Listen(E::KILL_BOSS, &StarterMilestone::KillBoss10); break;
    case S::UPGRADE_DRAGON:
      // Subscribing comes before the direct call: if the goal is already met, Finish clears this
      // listener too. In the other order the listener would be added after Finish and keep running
      // on a finished quest. The same holds for the stage, hero and gold cases.
      Listen(E::UPGRADE_DRAGON, &StarterMilestone::UpgradeDragon);
      UpgradeDragon();
      break;
    case S::PASS_STAGE:
    case S::REACH_STAGE:
      Listen(E::NEXT_STAGE, &StarterMilestone::ReachStage);
      ReachStage();
      break;
    case S::LEVEL_UP_HERO:
      Listen(E::LEVEL_UP_HERO, &StarterMilestone::LevelupHero);
      LevelupHero();
      break;
    case S::COLLECT_GOLD:
      Listen(E::CHANGE_GOLD, &StarterMilestone::CollectGoldNew);
      CollectGoldNew();
      break;
    case S::KILL_ENERMY:
    case S::KILL_ENERMY_10_2:
      killCount_ = CountOf(process, target);
      Listen(E::DIE_ENEMY, &StarterMilestone::KillEnemy);
      break;
    default: break;  // kinds that count nothing
  }
}

// The subscription is kept in `listeners_`, which RemoveListeners empties when a quest finishes or
// a new one starts.
void StarterMilestone::Listen(GameEvent event, void (StarterMilestone::*handler)()) {
  listeners_.push_back(EventManager::AddListener(event, {this, handler}));
}

// --- Handlers ----------------------------------------------------------------

bool StarterMilestone::Progress(int value) {
  // May pass 1: stage 12 of 10 gives 1.2, which the bar clamps. Whether the goal is met is decided
  // on the whole numbers, so float rounding cannot delay it.
  process = Fraction(static_cast<float>(value), Target());
  return value >= Target();
}

void StarterMilestone::Finish() {
  RemoveListeners();
  Complete();
}

void StarterMilestone::AddTapTime() {
  if (Progress(++taptapTime)) {
    Finish();
    // The text and bar are drawn from `process`, which stays at 1, so clearing the counter for a
    // later tap quest does not empty them.
    taptapTime = 0;
  }
  UpdateProcessUI();
}

void StarterMilestone::KillBoss() {
  process = 1;
  RemoveListeners();
  UpdateProcessUI();
  Complete();
}

void StarterMilestone::KillBoss60() {
  // A boss killed below stage 60 leaves the quest as it was.
  if (links.StageCurrent() < 60) return;
  process = 1;
  Finish();
}

void StarterMilestone::KillBoss10() {
  if (links.StageCurrent() > 9) {
    process = 1;
    Finish();
  }
  UpdateProcessUI();
}

void StarterMilestone::UpgradeDragon() {
  const bool met = Progress(links.WeaponLevel());
  UpdateProcessUI();
  if (met) Finish();
}

void StarterMilestone::ReachStage() {
  const bool met = Progress(links.StageCurrent());
  UpdateProcessUI();
  if (!met) return;
  // The chest is given once: UpdateProcessUI has just stored `process` as 1 or more, and a quest
  // restored in that state goes straight to its reward without calling this handler.
  if (Target() == kChestStage)
    if (CoinSystem* wallet = CoinSystem::Instance().TryGet()) wallet->ChangeMoney(Currency::CHESTWOOD, 1);
  Finish();
}

void StarterMilestone::LevelupHero() {
  if (Progress(links.ArcherLevel())) Finish();
  UpdateProcessUI();
}

void StarterMilestone::CollectGoldNew() {
  // Without this return, Fraction would report a target of 0 as met and finish the quest at once.
  if (Target() <= 0) return;
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  // Measures the gold held now, not the gold earned, so spending lowers the progress. 250 gold of
  // 1000 gives 0.25, shown as 25%.
  process = Fraction(wallet ? wallet->gold.ToFloat() : 0.0f, Target());
  if (process >= 1) Finish();
  UpdateProcessUI();
}

void StarterMilestone::KillEnemy() {
  if (Progress(++killCount_)) Finish();
  UpdateProcessUI();
}

// --- What the panel shows ------------------------------------------------------

std::string StarterMilestone::ProgressText() const {
  const int target = Target();
  // Level and stage kinds show live values, the rest derive the count from `process`. At stage 8
  // with target 10, a PASS_STAGE quest reads "7 / 9" and a REACH_STAGE quest "8 / 10".
  switch (starterMilestoneBase ? starterMilestoneBase->milestoneID : StarterMilestoneID::NONE) {
    case StarterMilestoneID::COLLECT_GOLD: return N0(process * 100) + "%";
    case StarterMilestoneID::UPGRADE_DRAGON: return OutOf(links.WeaponLevel(), target);
    case StarterMilestoneID::REACH_STAGE: return OutOf(links.StageCurrent(), target);
    // The stage quest counts the stages passed: the current one is not yet.
    case StarterMilestoneID::PASS_STAGE: return OutOf(links.StageCurrent() - 1, target - 1);
    case StarterMilestoneID::LEVEL_UP_HERO: return OutOf(links.ArcherLevel(), target);
    default: return N0(process * static_cast<float>(target)) + " / " + std::to_string(target);
  }
}

void StarterMilestone::UpdateProcessUI() {
  if (!starterMilestoneBase) return;
  if (lb::Text* t = processText.TryGet()) t->SetText(ProgressText());
  if (lb::Image* bar = processSlider.TryGet()) bar->fillAmount = std::clamp(process, 0.0f, 1.0f);
  // Saving here means that progress shown on the panel is also in the store.
  SavingData();
}

lb::Routine StarterMilestone::SetupUI() {
  if (starterMilestoneRegister.starterMilestoneID != StarterMilestoneID::NONE) {
    if (lb::CanvasGroup* g = canvasGroup.TryGet()) {
      // SetTarget below files the whole sequence under the group, so a later KillTarget on it
      // stops both fades.
      lb::Tween::KillTarget(g);
      lb::Tween::NewSequence()
          .Append(lb::UiTween::Fade(g, 0, kPanelOut))
          .Append(lb::UiTween::Fade(g, 1, kPanelIn))
          .SetTarget(lb::Ref<lb::Object>(g));
    }
    // Gives the old text time to fade out before the new text replaces it.
    co_await WaitForSecondCache::WAIT_TIME_QUARTER;
  }
  if (lb::Text* t = descriptionText.TryGet()) t->SetText(starterMilestoneBase ? starterMilestoneBase->Description : "");
  UpdateProcessUI();
}

// --- Completion and claim --------------------------------------------------------

void StarterMilestone::Complete() { StartRoutine(UpdateDoneUI()); }

lb::Routine StarterMilestone::UpdateDoneUI() {
  // By the next frame the handler that called Finish has run to its end.
  co_await lb::NextFrame();
  FadeEffect();
  const Currency icon = starterMilestoneRegister.rewardType == 0 ? Currency::GOLD : Currency::CRYSTAL;
  if (starterMilestoneRegister.rewardType == 0 || starterMilestoneRegister.rewardType == 2) {
    // Type 0 pays the stage's gold value times the multiplier, type 2 a fixed number of crystals.
    // An amount restored from the store is kept: 200 gold times 5 stays 1000 even if the stage is
    // worth 300 after a restart.
    if (rewardValue == BigNumber::ZERO) {
      rewardValue = starterMilestoneRegister.rewardType == 0
                        ? links.StageGoldValue() * BigNumber(starterMilestoneRegister.multiplyReward)
                        : BigNumber(starterMilestoneRegister.rewardValue);
      SavingData();
    }
    if (lb::Text* t = rewardText.TryGet())
      t->SetText(rewardValue.ToString() +
                 (icon == Currency::GOLD ? DefaultValue::GOLD_ICON : DefaultValue::CRYSTAL_ICON));
  }
  // Opens the claim, now that the amount is settled.
  isClaiming = false;
  StopRoutine(corClaim);
  corClaim = StartRoutine(AutoClaim());
}

lb::Routine StarterMilestone::AutoClaim() {
  co_await WaitForSecondCache::WAIT_TIME_THREE;
  Claim();
}

void StarterMilestone::FadeRewardButton(bool shown) {
  lb::CanvasGroup* button = canvasRewardBtn.TryGet();
  if (!button) return;
  lb::Tween::KillTarget(button);
  lb::Ref<lb::CanvasGroup> b(button);
  // It takes presses only once it is fully there, and none while it goes.
  lb::UiTween::Fade(button, shown ? 1.0f : 0.0f, kButtonFade).OnComplete([b, shown] {
    b->interactable = shown;
    b->blocksRaycasts = shown;
  });
}

void StarterMilestone::FadeEffect() {
  FadeRewardButton(true);
  if (lb::CanvasGroup* g = canvasGroup.TryGet()) {
    // Stops a fade still running on the panel, such as SetupUI's when the goal is met early, so
    // that two fades do not fight over the alpha.
    lb::Tween::KillTarget(g);
    lb::UiTween::Fade(g, 1, kPanelIn);
  }
}

void StarterMilestone::Claim() {
  StopRoutine(corClaim);
  // The button and the timer both end here; whichever comes second finds the flag set and pays
  // nothing.
  if (isClaiming) return;
  isClaiming = true;
  // From here an identical quest counts as a new one, even while this panel is still fading.
  claimed_ = true;
  if (CoinSystem* wallet = CoinSystem::Instance().TryGet())
    wallet->ChangeMoney(starterMilestoneRegister.rewardType == 0 ? Currency::GOLD : Currency::CRYSTAL, rewardValue);
  HideCanvas();
  // Cleared and saved after paying, so that a restart does not restore the claimed reward and the
  // next quest works out its own.
  rewardValue = BigNumber::ZERO;
  process = 0;
  if (lb::Image* bar = processSlider.TryGet()) bar->fillAmount = 0;
  SavingData();
  // The delayed call holds its own copy of the links and does not touch the panel. It fires after
  // 0.3 s while the panel takes 0.5 s to fade, so a quest handed over right then waits about 0.2 s
  // more in LastSetMilestoneID.
  StarterMilestoneLinks report = links;
  RoutineUtils::PlayRoutine([report] { report.CompleteOneStarterMilestone(); }, kReportDelay);
}

void StarterMilestone::HideCanvas() {
  FadeRewardButton(false);
  lb::Ref<StarterMilestone> self(this);
  if (lb::CanvasGroup* g = canvasGroup.TryGet()) {
    lb::Tween::KillTarget(g);
    lb::UiTween::Fade(g, 0, kPanelHide).OnComplete([self] {
      // Cleared at the end of the fade, since this flag is what the next hand-over waits for.
      if (self) self->isQuestRunning = false;
    });
  } else {
    // With no group there is no fade to wait for; leaving the flag set would block the next quest
    // forever.
    isQuestRunning = false;
  }
}

void StarterMilestone::SavingData() {
  lb::Preferences& prefs = GamePrefs::Store();
  const StarterMilestoneID kind =
      starterMilestoneBase ? starterMilestoneBase->milestoneID : starterMilestoneRegister.starterMilestoneID;
  prefs.SetString(kKeyEnum, std::string(kStarterMilestoneIdNames.Name(kind)));
  prefs.SetInt(kKeyTarget, Target());
  prefs.SetFloat(kKeyProcess, process);
  // A reward of 2,500,000 is stored as 2.5; RestoreReward reverses this.
  prefs.SetFloat(kKeyReward, (rewardValue / DefaultValue::OneM).ToFloat());
  prefs.Flush();
}
