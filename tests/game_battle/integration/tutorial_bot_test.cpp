// A new player who does what the tutorial's hand shows: from a fresh game
// through every head to the last, a prestige included. Between the steps
// it plays like the pacing bot (taps, the cheapest level each second) and,
// to cover the hours the heads are spread over within a test's time, it
// finishes each wave once all of it is on screen.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/asset_lookup.h"
#include "engine/core/sanitizers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/goals/tutorial/tutorial_new.h"
#include "game/goals/tutorial/tutorial_records.h"
#include "game/heroes/artifacts/artifact_cinematic.h"
#include "game/store/chest/open_chest_popup.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {


constexpr int kLastHead = 13;
// Under the sanitizers a game second costs some twenty times as much: the
// first heads there (some five minutes of play, every kind of step but the
// prestige's), the whole run in the optimised build.
#if LB_ADDRESS_SANITIZER
constexpr int kHeadsPlayed = 8;
#else
constexpr int kHeadsPlayed = kLastHead + 1;
#endif
// No head, index or status moves for this long: the tutorial is stuck.
constexpr int kStallSeconds = 20 * 60;
constexpr int kMaxSeconds = 4 * 60 * 60;
// A pointed target that cannot be pressed for this long is a fault.
constexpr int kUnpressableFrames = 10 * kFramesPerSecond;
constexpr int kBackRefusedSeconds = 20;

int Pref(const char* key) { return static_cast<int>(GamePrefs::Store().GetInt(key, 0)); }

struct Progress {
  int head = 0, index = 0, follow = 0, quest = 0;
  static Progress Read() {
    return {Pref("tutIndex"), Pref("followIndex"), Pref("currentFollowStatus"), Pref("currentMilestoneStatus")};
  }
  bool operator==(const Progress&) const = default;
  std::string Text() const {
    return "head " + std::to_string(head) + ", index " + std::to_string(index) + " (sequence " +
           (follow ? "done" : "open") + ", quest " + (quest ? "done" : "open") + ")";
  }
};

