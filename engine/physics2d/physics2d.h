#pragma once
// Trigger contacts and point queries. After every fixed step the engine runs
// one contact pass over the colliders that take part (shown: object active
// in the hierarchy, collider enabled) and tells both objects of every
// overlapping pair:
//   OnContactEnter(other)  the first pass a pair overlaps
//   OnContactStay(other)   every later pass it still overlaps
//   OnContactExit(other)   the first pass it no longer does
// Two colliders of one object never touch. Every component of the object
// hears it, enabled or not, while the object is active in the hierarchy.
// Of the two parties the collider with the higher `contactPriority` is told
// first (equal: the older collider); one that deactivates its object in its
// handler does not stop the other party's call, but its own object's
// remaining components are no longer told.
//
// A collider that stops taking part while touching (disabled, object
// deactivated, destroyed) ends its contacts at the next pass: the other
// party is told OnContactExit then, and so is the collider's own object if
// it is still active (only the collider was disabled). A destroyed collider
// can be passed to nobody, so its partners hear no exit for it. A collider
// hidden and shown again between two passes ends its contacts (exit) and
// starts them again (enter). A pair whose collider leaves during a pass
// before its enter is delivered is not entered (and never exits); one that
// was already touching gets no stay then, and its exit next pass.
//
// Contact messages come only from contact passes, never from inside the
// call that deactivates or disables something.
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics2d/collider.h"

namespace lb {

class Physics2D : public EngineService {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

  explicit Physics2D(Engine& engine);
  ~Physics2D() override;
  static Physics2D& Current();

  // Colliders taking part whose object's layer is in `mask`, at their
  // current transforms.
  static std::vector<Collider*> OverlapPoint(Vec2 point, uint32_t mask = kAllLayers);
  static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, uint32_t mask = kAllLayers);

  // The colliders taking part, in no set order: for a caller that tests
  // the same colliders many times (placing each once). Not to be held
  // across anything that shows, hides or destroys a collider.
  const std::vector<Collider*>& Colliders() const { return colliders_; }

  // One contact pass (the engine runs it after every fixed step).
  void Step();
  size_t ColliderCount() const { return colliders_.size(); }
  size_t ContactCount() const;

 private:
  friend class Collider;
  void Register(Collider* c);
  void Unregister(Collider* c);
  template <class F>
  std::vector<Collider*> Query(uint32_t mask, F&& hit) const;

  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    uint64_t lo, hi;  // instance ids
    Collider* a;      // the collider with id lo
    Collider* b;
    uint32_t genA, genB;
  };
  struct Contact {
    uint64_t lo, hi;
    Ref<Collider> a, b;
    uint32_t genA, genB;
    bool live;
  };
  struct Event {
    Kind kind;
    size_t index;  // into contacts_ (enter, stay) or exits_ (exit)
  };
  void Merge();
  void StayAll();
  void Deliver(const Event& e);
  void Tell(Kind kind, const Ref<Collider>& self, const Ref<Collider>& other);
  static uint8_t DeafBit(Kind kind);
  static bool Hears(const Collider& c, uint8_t deaf);
  bool StillIn(const Ref<Collider>& c, uint32_t gen) const;

  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::vector<Collider*> colliders_;
  // Kept between passes so that a steady state allocates nothing.
  std::vector<WorldShape> shapes_;
  // What the pass reads of each collider besides its shape, read once
  // alongside it so that the sweep stays in these lists.
  struct Party {
    const SceneObject* owner;
    uint64_t id;
    uint32_t generation;
  };
  std::vector<Party> parties_;
  std::vector<uint32_t> order_;
  std::vector<Pair> pairs_;
  // The last pass's pairs in the order the sweep found them.
  std::vector<Pair> found_;
  std::vector<Contact> contacts_, next_, exits_;
  std::vector<Event> events_;
  std::vector<Ref<Component>> listeners_;
  bool stepping_ = false;
};

}  // namespace lb
