#pragma once
// Results of the platform services arrive on the main thread on a later
// frame, as the real services' callbacks do: a call posted during frame n
// runs at the start of frame n+1 (before input), inside a guard.
#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace lb {

class ServiceQueue : public EngineService {
 public:
  explicit ServiceQueue(Engine& engine);
  ~ServiceQueue() override;

  void Post(std::function<void()> call, const char* what = "service callback");
  size_t Pending() const { return calls_.size(); }

 private:
  struct Call {
    int64_t frame;
    const char* what;
    std::function<void()> fn;
  };
  void Run();

  Engine& engine_;
  Engine::HookId hook_;
  std::vector<Call> calls_;
};

}  // namespace lb
