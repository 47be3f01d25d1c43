#pragma once
// The first-aid effect: each running kit halves the HP of the enemies on the
// field and of every enemy that comes while it runs; when the booster ends
// the survivors get their HP back. Also sends the first-aid plane after a
// lost boss fight.
#include "engine/core/template.h"
#include "game/battle/plane/plane_links.h"
#include "game/core/events/singleton.h"

class FirstAidKitManager : public Singleton<FirstAidKitManager> {
 public:
  float effect = 1;      // HP factor of new enemies
  int numberEffect = 0;  // running kits
  lb::TemplatePtr flyGO;
  PlaneLinks planeLinks;  // handed to the plane it sends

  // A running booster restored at start: `num` kits, the factor with them.
  void InitBooster(int num);
  // 0.5 to the power of the running kits, in single precision.
  void CalculateEffect();
  // One more kit: the live enemies lose half their current HP now.
  void AddEffect();
  // The booster ended: the live enemies and the stage bar get back what the
  // kits took, and the effect is off.
  void RemoveEffect();
  void ShowFirstAidKit();

 protected:
  void OnCreate() override;
};
