/*
 * Holds posted calls with their frame number and runs them from an early input-phase hook once the
 * frame count has moved on.
 */
#include "engine/platform/deferred.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace lb {

ServiceQueue::ServiceQueue(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Input, [this] { Run(); }, -1000);
}

ServiceQueue::~ServiceQueue() { engine_.RemoveHook(hook_); }

void ServiceQueue::Post(std::function<void()> call, const char* what) {
  calls_.push_back(Call{Time::FrameCount(), what, std::move(call)});
}

void ServiceQueue::Run() {
  int64_t now = Time::FrameCount();
  // Calls posted while running wait for the next frame.
  std::vector<Call> due;
  // Splitting the list first lets a running call Post() into calls_ without disturbing the loop
  // over due. A call posted in frame 7 fails 7 < 7 and runs in frame 8.
  std::vector<Call> later;
  for (Call& c : calls_) (c.frame < now ? due : later).push_back(std::move(c));
  calls_ = std::move(later);
  for (Call& c : due) Guarded(c.what, "platform", c.fn);
}

}  // namespace lb
