/*
 * Runs delayed actions as routines on the engine's global runner. The Play functions build the
 * matching Delay routine, start it through StartStaticRoutine and return a handle that
 * StopStaticRoutine accepts. Routine parameters are taken by value because the routine still needs
 * them after its caller has returned.
 */
#include "game/core/routines/routine_handler.h"

#include <utility>

#include "engine/core/engine.h"
#include "game/core/routines/wait_for_second_cache.h"

lb::RoutineHandle RoutineHandler::StartStaticRoutine(lb::Routine routine) {
  return lb::Engine::Current().Routines().StartGlobal(std::move(routine));
}

void RoutineHandler::StopStaticRoutine(const lb::RoutineHandle& routine) {
  if (auto state = routine.State()) lb::Engine::Current().Routines().Stop(state);
}

lb::RoutineHandle RoutineUtils::PlayRoutine(Action action, float delay) {
  return RoutineHandler::StartStaticRoutine(DelaySeconds(std::move(action), delay));
}

lb::Routine RoutineUtils::DelaySeconds(Action action, float delay) {
  co_await WaitForSecondCache::GetWFSCache(delay);
  if (action) action();
}

lb::RoutineHandle RoutineUtils::PlayManyRoutine(float timeDelay, float timeBetween, std::vector<Action> actions) {
  return RoutineHandler::StartStaticRoutine(DelayManySeconds(timeDelay, timeBetween, std::move(actions)));
}

// With a delay of 1, a gap of 0.5 and three actions, they run at about 1, 1.5 and 2 seconds, and
// the routine ends at about 2.5.
lb::Routine RoutineUtils::DelayManySeconds(float timeDelay, float timeBetween, std::vector<Action> actions) {
  co_await WaitForSecondCache::GetWFSCache(timeDelay);
  for (size_t i = 0; i < actions.size(); ++i) {
    // An empty action is skipped, but its gap is still waited.
    if (actions[i]) actions[i]();
    co_await WaitForSecondCache::GetWFSCache(timeBetween);
  }
}

lb::RoutineHandle RoutineUtils::PlayRoutineRequire(Action action, float delay, std::function<bool()> req) {
  return RoutineHandler::StartStaticRoutine(DelaySecondsAndRequire(std::move(action), delay, std::move(req)));
}

lb::Routine RoutineUtils::DelaySecondsAndRequire(Action action, float delay, std::function<bool()> req) {
  co_await WaitForSecondCache::GetWFSCache(delay);
  // The condition is first looked at after the delay, so one that held only during the delay does
  // not count.
  co_await lb::WaitUntil(req);
  if (action) action();
}

lb::Routine RoutineUtils::Do(Action action) {
  if (action) action();
  co_await lb::NextFrame();
}
