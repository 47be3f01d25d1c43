/*
 * Counts review requests and launches, and posts each answer to the ServiceQueue rather than
 * calling done directly.
 */
#include "engine/platform/review.h"

#include "engine/platform/deferred.h"

namespace lb {

void Review::RequestReviewFlow(std::function<void(const ReviewRequest&)> done) {
  ++requests_;
  // A failed request carries id 0 and uses up no number, and LaunchReviewFlow does not count it.
  ReviewRequest r{succeed_, succeed_ ? nextId_++ : 0};
  engine_.Service<ServiceQueue>().Post([r, done = std::move(done)] { if (done) done(r); }, "review callback");
}

void Review::LaunchReviewFlow(const ReviewRequest& request, std::function<void()> done) {
  if (request.succeeded && request.id > 0) ++launches_;
  engine_.Service<ServiceQueue>().Post([done = std::move(done)] { if (done) done(); }, "review callback");
}

}  // namespace lb
