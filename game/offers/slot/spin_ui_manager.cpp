/*
 * Runs the slot screen from button press to credited win. StartSpin spends energy and settles the
 * outcome in BeginSpin before a reel moves; the RunLine coroutines only animate toward it. When
 * the third reel stops, ShowReward plays the win, credits it and clears isRunSpin, the flag
 * StartSpin waits on before it ends or spins again in auto mode. OnHide stops the routines and
 * settles an interrupted spin itself. Beside this, the screen shows the energy bar and counts down
 * to free energy.
 */
#include "game/offers/slot/spin_ui_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/ui/ui_sprites.h"

#include "engine/core/random.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"

namespace {
constexpr const char* kSource = "run_spin";

// Upper bounds (exclusive) of a draw in [0, 100), first match wins.
struct RollRow {
  int below;
  SpinName symbol;
};
// Bounds must rise and end at 100, or some draws would match no row. The chance of a symbol is the
// gap to the row before: a draw of 12 fails 5 and 10 and matches 15, so BOSSTER holds 10 to 14,
// which is 5 percent.
constexpr RollRow kRollTable[] = {
    {5, SpinName::GEM},           {10, SpinName::ITEM},          {15, SpinName::BOSSTER},
    {25, SpinName::NORMAL_CRYSTAL}, {35, SpinName::SMALL_CRYSTAL}, {45, SpinName::NORMAL_ENERGY},
    {60, SpinName::SMALL_ENERGY}, {70, SpinName::BIG_GOLD},      {85, SpinName::NORMAL_GOLD},
    {100, SpinName::SMALL_GOLD},
};

// A prepared result for an early spin. The text is what gets saved in the player prefs, so
// renaming one leaves saved values unmatched and those spins fall back to random symbols.
struct Script {
  const char* text;
  SpinName reels[3];
};
constexpr Script kScripts[] = {
    {"medium_gold_2", {SpinName::NORMAL_GOLD, SpinName::GEM, SpinName::NORMAL_GOLD}},
    {"small_energy_2", {SpinName::SMALL_ENERGY, SpinName::SMALL_ENERGY, SpinName::NORMAL_GOLD}},
    {"item_3", {SpinName::ITEM, SpinName::ITEM, SpinName::ITEM}},
    {"gem_2", {SpinName::GEM, SpinName::GEM, SpinName::ITEM}},
};

void Click() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}
BigNumber EnergyHeld() { return ShopRecords::ShopSpin().GetEnergyTotal(); }

void CashFlow(Currency c, int value) {
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventInGameCashFlow(kSource, c, value, TypeUsed::Earn);
}
}  // namespace

void SpinUIManager::OnCreate() {
  spinTimeTotal = StaticVariable::GetPlayerPref(spin_time_total);
  for (int reel = 0; reel < 3; ++reel) {
    // Cleared first so the strip holds exactly kStrip pictures, the length RunLine's cursor wraps
    // at.
    textureLines[reel].clear();
    for (int i = 0; i < kStrip; ++i) textureLines[reel].push_back(GetIconRandom().icon);
    for (int i = 0; i < 4; ++i)
      if (lb::Image* img = Images(reel)[i].TryGet()) img->sprite = textureLines[reel][i];
  }
  lb::Ref<SpinUIManager> self(this);
  // The handlers capture a Ref and resolve it at each click, so a click does nothing once the
  // screen no longer resolves.
  auto on = [self](const lb::Ref<lb::Button>& b, void (SpinUIManager::*handler)()) {
    if (lb::Button* button = b.TryGet()) button->onClick.AddListener([self, handler] {
        if (SpinUIManager* s = self.TryGet()) (s->*handler)();
      });
  };
  on(btnBack, &SpinUIManager::Back);
  on(btnBags, &SpinUIManager::OpenBags);
  on(btnRewardRuler, &SpinUIManager::EventOpenWinrate);
  on(btnOpenShop, &SpinUIManager::EventOpenShop);
}

// The assigned manager comes first, then the singleton. The result can be null, which callers have
// to check.
SpinManager* SpinUIManager::Manager() const {
  if (SpinManager* m = spinManager.TryGet()) return m;
  return SpinManager::Instance().TryGet();
}

const SpinDataStatic& SpinUIManager::Data() const {
  static const SpinDataStatic kEmpty;
  SpinManager* m = Manager();
  return m ? m->Data() : kEmpty;
}

// A symbol without a picture entry in the data comes back as NONE, and the reel then counts as
// NONE in CalculatorReward too, not just as a blank picture.
SpinItem SpinUIManager::GetIconRandom() const {
  int r = lb::Random::Range(0, 100);
  for (const RollRow& row : kRollTable)
    if (r < row.below) return Data().GetSpinItem(row.symbol);
  return {};
}

