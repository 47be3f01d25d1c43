/*
 * Flies the Nun's angel to a target, lets it sweep to and fro there and sends it back to its
 * start. SetTarget begins the flight, its end starts FlyingAround, and the end of the way back
 * hides the object. With ActiveDamage set, each turn calls the sender's damage method and the way
 * back also starts the delayed heal; otherwise the flight is only for show.
 */
#include "game/battle/skills/nun_skill_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/tween/tween.h"
#include "game/battle/skills/nun_skill_tree.h"
#include "game/battle/skills/skill_objects.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/ui/kit/palette.h"

namespace {
constexpr float kDownAngle = -30;
constexpr float kBackAngle = -10;
constexpr float kTurnSeconds = 0.3f;
constexpr float kHoverHalf = 0.4f;
}  // namespace

float NunAngelController::FlightTime(float y) {
  if (y < 0.6f) return 1.5f;
  if (y < 2.1f) return 1.3f;
  return 1.0f;
}

void NunAngelController::SetTarget(lb::SceneObject& target, bool activeDamage, lb::Ref<NunSkillTree> from) {
  ActiveDamage = activeDamage;
  sender = std::move(from);
  turns = 0;
  // The way back ends here, so the caller has to place the angel before this call.
  startPost = Owner().Position();
  // The position is copied, so the angel does not follow a target that moves.
  const lb::Vec2 to = target.Position();
  const float xMin = to.x - kHoverHalf;
  Owner().SetRotation(kDownAngle);
  Owner().SetLocalScale({1, 1});
  // The callback holds a Ref instead of this, because the angel may be gone when the tween ends.
  lb::Ref<NunAngelController> self(this);
  lb::Tween::Move(&Owner(), to, FlightTime(to.y)).SetEase(lb::Ease::InOutSine).OnComplete([self, xMin] {
    if (NunAngelController* a = self.TryGet()) a->StartRoutine(a->FlyingAround(xMin));
  });
}

lb::Routine NunAngelController::FlyingAround(float xMin) {
  const float xMax = xMin + kHoverWidth;
  lb::Tween::Rotate(&Owner(), 0, kTurnSeconds);
  Owner().SetLocalScale({1, 1});
  bool right = true;
  while (turns < kTurns) {
    co_await lb::NextFrame();
    lb::Vec2 p = Owner().Position();
    p.x += (right ? 1 : -1) * kHoverSpeed * lb::Time::DeltaTime();
    Owner().SetPosition(p);
    // Only the edge ahead is tested. After a turn the other edge counts, so a small overshoot does
    // not count as a second turn.
    const bool turn = right ? p.x >= xMax : p.x <= xMin;
    if (!turn) continue;
    right = !right;
    Owner().SetLocalScale({right ? 1.0f : -1.0f, 1});
    ++turns;
    // The sender may be gone by now; the angel then finishes its sweeps without doing damage.
    if (ActiveDamage)
      if (NunSkillTree* t = sender.TryGet()) t->DamageEnermyActiveSkill();
  }
  Owner().SetLocalScale({-1, 1});
  lb::Tween::Rotate(&Owner(), kBackAngle, kTurnSeconds);
  lb::Ref<NunAngelController> self(this);
  lb::Tween::Move(&Owner(), startPost, FlightTime(Owner().Position().y))
      .SetEase(lb::Ease::InOutSine)
      .OnComplete([self] {
        if (NunAngelController* a = self.TryGet()) a->Owner().SetActive(false);
      });
  // The heal runs beside the flight back. OnHide clears sender, so kHealDelay has to stay shorter
  // than that flight, which takes 1 second at the least.
  if (ActiveDamage) StartRoutine(HealLater());
}

lb::Routine NunAngelController::HealLater() {
  co_await WaitForSecondCache::GetWFSCache(kHealDelay);
  if (NunSkillTree* t = sender.TryGet()) t->RestoreHpWhenActiveSkill();
}

void NunAngelController::OnHide() {
  // Back in the pool: the next flight sets everything up again.
  ActiveDamage = false;
  sender = nullptr;
  turns = 0;
}

namespace NunSkillTemplates {

lb::TemplatePtr Angel() {
  return std::make_shared<const lb::Template>(kAngel, [](lb::SceneObject* parent) {
    namespace P = Palette;
    lb::SceneObject* root = lb::SceneObject::Create(kAngel, parent);
    SkillObjects::Draw(root, SkillObjects::Flat("nun_angel_glow", lb::ShapeKind::Ellipse, {0.6f, 0.6f}, P::AngelGlow, 0.35f), 4);
    for (float side : {-1.0f, 1.0f}) {
      lb::SceneObject* wing = lb::SceneObject::Create("Wing", root);
      wing->SetLocalPosition({0.13f * side, 0.06f});
      // The sign of side mirrors place and tilt: the wings sit at x -0.13 and 0.13, turned by -25
      // and 25 degrees.
      wing->SetLocalRotation(25 * side);
      SkillObjects::Draw(wing, SkillObjects::Flat("nun_angel_wing", lb::ShapeKind::Ellipse, {0.22f, 0.12f}, P::AngelWing, 0.95f), 5);
    }
    lb::SceneObject* body = lb::SceneObject::Create("Body", root);
    SkillObjects::Draw(body, SkillObjects::Flat("nun_angel_body", lb::ShapeKind::Ellipse, {0.12f, 0.22f}, P::NunMain, 1), 6);
    lb::SceneObject* halo = lb::SceneObject::Create("Halo", root);
    halo->SetLocalPosition({0, 0.16f});
    SkillObjects::Draw(halo, SkillObjects::Flat("nun_angel_halo", lb::ShapeKind::Ellipse, {0.14f, 0.05f}, P::MonkHalo, 1), 7);
    root->AddComponent<NunAngelController>();
    return root;
  });
}

void Register(lb::Assets& assets) { assets.RegisterTemplate(Angel()); }

}  // namespace NunSkillTemplates
