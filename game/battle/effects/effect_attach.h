#pragma once
// The status-effect kinds, one on-hit payload of a projectile, and the list
// of payloads a projectile carries.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

// NULL_ is the kind the game names NULL; its text form stays "NULL".
enum class EffectAttach : int {
  NULL_ = 0,
  BURN = 1,
  POISONED = 2,
  LIGHTING_SHOCK = 3,
  SLOW = 4,
  FREEZE = 5,
  STUN = 6,
  ADD_DAMAGE_BY_HEALTH = 7,
};

inline constexpr int kEffectAttachCount = 8;

inline constexpr auto kEffectAttachNames = lb::MakeEnumNames<EffectAttach>({
    {"NULL", EffectAttach::NULL_},
    {"BURN", EffectAttach::BURN},
    {"POISONED", EffectAttach::POISONED},
    {"LIGHTING_SHOCK", EffectAttach::LIGHTING_SHOCK},
    {"SLOW", EffectAttach::SLOW},
    {"FREEZE", EffectAttach::FREEZE},
    {"STUN", EffectAttach::STUN},
    {"ADD_DAMAGE_BY_HEALTH", EffectAttach::ADD_DAMAGE_BY_HEALTH},
});
static_assert(kEffectAttachNames.NamesEachOnce(EffectAttach{0}, EffectAttach{kEffectAttachCount - 1}));

// "BURN", "NULL"; "" for a number outside the enum.
inline std::string_view ToString(EffectAttach eff) { return kEffectAttachNames.Name(eff); }

// One payload: what it does, its share of the base damage (or the slow
// ratio), how long it lasts and its chance per hit (0 to 1).
struct EffectAttachOnBullet {
  EffectAttach _eff = EffectAttach::NULL_;
  float _ratio = 0;
  float _duration = 0;
  float _probability = 0;

  EffectAttachOnBullet() = default;
  EffectAttachOnBullet(EffectAttach eff, float ratio, float duration, float probability)
      : _eff(eff), _ratio(ratio), _duration(duration), _probability(probability) {}

  // One percentage roll of the payload's chance.
  bool CalculateProbability() const;

  // Two payloads of one kind are the same payload, whatever their numbers:
  // removal by kind relies on it.
  bool operator==(const EffectAttachOnBullet& o) const { return _eff == o._eff; }
  bool operator!=(const EffectAttachOnBullet& o) const { return _eff != o._eff; }
};

// The payloads of a shot. Copies share the list: a projectile keeps the
// shooter's list, so what the shooter changes later is seen in flight.
class EffectSend {
 public:
  using List = std::vector<EffectAttachOnBullet>;

  // The shared empty list of the shots that carry nothing (enemies, dragon).
  static const EffectSend NULL_;

  EffectSend() : EffectSend(NULL_) {}
  explicit EffectSend(std::shared_ptr<List> list) : effAttachList(std::move(list)) {}
  EffectSend(EffectAttach eff, float ratio, float duration, float probability)
      : effAttachList(std::make_shared<List>(List{EffectAttachOnBullet(eff, ratio, duration, probability)})) {}
  EffectSend(const EffectSend& other) = default;
  EffectSend& operator=(const EffectSend& other) = default;

  bool IsNull() const { return !effAttachList || effAttachList->empty(); }
  // Removes the first payload of that kind, if any.
  void RemoveAEffect(EffectAttach eff);

  std::shared_ptr<List> effAttachList;

 private:
  struct NullTag {};
  explicit EffectSend(NullTag) : effAttachList(std::make_shared<List>()) {}
};