void SpinUIManager::RandomIconNormal() {
  // Each reel draws independently, so three GEM come up with a chance of 0.05 cubed, one in 8000.
  for (LineProperty* line : Lines()) line->RepairToRun(GetIconRandom());
}

void SpinUIManager::IconFixed() {
  // BeginSpin has already raised the counter, so 1 means the first spin ever. The order of the
  // scripts is drawn here once and saved, so that it survives a restart in the middle of the
  // scripted spins.
  if (spinTimeTotal == 1) {
    std::vector<std::string> left;
    for (const Script& s : kScripts) left.emplace_back(s.text);
    for (int i = 0; i < kScriptedSpins; ++i) {
      int pick = lb::Random::Range(0, static_cast<int>(left.size()));
      StaticVariable::SavePlayerPref(kScriptKeyPrefix + std::to_string(i), left[pick]);
      // A picked script leaves the pool, so none repeats. kScriptedSpins must therefore not exceed
      // the number of scripts.
      left.erase(left.begin() + pick);
    }
  }
  // Spin 1 reads key 0, spin 2 reads key 1, and so on.
  std::string stored = StaticVariable::GetPlayerPrefString(kScriptKeyPrefix + std::to_string(spinTimeTotal - 1));
  const Script* script = nullptr;
  for (const Script& s : kScripts)
    if (stored == s.text) script = &s;
  // A missing or unknown saved name must not block the spin.
  if (!script) {
    RandomIconNormal();
    return;
  }
  std::array<LineProperty*, 3> lines = Lines();
  for (int i = 0; i < 3; ++i) lines[i]->RepairToRun(Data().GetSpinItem(script->reels[i]));
}

void SpinUIManager::AddPayLine(int reel) {
  const std::array<lb::Ref<lb::SceneObject>, 4>* lines[] = {&line1, &line2, &line3};
  // Index 2 is the picture on which RunLine puts the reel's outcome, so it is the one to pulse on
  // a win.
  transformSymboysReward.push_back((*lines[reel])[2]);
}

// Called only when all three symbols differ, so at most one reel can match.
void SpinUIManager::CompareSymboys(SpinName name) {
  std::array<LineProperty*, 3> lines = Lines();
  for (int i = 0; i < 3; ++i)
    if (lines[i]->SpinItem.spinName == name) {
      AddPayLine(i);
      return;
    }
}

// Turns the three reel symbols into spinStaticItem and the list of pictures to pulse. Both the
// table row and the amount are needed: the row supplies the symbol that ShowReward and Reward act
// on, so a win without a row in the pay table keeps NONE and is treated as no win, even for gold.
void SpinUIManager::CalculatorReward() {
  SpinName s1 = lineProperty1.SpinItem.spinName, s2 = lineProperty2.SpinItem.spinName,
           s3 = lineProperty3.SpinItem.spinName;
  const SpinDataStatic& data = Data();
  SpinManager* manager = Manager();
  auto reward = [manager](SpinName s, int count) { return manager ? manager->Reward(s, count) : BigNumber(); };
  spinStaticItem = {};
  BigNumber amount;
  if (s1 == s2 && s2 == s3) {
    spinStaticItem = data.GetSpinStaticItem(s1, 3);
    amount = reward(s1, 3);
    for (int i = 0; i < 3; ++i) AddPayLine(i);
  } else if (s1 != s2 && s2 != s3 && s1 != s3) {
    auto shows = [&](SpinName s) { return s1 == s || s2 == s || s3 == s; };
    SpinName paying = SpinName::NONE;
    // With three different symbols only one pays, in this order, and NORMAL_ENERGY only when no
    // gold shows. SMALL_GOLD, GEM, BIG_GOLD pays one BIG_GOLD; SMALL_ENERGY, ITEM, GEM pays
    // nothing.
    for (SpinName g : {SpinName::BIG_GOLD, SpinName::NORMAL_GOLD, SpinName::SMALL_GOLD})
      if (paying == SpinName::NONE && shows(g)) paying = g;
    if (paying == SpinName::NONE && shows(SpinName::NORMAL_ENERGY)) paying = SpinName::NORMAL_ENERGY;
    if (paying != SpinName::NONE) {
      spinStaticItem = data.GetSpinStaticItem(paying, 1);
      amount = reward(paying, 1);
      CompareSymboys(paying);
    }
  } else {
    // Exactly two reels match here. If the first reel is not part of the pair, the second must be:
    // ITEM, GEM, GEM gives GEM.
    SpinName pair = s1 == s2 || s1 == s3 ? s1 : s2;
    // Pairs of crystals, boosters or items pay nothing. Their pictures are still listed below, but
    // ShowReward leaves before the pulse when the symbol is NONE.
    if (IsGoldSymbol(pair) || pair == SpinName::NORMAL_ENERGY || pair == SpinName::SMALL_ENERGY ||
        pair == SpinName::GEM) {
      spinStaticItem = data.GetSpinStaticItem(pair, 2);
      amount = reward(pair, 2);
    }
    if (s1 == s2) {
      AddPayLine(0), AddPayLine(1);
    } else if (s1 == s3) {
      AddPayLine(0), AddPayLine(2);
    } else {
      AddPayLine(1), AddPayLine(2);
    }
  }
  // Replaces the table's reward with the computed one, because for gold the amount comes from the
  // stage formula.
  spinStaticItem.reward = amount;
}

