/*
 * Draws an acting figure above a dark frame for a while and then puts it back. A timed highlight
 * raises the counter, shows the frame and starts a routine that lowers the figure and releases its
 * count at the end.
 */
#include "game/battle/level/skill_cam_eff.h"

#include "engine/core/scene_object.h"
#include "game/core/routines/routine_handler.h"

namespace {
// A live sorting group wins and the mesh's own order is then left alone; if both are gone, nothing
// happens.
void SetOrder(const lb::Ref<lb::RendererComponent>& mesh, const lb::Ref<lb::SortingGroup>& group, int order) {
  if (lb::SortingGroup* g = group.TryGet()) g->sortingOrder = order;
  else if (lb::RendererComponent* m = mesh.TryGet()) m->orderInLayer = order;
}
}  // namespace

void SkillCamEff::OnStart() { SetBorder(false); }

void SkillCamEff::SetBorder(bool shown) {
  if (lb::SpriteRenderer* b = border.TryGet()) b->Owner().SetActive(shown);
}

void SkillCamEff::ActiveSkill(float timer, lb::Ref<lb::RendererComponent> mesh, lb::Ref<lb::SortingGroup> group) {
  ++counter;
  SetBorder(true);
  SetOrder(mesh, group, kRaisedOrder);
  StartRoutine(EndHighlight(timer, false, mesh, group));
}

void SkillCamEff::ActiveSkill(lb::Ref<lb::RendererComponent> mesh, lb::Ref<lb::SortingGroup> group) {
  sortGroup = group;
  heroMesh = mesh;
  SetOrder(mesh, group, 0);
}

void SkillCamEff::DeActiveSkill() { Lower(heroMesh, sortGroup); }

void SkillCamEff::EvolutionWeapon(lb::Ref<lb::RendererComponent> mesh) {
  ++counter;
  SetBorder(true);
  SetOrder(mesh, nullptr, kRaisedOrder);
  StartRoutine(EndHighlight(4.5f, true, mesh, nullptr));
}

// Mesh and group come by value, so each routine keeps its own references over the wait and
// overlapping highlights lower their own figures. A real-time wait also runs on while game time is
// slowed or stopped.
lb::Routine SkillCamEff::EndHighlight(float timer, bool realTime, lb::Ref<lb::RendererComponent> mesh,
                                      lb::Ref<lb::SortingGroup> group) {
  if (realTime) co_await lb::WaitRealSeconds(timer);
  else co_await lb::WaitSeconds(timer);
  Lower(mesh, group);
}

void SkillCamEff::Lower(const lb::Ref<lb::RendererComponent>& mesh, const lb::Ref<lb::SortingGroup>& group) {
  SetOrder(mesh, group, 0);
  Release();
}

void SkillCamEff::Release() {
  --counter;
  // With two highlights running, the first to end takes the counter from 2 to 1 and the frame
  // stays; the second reaches 0 and hides it.
  if (counter == 0) SetBorder(false);
}
