#pragma once
// The skill highlight: a darkening frame over the field while an active
// skill or the dragon's evolution plays, with the acting figure drawn above
// it. Highlights may overlap; the frame stays while any is in progress.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/renderers.h"
#include "engine/routine/routine.h"

class SkillCamEff : public lb::Component {
 public:
  static constexpr int kRaisedOrder = 5;

  lb::Ref<lb::SpriteRenderer> border;
  int counter = 0;
  lb::Ref<lb::SortingGroup> sortGroup;
  lb::Ref<lb::RendererComponent> heroMesh;

  // Timed highlight (scaled time): the group, or without one the mesh, is
  // raised for `timer` seconds.
  void ActiveSkill(float timer, lb::Ref<lb::RendererComponent> heroMesh, lb::Ref<lb::SortingGroup> group = nullptr);
  // Untimed: records group and mesh and puts them at order 0; no frame.
  void ActiveSkill(lb::Ref<lb::RendererComponent> heroMesh, lb::Ref<lb::SortingGroup> group = nullptr);
  void DeActiveSkill();
  // The dragon's evolution: 4.5 s of real time.
  void EvolutionWeapon(lb::Ref<lb::RendererComponent> mesh);

 protected:
  void OnStart() override;

 private:
  lb::Routine EndHighlight(float timer, bool realTime, lb::Ref<lb::RendererComponent> mesh,
                           lb::Ref<lb::SortingGroup> group);
  void Lower(const lb::Ref<lb::RendererComponent>& mesh, const lb::Ref<lb::SortingGroup>& group);
  void Release();
  void SetBorder(bool shown);
};