// Credits a settled win to its store and to the manager's totals. Called by ShowReward at the end
// of a normal spin or by OnHide for one cut short, never by both for the same spin.
void SpinUIManager::Reward(SpinName spinName, BigNumber reward) {
  SpinManager* manager = Manager();
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  auto total = [manager](Currency c, const BigNumber& v) {
    if (manager) manager->AddReward(c, v);
  };
  switch (spinName) {
    case SpinName::SMALL_GOLD:
    case SpinName::NORMAL_GOLD:
    case SpinName::BIG_GOLD:
      // Gold is reported as a count of one win, while crystals and gems report their amount.
      CashFlow(Currency::GOLD, 1);
      if (wallet) wallet->ChangeMoney(Currency::GOLD, reward);
      total(Currency::GOLD, reward);
      break;
    case SpinName::SMALL_ENERGY:
    case SpinName::NORMAL_ENERGY:
      // Energy lives in the shop record, not in the wallet.
      ShopRecords::ShopSpin().AddEnergy(reward);
      total(Currency::ENERGY, reward);
      break;
    case SpinName::SMALL_CRYSTAL:
    case SpinName::NORMAL_CRYSTAL:
      CashFlow(Currency::CRYSTAL, reward.ToInt());
      if (wallet) wallet->ChangeMoney(Currency::CRYSTAL, reward);
      total(Currency::CRYSTAL, reward);
      break;
    case SpinName::GEM:
      CashFlow(Currency::GEM, reward.ToInt());
      if (wallet) wallet->ChangeMoney(Currency::GEM, reward.ToInt());
      total(Currency::GEM, reward);
      break;
    default:
      // Boxes are granted by their popup when it opens.
      break;
  }
}

// Pays for a spin and decides it at once. Returns false with nothing changed when no energy is
// left. The energy and the spin counter are updated before the symbols are chosen, since IconFixed
// picks its script by the new count.
bool SpinUIManager::BeginSpin() {
  ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
  if (!(energy.GetEnergyTotal() > BigNumber(0))) return false;
  if (SpinManager* m = Manager()) m->links.UpdateQuest(QuestId::SPIN_8_TIME, 1);
  energy.SubEnergy(BigNumber(1));
  ++spinTimeTotal;
  StaticVariable::SavePlayerPref(spin_time_total, spinTimeTotal);
  for (LineProperty* line : Lines()) line->Reset();
  // Must be emptied before CalculatorReward, which only appends.
  transformSymboysReward.clear();
  if (spinTimeTotal <= kScriptedSpins)
    IconFixed();
  else
    RandomIconNormal();
  CalculatorReward();
  return true;
}

// ---- the screen ----

void SpinButtonPress::OnPointerDown(lb::PointerEventData&) {
  if (SpinUIManager* s = screen.TryGet()) s->EventPointerDown();
}
void SpinButtonPress::OnPointerUp(lb::PointerEventData&) {
  if (SpinUIManager* s = screen.TryGet()) s->EventPointerUp();
}

void RewardSpinUI::Show(BigNumber v) {
  // Stops the fade of an earlier win, which would otherwise hide the new amount too soon.
  StopAllRoutines();
  if (lb::Text* t = tmpValue.TryGet()) {
    t->SetText(v.ToStringMain());
    t->Owner().SetActive(true);
  }
  if (lb::Image* bg = rawBG.TryGet()) {
    bg->Owner().SetActive(true);
    bg->color = lb::Color::Black().WithAlpha(0);
    lb::UiTween::Fade(bg, 0.37f, 0.2f);
  }
  StartRoutine(FadeOut());
}

lb::Routine RewardSpinUI::FadeOut() {
  // The amount stays for 1.4 seconds in all: the background begins to fade after 1.2, and the text
  // goes off when that fade ends.
  co_await lb::WaitSeconds(1.2f);
  if (lb::Image* bg = rawBG.TryGet()) lb::UiTween::Fade(bg, 0, 0.2f);
  co_await lb::WaitSeconds(0.2f);
  if (lb::Text* t = tmpValue.TryGet()) t->Owner().SetActive(false);
}

std::array<lb::Ref<lb::Image>, 4>& SpinUIManager::Images(int reel) {
  return reel == 0 ? imageLine1 : reel == 1 ? imageLine2 : imageLine3;
}
std::array<lb::Ref<lb::SceneObject>, 4>& SpinUIManager::Pictures(int reel) {
  return reel == 0 ? line1 : reel == 1 ? line2 : line3;
}