std::string Clock(int seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

class TutorialPlayer {
 public:
  explicit TutorialPlayer(Session& s) : s_(s) {}

  // The object the hand points at: the runner gives it a canvas of its own
  // above the mask.
  lb::SceneObject* Pointed() const {
    TutorialNew* runner = TutorialNew::Instance().TryGet();
    if (!runner || !runner->isFollowing) return nullptr;
    const int raised = runner->OverlaySortingOrder() + TutorialNew::kTargetSortingAbove;
    for (lb::Canvas* c : s_.driver->Scenes().FindComponents<lb::Canvas>())
      if (c->overrideSorting && c->sortingOrder == raised && c->Owner().ActiveInHierarchy()) return &c->Owner();
    return nullptr;
  }

  bool SequenceOnScreen() const {
    TutorialNew* runner = TutorialNew::Instance().TryGet();
    return (runner && runner->isFollowing) || !EscapeControl::Enabled();
  }

  // One frame of play. False with `failure` set when the player is stuck.
  bool Frame() {
    ++frame_;
    if (lb::SceneObject* target = Pointed()) {
      // Give the overlay its fade-in, as a player's eye would.
      if (target != lastTarget_) lastTarget_ = target, seen_ = frame_;
      if (frame_ - seen_ >= 15 && frame_ % 6 == 0) {
        try {
          s_.driver->Press(*target);
          ++presses;
          return true;  // the press took two frames
        } catch (const lb::DriverError& e) {
          lastError_ = e.what();
          if (frame_ - seen_ > kUnpressableFrames) {
            failure = "the hand points at something that cannot be pressed: " + lastError_;
            return false;
          }
        }
      }
    } else {
      lastTarget_ = nullptr;
    }
    if (!Ready()) {
      s_.driver->Step();
      return true;
    }
    if (frame_ % 20 == 0 && !Pointed())
      if (Enemy* e = s_.NearestEnemy(); e && (!SequenceOnScreen() || OnTheField(s_.ScreenOf(*e)))) {
        s_.TapAt(*e);
        return true;
      }
    s_.driver->Step();
    if (frame_ % kFramesPerSecond == 30) Second();
    return true;
  }

  int presses = 0;
  std::string failure;
  // What the player saw when it stopped getting anywhere.
  std::string Seen() const {
    TutorialNew* runner = TutorialNew::Instance().TryGet();
    std::string out = runner && runner->isFollowing ? "the hand is up" : "no hand";
    if (lb::SceneObject* target = Pointed()) out += ", pointing at " + target->Name();
    if (!lastError_.empty()) out += "; last press refused: " + lastError_;
    return out;
  }

 private:
  // While a sequence is up the player taps the field only where nothing of
  // the screens is in the way: a tap through the mask's opening between two
  // steps would land on whatever the last step opened.
  static bool OnTheField(lb::Vec2 screen) {
    auto* ui = lb::Engine::Current().TryService<lb::UiSystem>();
    return ui && !ui->RaycastGraphic(screen);
  }

  bool Ready() const {
    return StaticVariable::isSceneAvailble() && LevelManager::Instance() && HeroManager::Instance() &&
           WeaponManager::Instance() && CoinSystem::Instance() && EnemyManager::Instance() && GameManager::Instance();
  }

  void Second() {
    // A chest opening holds the back key until it is tapped away; the
    // player taps it, first to open, then to close.
    std::vector<lb::SceneObject*> taps;
    for (OpenChestPopupNew* chest : s_.driver->Scenes().FindComponents<OpenChestPopupNew>())
      if (lb::SceneObject* tap = chest->buttonTapchest.TryGet()) taps.push_back(tap);
    // So does the new artifact's showing, until its button is pressed.
    for (ArtifactEffectCanvasControl* shown : s_.driver->Scenes().FindComponents<ArtifactEffectCanvasControl>())
      if (lb::Button* done = shown->_doneBtn.TryGet()) taps.push_back(&done->Owner());
    for (lb::SceneObject* tap : taps)
      if (tap->ActiveInHierarchy()) {
        try {
          s_.driver->Press(*tap);
          return;
        } catch (const lb::DriverError& e) {
          lastError_ = e.what();
        }
      }
    if (SequenceOnScreen()) return;
    // What a guided sequence opened is closed again with the back key. A
    // screen may refuse it for a while (a spinning slot machine), not for
    // good.
    if (lb::Ref<EscapeControl> esc = EscapeControl::Instance(); esc && esc->Count() > 0) {
      const int before = esc->Count();
      s_.driver->Back();
      s_.driver->Step();
      if (esc->Count() < before) {
        backRefused_ = 0;
      } else if (++backRefused_ > kBackRefusedSeconds) {
        failure = "the back key closes nothing (" + std::to_string(before) + " entries on its stack)";
        return;
      }
    }
    Buy();
    if (s_.Game().state == GameState::PLAYING && s_.Stage() >= 3 && s_.Enemies().HaveEnemy() && s_.AllOnScreen())
      s_.Enemies().TakeDamageAllEnemyByRatio(1.0f);
  }

  // The quest on the panel steers the spending, as a player chasing it
  // would; otherwise the cheapest level. Nothing is bought before the
  // tutorial has shown it: the first gold waits for the first hire, the
  // dragon's levels for its lesson.
  void Buy() {
    const bool questOpen = Pref("currentMilestoneStatus") == 0;
    const std::string quest = questOpen ? GamePrefs::Store().GetString("starter_milestone_enum", "") : "";
    const int head = Pref("tutIndex");
    CoinSystem& wallet = s_.Wallet();
    WeaponManager& weapon = s_.Weapon();
    if (quest == "COLLECT_GOLD" || s_.Heroes().HeroesOnField().empty()) return;
    const bool weaponShown = head >= 3 && !weapon.IsEvolving();
    const BigNumber weaponCost = Formulas::UpgradeWeaponCostPerLevel(weapon.level);
    Hero* hero = nullptr;
    BigNumber heroCost;
    for (Hero* h : s_.Heroes().HeroesOnField()) {
      const BigNumber cost = Formulas::FormulaCostPerLevelUpHero(h->level);
      if (!hero || cost < heroCost) hero = h, heroCost = cost;
    }
    if (quest == "LEVEL_UP_HERO")
      if (Hero* archer = s_.Heroes().FindHero(HeroName::ARCHER))
        hero = archer, heroCost = Formulas::FormulaCostPerLevelUpHero(archer->level);
    const bool weaponNext =
        weaponShown && (quest == "UPGRADE_DRAGON" || (quest != "LEVEL_UP_HERO" && (!hero || weaponCost < heroCost)));
    if (weaponNext) {
      // The level-up button tells the game after a level bought; the
      // dragon's quests count that.
      if (wallet.gold >= weaponCost && weapon.LevelUp(1, weaponCost)) EventManager::CallEvent(GameEvent::UPGRADE_DRAGON);
      return;
    }
    if (!hero || wallet.gold < heroCost) return;
    const BigNumber before = wallet.gold;
    wallet.DecreaseGold(heroCost, SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP);
    if (!(wallet.gold == before)) hero->UpLevel(1);
  }

  Session& s_;
  long frame_ = 0;
  lb::SceneObject* lastTarget_ = nullptr;
  long seen_ = 0;
  std::string lastError_;
  int backRefused_ = 0;
};

bool Finished(const Progress& p) {
  if (p.head != kLastHead || !p.follow || !p.quest) return false;
  // The runner stays on the last index of an exhausted head.
  const std::string path = std::string(LB_SOURCE_DIR) + "/assets/data/tutorial/tutorial.json";
  static const int lastIndex = [&] {
    const lb::Json json = lb::ReadDataFile(path);
    const TutorialSO so = TutorialSO::Load(lb::DataNode(json, path));
    const TutorialHead& h = so.tutorialHeads[kLastHead];
    return static_cast<int>(std::max(h.followIndexs.size(), h.milestoneRegisters.size())) - 1;
  }();
  return p.index == lastIndex;
}

TEST(TutorialBot, ANewPlayerFollowsTheHandThroughEveryHeadAndAPrestige) {
  Session s(FreshDir("tutorial"), 7, true);
  ASSERT_TRUE(s.ready);
  TutorialPlayer player(s);
  Progress last = Progress::Read();
  int lastHead = -1;
  long framesAtChange = 0;
  long frames = 0;
  int prestigeSeen = StaticVariable::prestigeCount();
  bool following = false;
  int sequences = 0;
  while (true) {
    const long before = static_cast<long>(lb::Time::FrameCount());
    ASSERT_TRUE(player.Frame()) << player.failure << " at " << last.Text();
    ASSERT_TRUE(player.failure.empty()) << player.failure << " after " << last.Text();
    frames += static_cast<long>(lb::Time::FrameCount()) - before;
    const int seconds = static_cast<int>(frames / kFramesPerSecond);
    const Progress now = Progress::Read();
    if (now.head != lastHead) {
      std::printf("[tutorial] head %2d opens at stage %3d, %s of play (prestiges %d)\n", now.head,
                  LevelManager::Instance() ? LevelManager::Instance()->stageCurrent : -1, Clock(seconds).c_str(),
                  StaticVariable::prestigeCount());
      lastHead = now.head;
    }
    if (!(now == last)) {
      last = now;
      framesAtChange = frames;
    }
    // Every sequence gives the back key back as it ends, whatever it opened.
    const TutorialNew* runner = TutorialNew::Instance().TryGet();
    const bool followingNow = runner && runner->isFollowing;
    if (following && !followingNow) {
      ++sequences;
      ASSERT_FALSE(EscapeControl::HeldBySequence()) << "the back key stays held after a sequence of " << now.Text();
    }
    following = followingNow;
    if (StaticVariable::prestigeCount() != prestigeSeen) {
      std::printf("[tutorial] prestige %d done, %s of play\n", StaticVariable::prestigeCount(), Clock(seconds).c_str());
      prestigeSeen = StaticVariable::prestigeCount();
    }
    if (kHeadsPlayed <= kLastHead && now.head == kHeadsPlayed) {
      std::printf("[tutorial] head %d reached under the sanitizers, %s of play\n", now.head, Clock(seconds).c_str());
      break;
    }
    if (Finished(now)) {
      std::printf("[tutorial] the last head is done at stage %d, %s of play, %d presses, %d sequences\n", s.Stage(),
                  Clock(seconds).c_str(), player.presses, sequences);
      break;
    }
    ASSERT_LT(frames - framesAtChange, static_cast<long>(kStallSeconds) * kFramesPerSecond)
        << "the tutorial stalls at " << last.Text() << " on stage " << s.Stage() << " (quest "
        << GamePrefs::Store().GetString("starter_milestone_enum", "") << " "
        << Pref("starter_milestone_target") << "); " << player.Seen();
    ASSERT_LT(seconds, kMaxSeconds);
  }
  if (kHeadsPlayed > kLastHead) EXPECT_EQ(StaticVariable::prestigeCount(), 1);
  EXPECT_GT(sequences, 0);
  for (const std::string& line : s.driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace battle_it
