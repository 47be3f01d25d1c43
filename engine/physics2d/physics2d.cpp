#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <tuple>

#include "engine/core/guard.h"
#include "engine/core/scene_object.h"

namespace lb {

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::AfterFixedStep, [this] { Step(); });
}

Physics2D::~Physics2D() {
  for (Collider* c : colliders_) c->world_ = nullptr;
  engine_.RemoveHook(hook_);
}

Physics2D& Physics2D::Current() { return Engine::Current().Service<Physics2D>(); }

void Physics2D::Register(Collider* c) {
  if (c->world_) return;
  c->world_ = this;
  c->index_ = colliders_.size();
  colliders_.push_back(c);
}

void Physics2D::Unregister(Collider* c) {
  if (c->world_ != this) return;
  Collider* last = colliders_.back();
  colliders_[c->index_] = last;
  last->index_ = c->index_;
  colliders_.pop_back();
  c->world_ = nullptr;
  ++c->generation_;
}

size_t Physics2D::ContactCount() const {
  size_t n = 0;
  for (const Contact& c : contacts_) n += c.live;
  return n;
}

template <class F>
std::vector<Collider*> Physics2D::Query(uint32_t mask, F&& hit) const {
  std::vector<Collider*> out;
  for (Collider* c : colliders_)
    if ((LayerBit(c->Owner().layer) & mask) && hit(c->Shape())) out.push_back(c);
  return out;
}

std::vector<Collider*> Physics2D::OverlapPoint(Vec2 point, uint32_t mask) {
  Physics2D* w = Engine::Current().TryService<Physics2D>();
  if (!w) return {};
  return w->Query(mask, [point](const WorldShape& s) { return s.Contains(point); });
}

std::vector<Collider*> Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t mask) {
  Physics2D* w = Engine::Current().TryService<Physics2D>();
  if (!w) return {};
  const WorldShape probe = WorldShape::Circle(center, radius);
  return w->Query(mask, [&probe](const WorldShape& s) { return s.Overlaps(probe); });
}

void Physics2D::Step() {
  if (stepping_) return;  // a handler ran a frame
  stepping_ = true;
  const size_t n = colliders_.size();
  shapes_.resize(n);
  parties_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Collider* c = colliders_[i];
    c->ShapeInto(shapes_[i]);
    parties_[i] = {&c->Owner(), c->InstanceId(), c->generation_};
  }
  // Sweep along x: only boxes whose x ranges meet are tested. The last
  // pass's order is nearly sorted (things move little between two passes),
  // so an insertion sort puts it right in about one walk. Colliders come
  // and go between passes: the indices past the new count leave it and the
  // new ones join at its end, where the sort carries them to their place
  // (a collider that left had its index taken by the last one, which the
  // sort moves as well).
  const auto left = [this](uint32_t a, uint32_t b) { return shapes_[a].min.x < shapes_[b].min.x; };
  if (order_.size() != n) {
    const size_t had = order_.size();
    order_.erase(std::remove_if(order_.begin(), order_.end(), [n](uint32_t i) { return i >= n; }), order_.end());
    for (size_t i = had; i < n; ++i) order_.push_back(static_cast<uint32_t>(i));
    // Many at once (a scene coming in): sorted outright.
    if (n > had + 32) std::sort(order_.begin(), order_.end(), left);
  }
  for (size_t p = 1; p < n; ++p) {
    const uint32_t v = order_[p];
    size_t q = p;
    for (; q > 0 && left(v, order_[q - 1]); --q) order_[q] = order_[q - 1];
    order_[q] = v;
  }
  pairs_.clear();
  for (size_t p = 0; p < n; ++p) {
    const uint32_t i = order_[p];
    for (size_t q = p + 1; q < n; ++q) {
      const uint32_t j = order_[q];
      const WorldShape& si = shapes_[i];
      const WorldShape& sj = shapes_[j];
      if (sj.min.x > si.max.x) break;
      // The boxes' y ranges first: most pairs part there, before the
      // colliders themselves are read.
      if (sj.min.y > si.max.y || si.min.y > sj.max.y) continue;
      const Party& pi = parties_[i];
      const Party& pj = parties_[j];
      if (pi.owner == pj.owner || !si.Overlaps(sj)) continue;
      if (pi.id < pj.id) pairs_.push_back({pi.id, pj.id, colliders_[i], colliders_[j], pi.generation, pj.generation});
      else pairs_.push_back({pj.id, pi.id, colliders_[j], colliders_[i], pj.generation, pi.generation});
    }
  }
  // The sweep finds the pairs in the order of the boxes along x, which
  // mostly stays from one pass to the next. Found as the last pass found
  // them, and with every contact of that pass still standing, they are
  // those contacts in their order: each stays, without sorting them.
  const auto samePair = [](const Pair& x, const Pair& y) {
    return x.lo == y.lo && x.hi == y.hi && x.genA == y.genA && x.genB == y.genB;
  };
  const bool asBefore = pairs_.size() == found_.size() && contacts_.size() == pairs_.size() &&
                        std::equal(pairs_.begin(), pairs_.end(), found_.begin(), samePair) &&
                        std::all_of(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.live; });
  if (asBefore) {
    StayAll();
  } else {
    found_ = pairs_;
    std::sort(pairs_.begin(), pairs_.end(),
              [](const Pair& x, const Pair& y) { return std::tie(x.lo, x.hi) < std::tie(y.lo, y.hi); });
    Merge();
  }
  for (size_t k = 0; k < events_.size(); ++k) Deliver(events_[k]);
  events_.clear();
  exits_.clear();
  stepping_ = false;
}

