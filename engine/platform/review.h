#pragma once
// Stand-in for the platform's in-app review flow: a request, then a launch
// with the request's result; each answers on a later frame. No review
// sheet exists here; the calls are counted, and a test can make requests
// fail.
#include <functional>

#include "engine/core/engine.h"

namespace lb {

struct ReviewRequest {
  bool succeeded = false;
  int id = 0;
};

class Review : public EngineService {
 public:
  explicit Review(Engine& engine) : engine_(engine) {}

  void RequestReviewFlow(std::function<void(const ReviewRequest&)> done);
  // Ends at once (on the next frame) for a request that did not succeed.
  void LaunchReviewFlow(const ReviewRequest& request, std::function<void()> done);

  void SetRequestsSucceed(bool succeed) { succeed_ = succeed; }
  int Requests() const { return requests_; }
  int Launches() const { return launches_; }

 private:
  Engine& engine_;
  bool succeed_ = true;
  int requests_ = 0;
  int launches_ = 0;
  int nextId_ = 1;
};

}  // namespace lb
