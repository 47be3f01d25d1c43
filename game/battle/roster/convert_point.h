#pragma once
// The battlefield layout: the five hero slot points (each with the kind of
// hero assigned to it), the enemy points, the dragon's point and the intro
// enemy point. It answers the roster's free-slot questions, hands out slot
// positions to heroes entering the field and sets the floor line bullets
// explode on.
//
// Slot points are rects on the camera-space canvas, so their world
// position is a battle-world position. A slot point's object name is the
// slot's name and id; `DestroyPositions` lists the names in use.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/storage/save_enums.h"

struct HeroPoint {
  HeroName heroName = HeroName::NULL_;
  lb::Ref<lb::RectTransform> rectPos;
};

class ConvertPoint : public lb::Component {
 public:
  static constexpr int kSlotCount = 5;
  // The floor line when the first enemy point sits below y = -1.
  static constexpr float kFloorFallback = -0.66f;

  std::vector<HeroPoint> heroPos;
  std::vector<lb::Ref<lb::RectTransform>> enemyPos;
  lb::Ref<lb::RectTransform> weaponPos;
  lb::Ref<lb::RectTransform> enemyIntro;
  std::vector<std::string> DestroyPositions;
  lb::Ref<lb::RectTransform> rect;
  // The object tagged "Floor" that things falling onto the field land on;
  // it is kept on the floor line.
  lb::Ref<lb::SceneObject> floor;
  std::string ID;

  const std::string& GetID() const { return ID; }
  lb::Vec2 GetPosEnemyIntro() const;

  lb::RectTransform& GetTranformBuySlot(int slot) const;
  int GetIndexbyName(const std::string& name) const;
  // The slot point of that name, else `trans`.
  lb::RectTransform* GetbyName(const std::string& name, lb::RectTransform* trans) const;

  bool CheckSlotFree(int slot) const;
  bool CheckSlotFree() const;
  int GetHeroSlotFree() const;
  void SetupHeroToSlotFree(int slot, HeroName heroName);
  // Frees the first slot holding that kind; its point stays in use.
  int RemoveSlotByName(HeroName heroName);

  // The world point for a hero entering the field at slot `index`; falls
  // back to the first point not in use, then to the slot's own point.
  lb::Vec2 GetHeroPos(int index);
  void ReplaceIDPosition(const std::string& newID, const std::string& oldID);
  void AddIDbyIndex(int index);

  std::vector<lb::Vec2> GetHeroArrPos() const;
  std::vector<lb::Vec2> GetEnemyArrPos() const;
  lb::Vec2 GetWeaponPos() const;
  static std::vector<lb::Vec2> Get(const std::vector<lb::Ref<lb::RectTransform>>& arr);

  // The floor line from the first enemy point (what creation sets), with
  // the floor object moved onto it.
  void SetFloorLine() const;

 protected:
  void OnCreate() override;

 private:
  bool InUse(const std::string& name) const;
  const std::string& PointName(int slot) const;
  void Use(int slot);
};
