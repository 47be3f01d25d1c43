/*
 * Turns one press into a change of the line-up. The drag handlers keep pos_drag current and carry
 * the picked hero, and once the press has lasted long enough OnUpdate calls CheckPoint every frame
 * to see what lies under it. CheckPoint picks a hero up and previews a swap, while Release makes
 * the result permanent or undoes it. A hero's drag_position_default keeps its old home until
 * Release, so a preview can be taken back. listHero maps a slot point's name to the hero on it and
 * has to agree with that hero's drag_id.
 */
#include "game/battle/roster/change_position_hero_script.h"

#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"

namespace {
// A hero's home is where it stands in its slot; these move it, and take
// where it stands as its home.
void SetPosition(Hero& h, lb::Vec2 p) { h.Owner().SetPosition(p); }
void SetScale(Hero& h, lb::Vec2 s) { h.Owner().SetLocalScale(s); }
void GoHome(Hero& h) { h.Owner().SetPosition(h.drag_position_default); }
void RecordHome(Hero& h) { h.drag_position_default = h.Owner().Position(); }
}  // namespace

// Without a camera from the game manager the main camera serves; with neither, the screen
// coordinates pass through unchanged.
lb::Vec2 ChangePositionHeroScript::ToWorld(lb::Vec2 screen) const {
  lb::Camera* cam = nullptr;
  if (lb::Ref<GameManager> gm = GameManager::Instance(); !gm.IsEmpty()) cam = gm->mainCam.TryGet();
  if (!cam) cam = lb::Camera::Main();
  return cam ? cam->ScreenToWorld(screen) : screen;
}

void ChangePositionHeroScript::OnPointerDown(lb::PointerEventData& e) {
  isHold = true;
  hero_selected.Reset();
  hero_next.Reset();
  point_null.Reset();
  // pos_drag is set here too, so a press that never moves still has a point for CheckPoint to
  // test.
  pos_start = pos_drag = ToWorld(e.position);
}

void ChangePositionHeroScript::OnBeginDrag(lb::PointerEventData& e) { pos_drag = ToWorld(e.position); }
void ChangePositionHeroScript::OnEndDrag(lb::PointerEventData& e) { pos_drag = ToWorld(e.position); }

void ChangePositionHeroScript::OnDrag(lb::PointerEventData& e) {
  pos_drag = ToWorld(e.position);
  // Before the hold has picked a hero this finds none, and the movement just shifts the point that
  // will be tested.
  if (Hero* h = hero_selected.TryGet()) SetPosition(*h, pos_drag);
}

void ChangePositionHeroScript::OnUpdate() {
  if (!isHold || isDisable) return;
  timer += lb::Time::DeltaTime();
  if (timer > kHoldToPick) CheckPoint();
}

void ChangePositionHeroScript::CheckPoint() {
  // mask_point holds a layer number (9 by default), not a mask, so it has to go through LayerBit
  // first.
  auto hits = lb::Physics2D::OverlapPoint(pos_drag, lb::Physics2D::LayerBit(mask_point));
  if (hits.empty()) {
    isChangeHero = false;
    // Leaving the slot points takes the preview back, but the selected hero stays in hand.
    if (Hero* next = hero_next.TryGet()) GoHome(*next);
    hero_next.Reset();
    point_null.Reset();
    return;
  }
  const std::string& name = hits.front()->Owner().Name();
  Hero* there = HeroAt(name);
  if (!there) {
    isChangeHero = false;
    if (!hero_selected.IsEmpty() && !point.IsEmpty())
      if (lb::RectTransform* p = point->GetbyName(name, nullptr)) point_null = lb::Ref<lb::RectTransform>(p);
    return;
  }
  isChangeHero = true;
  Hero* selected = hero_selected.TryGet();
  if (!selected) {
    hero_selected = lb::Ref<Hero>(there);
    SetScale(*there, scale_enable);
    return;
  }
  // The carried hero's own point still leads to it, because listHero is not touched before
  // release. With no swap previewed, letting go there sends it home.
  if (there == selected || there == hero_next.TryGet()) return;
  // A hero previewed before goes home when another one takes its place.
  if (Hero* previous = hero_next.TryGet()) GoHome(*previous);
  hero_next = lb::Ref<Hero>(there);
  // A preview moves the other hero without recording a new home, so GoHome can still undo it.
  SetPosition(*there, selected->drag_position_default);
}

void ChangePositionHeroScript::OnPointerUp(lb::PointerEventData&) { Release(); }

void ChangePositionHeroScript::Release() {
  isHold = false;
  isDisable = false;
  Hero* selected = hero_selected.TryGet();
  if (selected) {
    SetScale(*selected, scale_disable);
    if (Hero* next = hero_next.TryGet()) {
      // This reads the other hero's old home, so it has to come before RecordHome(*next), which
      // overwrites it with the previewed place.
      SetPosition(*selected, next->drag_position_default);
      RecordHome(*selected);
      RecordHome(*next);
      SwapHero(*selected, *next);
    } else if (isChangeHero || point_null.IsEmpty()) {
      GoHome(*selected);
    } else {
      lb::RectTransform& target = point_null.Get();
      SetPosition(*selected, target.Owner().Position());
      RecordHome(*selected);
      // Copied before drag_id changes, since both listHero and the list of names in use must drop
      // the old point.
      std::string oldId = selected->drag_id;
      selected->drag_id = target.Owner().Name();
      RemoveHero(oldId);
      AddHero(*selected);
      if (lb::Ref<HeroManager> hm = HeroManager::Instance(); !hm.IsEmpty())
        hm->ReplaceIDPosition(selected->drag_id, oldId);
      else if (!point.IsEmpty())
        point->ReplaceIDPosition(selected->drag_id, oldId);
    }
  }
  hero_selected.Reset();
  hero_next.Reset();
  point_null.Reset();
  isChangeHero = false;
  // OnPointerDown does not clear the timer; without this the next press would pick a hero up at
  // once.
  timer = 0;
}

void ChangePositionHeroScript::SwapHero(Hero& hero1, Hero& hero2) {
  // With A on "p1" and B on "p2", A now carries "p2" and B "p1", and each entry is rewritten to
  // match. The names in use stay the same two, so ConvertPoint needs no update.
  std::swap(hero1.drag_id, hero2.drag_id);
  ReplaceHero(hero1.drag_id, hero1);
  ReplaceHero(hero2.drag_id, hero2);
}

void ChangePositionHeroScript::AddHero(Hero& script) {
  auto it = listHero.find(script.drag_id);
  // An entry whose hero is gone is no hero standing there.
  if (it != listHero.end() && !it->second.IsEmpty()) return;
  listHero[script.drag_id] = lb::Ref<Hero>(&script);
}

void ChangePositionHeroScript::RemoveHero(const std::string& id) { listHero.erase(id); }

void ChangePositionHeroScript::ReplaceHero(const std::string& id, Hero& script) {
  listHero.erase(id);
  listHero[id] = lb::Ref<Hero>(&script);
}

Hero* ChangePositionHeroScript::HeroAt(const std::string& id) const {
  auto it = listHero.find(id);
  return it == listHero.end() ? nullptr : it->second.TryGet();
}