void SpinUIManager::OnShow() {
  lb::Ref<SpinUIManager> self(this);
  escEntry_.Reset();
  if (EscapeControl* esc = EscapeControl::Instance().TryGet())
    escEntry_ = esc->PushActionToStack([self] {
      if (SpinUIManager* s = self.TryGet()) s->BackESC();
    });
  StartRoutine(RunLineWhenOpen());
  energyListener_ = EventManager::AddListener(GameEvent::CHANGE_ENERGY, {this, &SpinUIManager::OnEnergyChanged});
  LoadCountDown();
  RefreshSpinTotal();
  if (MusicManager* m = MusicManager::Instance().TryGet()) m->ChangeSound(SoundBG::SLOTMACHINE);
}

void SpinUIManager::OnEnergyChanged() {
  LoadCountDown();
  RefreshSpinTotal();
}

void SpinUIManager::OnHide() {
  // Stops the reels, the reward sequence and the countdown together. None of them can finish its
  // own work after this, so the rest of the method does it for them; the countdown starts again in
  // OnShow.
  StopAllRoutines();
  // The columns go back above the window so that the next opening can drop them in again.
  for (int c = 0; c < 3; ++c)
    if (lb::RectTransform* r = rectLines[c].TryGet()) r->SetAnchoredPosition({kColumnX[c], kColumnHiddenY});
  for (const auto& p : transformSymboysReward)
    if (lb::SceneObject* o = p.TryGet()) {
      // The pulse loops without end, so it has to be killed, and the scale put back from wherever
      // it was.
      lb::Tween::KillTarget(o);
      o->SetLocalScale({1, 1});
    }
  energyListener_.Reset();
  escEntry_.Reset();
  // A spin cut short by leaving the screen: its outcome is already paid for,
  // so it is credited now rather than lost.
  if (isRunSpin) {
    isRunSpin = false;
    for (LineProperty* line : Lines()) line->isRunLine = false;
    if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->Stop();
    // Does nothing for a booster or item, as those symbols have no case in Reward; the block below
    // handles them.
    Reward(spinStaticItem.spinName, spinStaticItem.reward);
    // A box that had not opened yet is granted as it would have been.
    if (!boxGranted_) {
      if (spinStaticItem.spinName == SpinName::BOSSTER) PopupOpenBox::RandomBooster();
      if (spinStaticItem.spinName == SpinName::ITEM)
        if (SpinManager* m = Manager()) m->links.RandomItem();
    }
  }
  // StartSpin was stopped before it could reach its own clean-up, so the same state is restored
  // here.
  isScheduleSpinMultiTime = false;
  isPressSpinButton = false;
  SetSpinLook(false);
  SetButtonsInteractable(true);
  if (MusicManager* m = MusicManager::Instance().TryGet()) {
    m->ChangeVolume(1);
    m->ChangeSound(SoundBG::MAIN);
  }
}

void SpinUIManager::OnUpdate() {
  if (!isRunSpin && isPressSpinButton && !isScheduleSpinMultiTime &&
      lb::Time::TimeSinceStart() - timePointerDow >= kHoldForAuto) {
    // The press is used up, so letting go of the button after a long hold is ignored by
    // EventPointerUp and auto mode carries on until the next press and release.
    isPressSpinButton = false;
    isScheduleSpinMultiTime = true;
    StartRoutine(StartSpin());
    RefreshToast();
  }
}

lb::Routine SpinUIManager::RunLineWhenOpen() {
  for (int c = 0; c < 3; ++c) {
    co_await lb::WaitSeconds(0.3f);
    StartRoutine(RunRectLine(c));
  }
}

// Drops a column to kColumnDropY, pauses briefly, then moves it to kColumnRestY at a lower speed.
lb::Routine SpinUIManager::RunRectLine(int column) {
  lb::RectTransform* r = rectLines[column].TryGet();
  if (!r) co_return;
  // Moves one step and reports arrival. The clamp lands exactly on the target, which is what makes
  // the equality test reliable: from 100 to 40 in steps of 25 gives 75, 50, 40.
  auto toward = [&](float y, float speed) -> bool {
    lb::Vec2 p = r->AnchoredPosition();
    float step = speed * lb::Time::DeltaTime();
    p.y = p.y > y ? std::max(y, p.y - step) : std::min(y, p.y + step);
    r->SetAnchoredPosition({kColumnX[column], p.y});
    return p.y == y;
  };
  while (!toward(kColumnDropY, 1400 * kScale)) co_await lb::WaitSeconds(0);
  co_await lb::WaitSeconds(0.02f);
  while (!toward(kColumnRestY, 1000 * kScale)) co_await lb::WaitSeconds(0);
}

