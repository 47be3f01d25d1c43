/*
 * Gives the game shared session flags, shortcuts to the preferences store, time formatting, a
 * chance roll and the store review routine. The flags live in the current GameSession, and the
 * accessors return references, so callers write through them directly. Preference reads and writes
 * go through GamePrefs::Store(), which opens the store on first use.
 */
#include "game/core/prefs/static_variable.h"

#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/review.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/session/game_session.h"

bool& StaticVariable::isSceneAvailble() { return GameSession::Current().flags.isSceneAvailble; }
bool& StaticVariable::isBoxSelected() { return GameSession::Current().flags.isBoxSelected; }
bool& StaticVariable::isAgeDone() { return GameSession::Current().flags.isAgeDone; }
int& StaticVariable::startStage() { return GameSession::Current().flags.startStage; }
int& StaticVariable::prestigeCount() { return GameSession::Current().flags.prestigeCount; }
UpgradeMode& StaticVariable::UpgradeTime() { return GameSession::Current().flags.UpgradeTime; }

bool StaticVariable::HasPlayerPref(const std::string& k) { return GamePrefs::Store().Has(k); }

// A missing key reads as 0, the same as a stored 0; HasPlayerPref tells them apart.
int StaticVariable::GetPlayerPref(const std::string& k) { return static_cast<int>(GamePrefs::Store().GetInt(k, 0)); }

void StaticVariable::SavePlayerPref(const std::string& k, int v) {
  lb::Preferences& store = GamePrefs::Store();
  store.SetInt(k, v);
  store.Flush();
}

void StaticVariable::SavePlayerPref(const std::string& k, const std::string& v) {
  lb::Preferences& store = GamePrefs::Store();
  store.SetString(k, v);
  store.Flush();
}

std::string StaticVariable::GetPlayerPrefString(const std::string& k) { return GamePrefs::Store().GetString(k, ""); }

// The removal is not flushed here, unlike the two saves above.
void StaticVariable::DeletePlayerPref(const std::string& v) { GamePrefs::Store().DeleteKey(v); }

std::string StaticVariable::ConverSecondToMinutes(int sec) {
  int minutes = sec / 60;
  int seconds = sec % 60;
  // Below 600 seconds the minutes have one digit and need the zero: 75 gives "01:15", 600 gives
  // "10:00".
  std::string m = (sec < 600 ? "0" : "") + std::to_string(minutes);
  std::string s = (seconds > 9 ? "" : "0") + std::to_string(seconds);
  return m + ":" + s;
}

std::string StaticVariable::ConverSecondToHour(int sec) {
  int hours = sec / 3600;
  int minutes = sec / 60 - 60 * hours;
  // The remainder within the hour still contains the minutes, so they are taken off. For 3725: 1
  // hour, 62 - 60 = 2 minutes, 125 - 120 = 5 seconds, "01:02:05".
  int seconds = sec % 3600 - 60 * minutes;
  std::string h = (sec < 36000 ? "0" : "") + std::to_string(hours);
  std::string m = (minutes < 10 ? "0" : "") + std::to_string(minutes);
  std::string s = (seconds > 9 ? "" : "0") + std::to_string(seconds);
  return h + ":" + m + ":" + s;
}

std::string StaticVariable::ConverSecondToHour2(int sec) {
  // A span's parts carry no sign in this pattern, so a negative span reads
  // like its positive twin.
  long long span = std::llabs(static_cast<long long>(sec));
  auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  // Hours wrap at 24 and whole days are dropped: 90061 seconds, a day plus 1:01:01, read
  // "01:01:01".
  return two(span / 3600 % 24) + ":" + two(span / 60 % 60) + ":" + two(span % 60);
}

void StaticVariable::SetTarget(TargetField field, lb::SceneObject* target) {
  // Without a live instance the target is silently dropped.
  if (lb::Ref<StaticVariable> sv = Instance(); !sv.IsEmpty()) sv.Get().*field = lb::Ref<lb::SceneObject>(target);
}

// With value 30 and range 100, draws 0 to 29 succeed.
bool StaticVariable::CheckRandom(int value, int range) { return lb::Random::Range(0, range) < value; }

namespace {
// Outlives the routine: the review service may answer after it was stopped.
struct ReviewProgress {
  bool requested = false;
  bool launched = false;
  lb::ReviewRequest request;
};
}  // namespace

lb::Routine StaticVariable::Rating() {
  lb::Review& review = lb::Engine::Current().Service<lb::Review>();
  auto progress = std::make_shared<ReviewProgress>();
  // The wait conditions can use a raw pointer because the routine's own shared_ptr keeps the
  // progress alive while it waits.
  ReviewProgress* p = progress.get();
  review.RequestReviewFlow([progress](const lb::ReviewRequest& r) {
    // The request is stored before the flag is raised, so the routine finds it filled in once its
    // wait ends.
    progress->request = r;
    progress->requested = true;
  });
  co_await lb::WaitUntil([p] { return p->requested; });
  // A failed request ends the routine quietly, with no review shown.
  if (!p->request.succeeded) co_return;
  review.LaunchReviewFlow(p->request, [progress] { progress->launched = true; });
  co_await lb::WaitUntil([p] { return p->launched; });
}
