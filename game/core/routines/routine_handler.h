#pragma once
// The runner for timed code that must outlive its caller's scene object
// (static classes, objects about to be hidden): the engine's global routine
// runner, which survives scene loads. A routine started here also outlives
// the scene that started it, so it must hold scene objects through Refs.
#include <functional>
#include <vector>

#include "engine/routine/routine.h"

class RoutineHandler {
 public:
  static lb::RoutineHandle StartStaticRoutine(lb::Routine routine);
  // Stopping a routine that already ended, or an empty handle, does nothing.
  static void StopStaticRoutine(const lb::RoutineHandle& routine);
};

class RoutineUtils {
 public:
  using Action = std::function<void()>;

  // Runs the action after `delay` seconds on the runner; with 0 on the next
  // frame, never during the call.
  static lb::RoutineHandle PlayRoutine(Action action, float delay);
  // Waits the shared wait of `delay`, then calls the action (if any).
  static lb::Routine DelaySeconds(Action action, float delay);

  // Waits timeDelay, then calls each action in turn, waiting timeBetween
  // after each one (the last included).
  static lb::RoutineHandle PlayManyRoutine(float timeDelay, float timeBetween, std::vector<Action> actions);
  static lb::Routine DelayManySeconds(float timeDelay, float timeBetween, std::vector<Action> actions);

  // Waits `delay`, then until `req` holds (tested once a frame), then calls
  // the action.
  static lb::RoutineHandle PlayRoutineRequire(Action action, float delay, std::function<bool()> req);
  static lb::Routine DelaySecondsAndRequire(Action action, float delay, std::function<bool()> req);

  // Calls the action, then waits one frame.
  static lb::Routine Do(Action action);
};