void SpinUIManager::EventPointerDown() {
  timePointerDow = lb::Time::TimeSinceStart();
  isPressSpinButton = true;
  if (lb::Image* b = btnSpin.TryGet()) b->color = lb::Color{0.8f, 0.8f, 0.8f, 1};
}

void SpinUIManager::EventPointerUp() {
  // The press may already have been turned into auto mode by OnUpdate.
  if (!isPressSpinButton) return;
  isPressSpinButton = false;
  // In auto mode a release ends the series and hurries the current spin. Otherwise it starts a
  // spin when idle, or hurries the one that runs.
  if (isScheduleSpinMultiTime) {
    ForceStop();
    isScheduleSpinMultiTime = false;
    RefreshToast();
  } else if (!isRunSpin) {
    StartRoutine(StartSpin());
  } else {
    ForceStop();
  }
}

void SpinUIManager::ForceStop() {
  // Only sets a flag; each reel acts on it in RunLine the next time its first picture wraps, so
  // the stop is not immediate.
  for (LineProperty* line : Lines()) line->isForceStop = true;
}

void SpinUIManager::EventForceStop() {
  Click();
  ForceStop();
}

void SpinUIManager::Back() {
  if (isScheduleSpinMultiTime || isRunSpin) return;
  Click();
  escEntry_.Reset();
  if (GameManager* gm = GameManager::Instance().TryGet()) gm->ChangeState(GameState::PLAYING, EffectPopup::NULL_);
}

void SpinUIManager::BackESC() {
  // A running spin is refused: its entry goes back on the stack, so the key
  // works again once the reels have paid.
  if (isScheduleSpinMultiTime || isRunSpin) {
    lb::Ref<SpinUIManager> self(this);
    if (EscapeControl* esc = EscapeControl::Instance().TryGet())
      escEntry_ = esc->PushActionToStack([self] {
        if (SpinUIManager* s = self.TryGet()) s->BackESC();
      });
    return;
  }
  if (GameManager* gm = GameManager::Instance().TryGet()) gm->ChangeState(GameState::PLAYING, EffectPopup::NULL_);
}

void SpinUIManager::ShowSpinPopup(SpinPopupType type) {
  // Popups stay closed in auto mode, where the next spin would start behind them.
  if (isScheduleSpinMultiTime) return;
  Click();
  if (PopupSpin* host = popupSpin.TryGet()) host->Show(type);
}
void SpinUIManager::EventOpenShop() { ShowSpinPopup(SpinPopupType::SHOP); }
void SpinUIManager::EventOpenWinrate() { ShowSpinPopup(SpinPopupType::WINRATE); }
void SpinUIManager::OpenBags() { ShowSpinPopup(SpinPopupType::BAGS); }

void SpinUIManager::SetButtonsInteractable(bool on) {
  for (const lb::Ref<lb::Button>* b : {&btnBack, &btnBags, &btnRewardRuler, &btnOpenShop})
    if (lb::Button* button = b->TryGet()) button->interactable = on;
}

void SpinUIManager::SetSpinLook(bool running) {
  if (lb::Image* b = btnSpin.TryGet()) b->sprite = running ? spriteButtonRed : spriteButtonGreen;
  if (lb::Text* t = btnSpinLabel.TryGet()) t->SetText(running ? "STOP" : "SPIN");
}

void SpinUIManager::RefreshToast() {
  lb::Text* t = txtToast.TryGet();
  if (!t) return;
  bool held = EnergyHeld() > BigNumber(0);
  t->Owner().SetActive(held);
  t->SetText(held && isScheduleSpinMultiTime ? toastActive : toastDeActive);
}

// Pools the three strips and deals the pictures out again without replacement, so the same
// pictures remain and only their places change. The outcome is unaffected, since it is held by the
// reels' own SpinItem.
void SpinUIManager::MixArray() {
  std::vector<std::string> all, mixed;
  for (const auto& strip : textureLines) all.insert(all.end(), strip.begin(), strip.end());
  while (!all.empty()) {
    int pick = lb::Random::Range(0, static_cast<int>(all.size()));
    mixed.push_back(std::move(all[pick]));
    all.erase(all.begin() + pick);
  }
  size_t at = 0;
  for (auto& strip : textureLines)
    for (std::string& picture : strip) picture = at < mixed.size() ? mixed[at++] : std::string();
}

