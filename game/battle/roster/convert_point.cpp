/*
 * Answers questions about the field's points by slot index or by object name, and turns them into
 * world positions read at the moment of the call. It keeps two separate records: heroName in each
 * slot tells which kind is assigned to it, and DestroyPositions tells which points are taken.
 * Changing one does not change the other, so callers update both. GetHeroPos also leaves the name
 * of the point it chose in ID, to be read before the next call replaces it.
 */
#include "game/battle/roster/convert_point.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/balance/default_value.h"

namespace {
lb::Vec2 WorldOf(const lb::Ref<lb::RectTransform>& r) { return r.Get().Owner().Position(); }
}  // namespace

void ConvertPoint::OnCreate() {
  if (auto* own = GetComponent<lb::RectTransform>()) rect = lb::Ref<lb::RectTransform>(own);
  SetFloorLine();
}

void ConvertPoint::SetFloorLine() const {
  if (enemyPos.empty() || enemyPos[0].IsEmpty()) return;
  float y = WorldOf(enemyPos[0]).y;
  // A first enemy point at y = -1.5 gives -0.66, while one at -0.8 or exactly -1 is used as it is.
  // The result goes into a shared value, which is why a const method can set it.
  DefaultValue::Y_FLOOR_ONE() = y < -1.0f ? kFloorFallback : y;
  if (lb::SceneObject* f = floor.TryGet()) f->SetPosition({f->Position().x, DefaultValue::Y_FLOOR_ONE()});
}

lb::Vec2 ConvertPoint::GetPosEnemyIntro() const { return WorldOf(enemyIntro); }

lb::RectTransform& ConvertPoint::GetTranformBuySlot(int slot) const {
  // PointName goes through this check as well, so GetHeroPos and AddIDbyIndex also throw for a bad
  // index.
  if (slot < 0 || slot >= static_cast<int>(heroPos.size()))
    throw std::out_of_range("no hero slot " + std::to_string(slot));
  return heroPos[slot].rectPos.Get();
}

const std::string& ConvertPoint::PointName(int slot) const { return GetTranformBuySlot(slot).Owner().Name(); }

int ConvertPoint::GetIndexbyName(const std::string& name) const {
  for (size_t i = 0; i < heroPos.size(); ++i)
    if (PointName(static_cast<int>(i)) == name) return static_cast<int>(i);
  // An unknown name gives 0, the same answer as the first slot's name.
  return 0;
}

lb::RectTransform* ConvertPoint::GetbyName(const std::string& name, lb::RectTransform* trans) const {
  for (size_t i = 0; i < heroPos.size(); ++i)
    if (PointName(static_cast<int>(i)) == name) return &heroPos[i].rectPos.Get();
  return trans;
}

bool ConvertPoint::CheckSlotFree(int slot) const {
  // A bad index counts as not free instead of throwing; the restore relies on this for saved slot
  // numbers out of range.
  if (slot < 0 || slot >= static_cast<int>(heroPos.size())) return false;
  return heroPos[slot].heroName == HeroName::NULL_;
}

bool ConvertPoint::CheckSlotFree() const {
  int n = std::min<int>(kSlotCount, static_cast<int>(heroPos.size()));
  for (int i = 0; i < n; ++i)
    if (heroPos[i].heroName == HeroName::NULL_) return true;
  return false;
}

int ConvertPoint::GetHeroSlotFree() const {
  for (size_t i = 0; i < heroPos.size(); ++i)
    if (heroPos[i].heroName == HeroName::NULL_) return static_cast<int>(i);
  return -1;
}

void ConvertPoint::SetupHeroToSlotFree(int slot, HeroName heroName) {
  GetTranformBuySlot(slot);  // range check
  heroPos[slot].heroName = heroName;
}

int ConvertPoint::RemoveSlotByName(HeroName heroName) {
  for (size_t i = 0; i < heroPos.size(); ++i) {
    if (heroPos[i].heroName == heroName) {
      heroPos[i].heroName = HeroName::NULL_;
      // The index lets the caller clear whatever else belongs to the slot; -1 means the kind held
      // none.
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool ConvertPoint::InUse(const std::string& name) const {
  return std::find(DestroyPositions.begin(), DestroyPositions.end(), name) != DestroyPositions.end();
}

void ConvertPoint::Use(int slot) {
  ID = PointName(slot);
  DestroyPositions.push_back(ID);
}

lb::Vec2 ConvertPoint::GetHeroPos(int index) {
  // If point 2 is asked for but taken, and 0 is taken while 1 is free, the hero gets point 1 and
  // ID names point 1, although its slot index remains 2.
  if (!InUse(PointName(index))) {
    Use(index);
    return WorldOf(heroPos[index].rectPos);
  }
  for (size_t i = 0; i < heroPos.size(); ++i) {
    if (!InUse(PointName(static_cast<int>(i)))) {
      Use(static_cast<int>(i));
      return WorldOf(heroPos[i].rectPos);
    }
  }
  // With every point taken, the asked one is shared and gets no second entry in DestroyPositions.
  ID = PointName(index);
  return WorldOf(heroPos[index].rectPos);
}

void ConvertPoint::ReplaceIDPosition(const std::string& newID, const std::string& oldID) {
  if (!oldID.empty()) {
    auto it = std::find(DestroyPositions.begin(), DestroyPositions.end(), oldID);
    // Removes one entry at most. The new name is added even when the old one is empty or not
    // found.
    if (it != DestroyPositions.end()) DestroyPositions.erase(it);
  }
  DestroyPositions.push_back(newID);
}

void ConvertPoint::AddIDbyIndex(int index) { DestroyPositions.push_back(PointName(index)); }

std::vector<lb::Vec2> ConvertPoint::Get(const std::vector<lb::Ref<lb::RectTransform>>& arr) {
  std::vector<lb::Vec2> out;
  out.reserve(arr.size());
  for (const auto& r : arr) out.push_back(WorldOf(r));
  return out;
}

std::vector<lb::Vec2> ConvertPoint::GetHeroArrPos() const {
  std::vector<lb::Vec2> out;
  out.reserve(heroPos.size());
  for (const HeroPoint& p : heroPos) out.push_back(WorldOf(p.rectPos));
  return out;
}

std::vector<lb::Vec2> ConvertPoint::GetEnemyArrPos() const { return Get(enemyPos); }

lb::Vec2 ConvertPoint::GetWeaponPos() const { return WorldOf(weaponPos); }
