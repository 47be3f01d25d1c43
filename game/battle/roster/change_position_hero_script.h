#pragma once
// Rearranging the heroes on the field: a long press (over 0.75 s) on a hero
// picks it up, dragging carries it, and releasing it over another hero
// swaps the two, over a free slot point moves it there, and anywhere else
// puts it back. The battlefield's input panel carries this component; it
// takes every press that no UI element takes.
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/events/singleton.h"

class ConvertPoint;
class Hero;

class ChangePositionHeroScript : public Singleton<ChangePositionHeroScript>,
                                 public lb::WorldPointerReceiver,
                                 public lb::PointerDownHandler,
                                 public lb::PointerUpHandler,
                                 public lb::BeginDragHandler,
                                 public lb::DragHandler,
                                 public lb::EndDragHandler {
 public:
  static constexpr float kHoldToPick = 0.75f;
  // The object layer of the slot points' colliders.
  static constexpr int kHeroPointLayer = 9;

  bool isHold = false;
  bool isDisable = false;
  bool isChangeHero = false;
  lb::Ref<Hero> hero_selected;
  lb::Ref<Hero> hero_next;
  lb::Ref<lb::RectTransform> point_null;
  lb::Ref<ConvertPoint> point;
  float timer = 0;
  lb::Vec2 pos_start{};
  lb::Vec2 pos_drag{};
  lb::Vec2 scale_enable{1.1f, 1.1f};
  lb::Vec2 scale_disable{1, 1};
  int mask_point = kHeroPointLayer;
  std::map<std::string, lb::Ref<Hero>> listHero;

  void SwapHero(Hero& hero1, Hero& hero2);
  void AddHero(Hero& script);
  void RemoveHero(const std::string& id);
  void ReplaceHero(const std::string& id, Hero& script);
  // The hero standing on a slot point, or nullptr (also when it is gone).
  Hero* HeroAt(const std::string& id) const;

  void OnPointerDown(lb::PointerEventData& e) override;
  void OnPointerUp(lb::PointerEventData& e) override;
  void OnBeginDrag(lb::PointerEventData& e) override;
  void OnDrag(lb::PointerEventData& e) override;
  void OnEndDrag(lb::PointerEventData& e) override;

 protected:
  void OnUpdate() override;

 private:
  lb::Vec2 ToWorld(lb::Vec2 screen) const;
  void CheckPoint();
  void Release();
};