lb::Routine SpinUIManager::StartSpin() {
  if (lb::Image* b = btnSpin.TryGet()) b->color = lb::Color::White();
  // Without energy the player is sent to the shop, and auto mode ends so that it cannot start
  // again by itself.
  if (!(EnergyHeld() > BigNumber(0))) {
    isScheduleSpinMultiTime = false;
    if (PopupSpin* host = popupSpin.TryGet()) host->Show(SpinPopupType::SHOP);
    co_return;
  }
  SetSpinLook(true);
  SetButtonsInteractable(false);
  // One pass per spin. It repeats only in auto mode and while energy lasts.
  while (EnergyHeld() > BigNumber(0)) {
    if (MusicManager* m = MusicManager::Instance().TryGet()) m->ChangeVolume(0.3f);
    if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayLoopInfinity(Sound::SPIN_LOOP);
    // The old pulses must stop before BeginSpin, which clears the list that is needed to find
    // them.
    for (const auto& p : transformSymboysReward)
      if (lb::SceneObject* o = p.TryGet()) {
        lb::Tween::KillTarget(o);
        o->SetLocalScale({1, 1});
      }
    if (!BeginSpin()) break;
    boxGranted_ = false;
    // Set before SpinAction starts, because the wait below ends as soon as it reads false.
    isRunSpin = true;
    ++spiningTime;
    if (spiningTime % 3 == 0) MixArray();
    StartRoutine(SpinAction());
    while (isRunSpin) co_await lb::WaitSeconds(0);
    if (!isScheduleSpinMultiTime) break;
  }
  if (MusicManager* m = MusicManager::Instance().TryGet()) m->ChangeVolume(1);
  isScheduleSpinMultiTime = false;
  SetSpinLook(false);
  SetButtonsInteractable(true);
  RefreshToast();
}

lb::Routine SpinUIManager::SpinAction() {
  // BeginSpin kept the winning pictures of this spin; the last spin's were
  // reset when it started.
  StartRoutine(RunLine(0));
  // The reels start 0.2 seconds apart, from left to right.
  co_await lb::WaitSeconds(0.2f);
  StartRoutine(RunLine(1));
  co_await lb::WaitSeconds(0.2f);
  StartRoutine(RunLine(2));
}

// Moves one reel's four pictures downward and lets them wrap back to the top. Wraps of picture 0
// are counted in road and serve as the clock: they end the speed-up, start the braking and put the
// outcome on picture 2. Once the speed is no longer negative, LastRotate aligns the pictures.
lb::Routine SpinUIManager::RunLine(int reel) {
  LineProperty& line = *Lines()[reel];
  auto& pictures = Pictures(reel);
  auto& images = Images(reel);
  auto& strip = textureLines[reel];
  // A reference, so the position in the strip carries over to the next spin.
  int& cursor = lineTextureIndex[reel];
  auto rect = [&](int i) -> lb::RectTransform* {
    lb::SceneObject* o = pictures[i].TryGet();
    return o ? o->GetComponent<lb::RectTransform>() : nullptr;
  };
  auto show = [&](int i, const std::string& sprite) {
    if (lb::Image* img = images[i].TryGet()) img->sprite = sprite;
  };
  while (line.isRunLine) {
    if (line.isSpeedup) line.speedLine = line.speedLine + line.acceleration;
    if (line.isSpeedDown) {
      line.speedLine = line.speedLine - line.acceleration;
      bool stopped = reel == 0 ? line.speedLine.y > 0 : line.speedLine.y >= 0;
      if (stopped) {
        line.isRunLine = false;
        StartRoutine(LastRotate(reel));
        // Only the third reel ends the sound and starts the reward, so ShowReward runs once per
        // spin.
        if (reel == 2) {
          if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->Stop();
          StartRoutine(ShowReward());
        }
        co_return;
      }
    }
    lb::Vec2 delta = line.speedLine * (lb::Time::FixedDeltaTime() * kScale);
    // Each tick makes five small moves and tests for a wrap before each, so a fast picture is
    // caught closer to the lower edge than with one large move.
    for (int sub = 0; sub < 5; ++sub)
      for (int i = 0; i < 4; ++i) {
        lb::RectTransform* r = rect(i);
        if (!r) continue;
        lb::Vec2 p = r->AnchoredPosition();
        bool wraps = reel == 0 ? p.y < bootPos.y : p.y <= bootPos.y;
        if (wraps) {
          // The cursor advances on each wrap, but the strip's picture is shown only during a
          // forced stop. Picture 2 is left out because it carries the outcome.
          cursor = (cursor + 1) % kStrip;
          if (i != 2 && line.isForceStop) show(i, strip[cursor]);
          if (i == 2 && line.road == 7) show(2, line.SpinItem.icon);
          if (i == 0) {
            // Holds the count before this wrap. Counted from 0, the second wrap ends the speed-up
            // and the seventh starts the braking.
            int was = line.road++;
            if (was == 6 && !line.isSpeedDown) {
              show(2, line.SpinItem.icon);
              line.isSpeedDown = true;
              line.SetAccelerationToStop();
            } else {
              if (was == 1) line.isSpeedup = false;
              // A forced stop brakes at this wrap instead of waiting for the seventh. isSpeedDown
              // keeps the braking from being set up twice.
              if (line.isForceStop && !line.isSpeedDown) {
                show(2, line.SpinItem.icon);
                line.isSpeedDown = true;
                line.SetAccelerationToStop();
              }
            }
          }
          // Adds the distance rather than setting a fixed height, so any overshoot is kept and the
          // spacing between pictures stays even.
          p = p + jumpDistance;
        }
        r->SetAnchoredPosition(p + delta);
      }
    co_await lb::WaitSeconds(0.01f);
  }
}

