#pragma once
// An owned entry on an event bus or on the back-key stack. Adding a listener
// or pushing a back-key action hands one back; the entry stays while the
// token is held, and resetting or destroying the token takes exactly that
// entry off again:
//
//   goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &GoldLabel::Refresh});
//   ...
//   goldListener_.Reset();
//
// A component that keeps its token in a member cannot leave an entry behind
// when it is destroyed without its remove step. The end of a token is safe
// at any time: when the entry is already gone (the back key popped it, the
// bus was cleared) or the bus or stack itself is gone, it does nothing, and
// inside a raise it follows the bus's rule for removals. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>

class [[nodiscard]] Subscription {
 public:
  // What hands tokens out: a bus's listener list or the back-key stack.
  class Host {
   public:
    virtual void Unsubscribe(uint64_t id) = 0;

   protected:
    ~Host() = default;
  };

  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept
      : host_(std::move(other.host_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      host_ = std::move(other.host_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  // Takes the entry off (if it is still there); the token is empty after.
  void Reset() {
    // Emptied first: whatever the removal sets off sees an empty token.
    uint64_t id = std::exchange(id_, 0);
    std::weak_ptr<Host> host = std::exchange(host_, {});
    if (id == 0) return;
    if (std::shared_ptr<Host> h = host.lock()) h->Unsubscribe(id);
  }

  // Holds an entry: handed one by an add and not reset or moved from since.
  // Stays true when the entry went another way (a back press, a cleared bus).
  explicit operator bool() const { return id_ != 0; }

 private:
  friend class SubscriptionAnchor;
  Subscription(std::weak_ptr<Host> host, uint64_t id) : host_(std::move(host)), id_(id) {}

  std::weak_ptr<Host> host_;
  uint64_t id_ = 0;
};

// A host's end of its tokens: they reach the host only while this lives, so
// the host declares it as its last member (it goes first when the host is
// destroyed). The host must not move: it is neither copied nor moved.
class SubscriptionAnchor {
 public:
  explicit SubscriptionAnchor(Subscription::Host* host) : self_(host, [](Subscription::Host*) {}) {}
  SubscriptionAnchor(const SubscriptionAnchor&) = delete;
  SubscriptionAnchor& operator=(const SubscriptionAnchor&) = delete;

  // A token for the host's entry `id` (ids are never 0).
  Subscription Issue(uint64_t id) const { return Subscription(self_, id); }
  // The entry id a token holds when this host handed it out; 0 otherwise.
  uint64_t IdOf(const Subscription& token) const {
    if (token.id_ == 0) return 0;
    bool same = !token.host_.owner_before(self_) && !self_.owner_before(token.host_);
    return same ? token.id_ : 0;
  }

 private:
  std::shared_ptr<Subscription::Host> self_;
};