// Every contact of the last pass stays, in place.
void Physics2D::StayAll() {
  exits_.clear();
  events_.clear();
  for (size_t k = 0; k < contacts_.size(); ++k) events_.push_back({Kind::Stay, k});
}

// Pairs of this pass against the contacts of the last one, both in id order.
void Physics2D::Merge() {
  next_.clear();
  exits_.clear();
  events_.clear();
  // Most passes find just the contacts of the last one: they all stay, in
  // place.
  if (pairs_.size() == contacts_.size()) {
    bool same = true;
    for (size_t k = 0; k < pairs_.size() && same; ++k) {
      const Contact& c = contacts_[k];
      const Pair& p = pairs_[k];
      same = c.live && c.lo == p.lo && c.hi == p.hi && c.genA == p.genA && c.genB == p.genB;
    }
    if (same) {
      StayAll();
      return;
    }
  }
  auto enter = [this](const Pair& p) {
    next_.push_back({p.lo, p.hi, Ref<Collider>(p.a), Ref<Collider>(p.b), p.genA, p.genB, true});
    events_.push_back({Kind::Enter, next_.size() - 1});
  };
  auto exit = [this](Contact& c) {
    exits_.push_back(std::move(c));
    events_.push_back({Kind::Exit, exits_.size() - 1});
  };
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < pairs_.size()) {
    if (i < contacts_.size() && !contacts_[i].live) {
      ++i;
      continue;
    }
    if (j == pairs_.size() ||
        (i < contacts_.size() && std::tie(contacts_[i].lo, contacts_[i].hi) < std::tie(pairs_[j].lo, pairs_[j].hi))) {
      exit(contacts_[i++]);
    } else if (i == contacts_.size() ||
               std::tie(pairs_[j].lo, pairs_[j].hi) < std::tie(contacts_[i].lo, contacts_[i].hi)) {
      enter(pairs_[j++]);
    } else {
      Contact& c = contacts_[i++];
      const Pair& p = pairs_[j++];
      if (c.genA == p.genA && c.genB == p.genB) {
        next_.push_back(std::move(c));
        events_.push_back({Kind::Stay, next_.size() - 1});
      } else {
        exit(c);
        enter(p);
      }
    }
  }
  std::swap(contacts_, next_);
  next_.clear();
}

bool Physics2D::StillIn(const Ref<Collider>& ref, uint32_t gen) const {
  Collider* c = ref.TryGet();
  return c && c->world_ == this && c->generation_ == gen;
}

void Physics2D::Deliver(const Event& e) {
  Contact& c = e.kind == Kind::Exit ? exits_[e.index] : contacts_[e.index];
  if (e.kind == Kind::Stay) {
    // Most contacts stay with nobody listening: told nothing, whether
    // both parties are still in makes no difference.
    const Collider* a = c.a.TryGet();
    const Collider* b = c.b.TryGet();
    if (!(a && Hears(*a, Component::kNoContactStay)) && !(b && Hears(*b, Component::kNoContactStay))) return;
  }
  if (e.kind != Kind::Exit && (!StillIn(c.a, c.genA) || !StillIn(c.b, c.genB))) {
    // A collider left earlier in this pass: no enter at all, or the exit
    // next pass.
    if (e.kind == Kind::Enter) c.live = false;
    return;
  }
  Collider* a = c.a.TryGet();
  Collider* b = c.b.TryGet();
  // Most contacts stay with nobody listening: told nothing, they are done.
  const uint8_t deaf = DeafBit(e.kind);
  const bool hearA = a && Hears(*a, deaf), hearB = b && Hears(*b, deaf);
  if (!hearA && !hearB) return;
  // Through Refs: a party may be gone by the time its turn comes.
  Ref<Collider> first = c.a, second = c.b;
  if (a && b && b->contactPriority > a->contactPriority) std::swap(first, second);
  Tell(e.kind, first, second);
  Tell(e.kind, second, first);
}

uint8_t Physics2D::DeafBit(Kind kind) {
  return kind == Kind::Enter  ? Component::kNoContactEnter
         : kind == Kind::Stay ? Component::kNoContactStay
                              : Component::kNoContactExit;
}

// Whether a component of the collider's object takes contacts of this kind
// (telling an object with none does nothing).
bool Physics2D::Hears(const Collider& c, uint8_t deaf) { return !(c.Owner().ContactDeafness() & deaf); }

void Physics2D::Tell(Kind kind, const Ref<Collider>& self, const Ref<Collider>& other) {
  Collider* s = self.TryGet();
  if (!s || !other.TryGet() || !s->Owner().ActiveInHierarchy()) return;
  const uint8_t deaf = DeafBit(kind);
  if (!Hears(*s, deaf)) return;
  const size_t base = listeners_.size();
  for (const auto& comp : s->Owner().Components())
    if (!(comp->noContacts_ & deaf)) listeners_.emplace_back(comp.get());
  const size_t end = listeners_.size();
  const char* step = kind == Kind::Enter ? "contact enter" : kind == Kind::Stay ? "contact stay" : "contact exit";
  for (size_t k = base; k < end; ++k) {
    Component* comp = listeners_[k].TryGet();
    if (!comp) continue;
    Collider* me = self.TryGet();
    Collider* o = other.TryGet();
    if (!me || !o || !me->Owner().ActiveInHierarchy()) break;
    Guarded(step, NameOf(*comp), [&] {
      switch (kind) {
        case Kind::Enter:
          comp->OnContactEnter(*o);
          break;
        case Kind::Stay:
          comp->OnContactStay(*o);
          break;
        case Kind::Exit:
          comp->OnContactExit(*o);
          break;
      }
    });
  }
  listeners_.resize(base);
}

}  // namespace lb