lb::Routine SpinUIManager::LastRotate(int reel) {
  auto& pictures = Pictures(reel);
  auto rect = [&](int i) -> lb::RectTransform* {
    lb::SceneObject* o = pictures[i].TryGet();
    return o ? o->GetComponent<lb::RectTransform>() : nullptr;
  };
  if (!rect(1)) co_return;
  const float step = 4 * kScale;
  // Waits for picture 1 only. The others move along by the same step, and the loop after this one
  // puts any that still lag in place.
  while (rect(1) && rect(1)->AnchoredPosition().y != kPictureY[1]) {
    for (int i = 0; i < 4; ++i)
      if (lb::RectTransform* r = rect(i)) {
        float y = r->AnchoredPosition().y, goal = kPictureY[i];
        y = y > goal ? std::max(goal, y - step) : std::min(goal, y + step);
        r->SetAnchoredPosition({0, y});
      }
    co_await lb::WaitSeconds(0.01f);
  }
  for (int i = 0; i < 4; ++i)
    if (lb::RectTransform* r = rect(i)) r->SetAnchoredPosition({0, kPictureY[i]});
}

// Both parameters are references, so the caller has to co_await this directly: a temporary string
// passed as icon lives only until that expression ends.
lb::Routine SpinUIManager::Flight(const lb::Ref<lb::RectTransform>& target, const std::string& icon) {
  lb::Image* fly = rawFlight.TryGet();
  if (!fly) co_return;
  lb::RectTransform& r = lb::RectOf(*fly);
  lb::Vec2 start = r.AnchoredPosition();
  fly->sprite = icon;
  fly->color = lb::Color::White();
  fly->Owner().SetActive(true);
  fly->Owner().SetLocalScale({0, 0});
  lb::Tween::Scale(&fly->Owner(), 1.0f, 1 / 3.0f);
  co_await lb::WaitSeconds(1 / 3.0f + 0.3f);
  if (lb::RectTransform* t = target.TryGet()) {
    // Takes the target's position relative to the flying picture's parent, since the anchored
    // position is set within that parent.
    lb::Vec2 to = t->Owner().Position() - fly->Owner().Parent()->Position();
    lb::UiTween::AnchorPos(&r, to, 1 / 3.0f);
  }
  lb::Tween::Scale(&fly->Owner(), 0.1f, 1 / 3.0f);
  co_await lb::WaitSeconds(1 / 3.0f);
  lb::UiTween::Fade(fly, 0, 0.3f);
  co_await lb::WaitSeconds(0.5f);
  fly->Owner().SetActive(false);
  // Puts the picture back where it began; the next flight reads its start from here.
  r.SetAnchoredPosition(start);
}

lb::Routine SpinUIManager::ShowReward() {
  // In auto mode the button keeps its stop look between spins.
  if (!isScheduleSpinMultiTime) SetSpinLook(false);
  RefreshToast();
  SpinName name = spinStaticItem.spinName;
  // Nothing to credit, so after a short pause the flag is cleared and StartSpin goes on.
  if (name == SpinName::NONE) {
    co_await lb::WaitSeconds(0.5f);
    isRunSpin = false;
    co_return;
  }
  for (const auto& p : transformSymboysReward)
    if (lb::SceneObject* o = p.TryGet()) {
      // The winning pictures pulse until the next spin starts.
      lb::Tween::Scale(o, 1.15f, 0.3f).SetEase(lb::Ease::InOutSine).SetLoops(-1, lb::LoopType::Yoyo);
    }
  co_await lb::WaitSeconds(0.1f);
  if (IsGoldSymbol(name)) {
    if (RewardSpinUI* ui = rewardSpinUI.TryGet()) ui->Show(spinStaticItem.reward);
    co_await lb::WaitSeconds(name == SpinName::SMALL_GOLD ? 0.8f : name == SpinName::NORMAL_GOLD ? 0.9f : 1.0f);
  } else if (name == SpinName::BOSSTER || name == SpinName::ITEM) {
    PopupOpenBox* box = nullptr;
    if (PopupSpin* host = popupSpin.TryGet()) box = host->ShowPopup<PopupOpenBox>(SpinPopupType::BOXOPEN);
    if (box) {
      lb::Ref<PopupOpenBox> ref(box);
      // From here the popup grants the box. The flag tells OnHide not to grant it a second time if
      // the screen closes while the popup is open.
      boxGranted_ = true;
      box->Init(name == SpinName::BOSSTER ? BoxType::BOOSTER : BoxType::ITEM);
      while (ref && ref->isEnable) co_await lb::WaitSeconds(0);
    }
  } else if (name == SpinName::SMALL_ENERGY || name == SpinName::NORMAL_ENERGY) {
    co_await Flight(rectEnergyTarget, UiSprites::IconEnergy);
  } else if (name == SpinName::SMALL_CRYSTAL || name == SpinName::NORMAL_CRYSTAL) {
    co_await Flight(rectCrystalTarget, UiSprites::IconCrystal);
  } else {
    co_await Flight(rectGemTarget, UiSprites::IconGem);
  }
  // Cleared before the credit, so OnHide, which pays while this flag is set, cannot pay the same
  // win again. There is no wait in between, so StartSpin resumes only after the credit.
  isRunSpin = false;
  Reward(name, spinStaticItem.reward);
}

void SpinUIManager::RefreshSpinTotal() {
  if (!Owner().ActiveInHierarchy()) return;
  int held = EnergyHeld().ToInt();
  // Without a data asset the maximum is 0; the floor of 1 keeps the division below valid.
  int most = std::max(1, Data().SpinStoreMax);
  if (lb::Text* t = textProgress.TryGet()) {
    // The label reads like "12/30", and atoi stops at the slash, which gives the energy shown
    // before. The text pops only when the amount has grown.
    int shown = std::atoi(t->text.c_str());
    if (shown < held) {
      lb::Tween::KillTarget(&t->Owner(), true);
      lb::Tween::Scale(&t->Owner(), 1.3f, 0.3f).OnComplete([ref = lb::Ref<lb::Text>(t)] {
        if (lb::Text* x = ref.TryGet()) lb::Tween::Scale(&x->Owner(), 1.0f, 0.3f);
      });
    }
    t->SetText(std::to_string(held) + "/" + std::to_string(most));
  }
  if (lb::Image* bar = imageProgress.TryGet()) {
    float next = static_cast<float>(held) / static_cast<float>(most);
    // Energy can exceed the maximum; a full bar that stays full needs no animation.
    if (!(next >= 1 && bar->fillAmount >= 1)) {
      lb::Tween::KillTarget(bar);
      // The time is half the change in fill, so going from 0.2 to 0.8 takes 0.3 seconds and the
      // speed is constant.
      lb::UiTween::FillAmount(bar, std::min(next, 1.0f), std::abs(std::min(next, 1.0f) - bar->fillAmount) / 2);
    }
  }
  RefreshToast();
}

void SpinUIManager::LoadCountDown() {
  ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
  int s = energy.GetSecondRecover();
  int pending = energy.recoverSpin.time;
  // A countdown already running ends at its next tick.
  ++countdownRun_;
  // The wait has already run out, for instance while the screen was closed, so the pending energy
  // is granted at once. The amount was read above, before SetRecovery is called.
  if (s <= 0) {
    if (lb::SceneObject* box = boxTimeCountdown.TryGet()) box->SetActive(false);
    if (pending > 0) {
      energy.SetRecovery();
      energy.AddEneryFromFree(pending);
    }
    return;
  }
  if (lb::SceneObject* box = boxTimeCountdown.TryGet()) box->SetActive(true);
  if (lb::Text* t = tmeshCountdownFreeSpin.TryGet())
    t->SetText(std::to_string(pending) + " spins in " + StaticVariable::ConverSecondToHour(s));
  StartRoutine(ShowTimeComtdown(s));
}

lb::Routine SpinUIManager::ShowTimeComtdown(int countdown) {
  ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
  // Remembers which run this is. LoadCountDown raises the number on each energy change, so an
  // older countdown sees the difference and ends, and only the newest one grants energy.
  const int run = countdownRun_;
  while (true) {
    co_await lb::WaitSeconds(1);
    if (run != countdownRun_) co_return;
    --countdown;
    // Saves the record every ten seconds, at 30, 20, 10 and so on, rather than at each tick.
    if (countdown % 10 == 0) ShopRecords::SaveDataUserShopSpin();
    // Zero is still shown for one second: started with 2, the ticks give 1, 0 and then -1, which
    // grants the energy.
    if (countdown < 0) {
      int pending = energy.recoverSpin.time;
      energy.SetRecovery();
      energy.AddEneryFromFree(pending);
      if (lb::SceneObject* box = boxTimeCountdown.TryGet()) box->SetActive(false);
      LoadCountDown();
      co_return;
    }
    if (lb::Text* t = tmeshCountdownFreeSpin.TryGet())
      t->SetText(std::to_string(energy.recoverSpin.time) + " spins in " + StaticVariable::ConverSecondToHour(countdown));
  }
}
