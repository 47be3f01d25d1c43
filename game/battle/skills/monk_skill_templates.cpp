/*
 * Draws the line between the Monk and his partner as a curve whose middle shifts at random.
 * SetupLink stores both ends and draws at once; after that OnUpdate redraws on every tenth frame,
 * so the line follows the two and keeps trembling. The template at the end builds the object with
 * its renderer and this component.
 */
#include "game/battle/skills/monk_skill_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/core/ui/kit/palette.h"

namespace {
constexpr lb::Vec2 kFromOffset{0.15f, 0.5f};
constexpr lb::Vec2 kToOffset{0, 0.5f};

// Gives a random value within a tenth of m: 3 becomes something from 2.7 to 3.3.
float Wobble(float m) { return lb::Random::Range(m - m / 10, m + m / 10); }
}  // namespace

void MonkLinkLine::OnCreate() {
  if (auto* r = Owner().GetComponent<lb::LineRenderer>()) lineRenderer = lb::Ref<lb::LineRenderer>(r);
}

void MonkLinkLine::SetupLink(lb::SceneObject& monk, lb::SceneObject& partner) {
  from = lb::Ref<lb::SceneObject>(&monk);
  to = lb::Ref<lb::SceneObject>(&partner);
  // Drawn at once, so that a line reused from the pool does not show its former curve until the
  // next redraw.
  Redraw();
}

void MonkLinkLine::OnUpdate() {
  ++frame;
  if (from && to && frame > kRedrawFrames - 1) {
    Redraw();
    frame = 0;
  }
}

void MonkLinkLine::Redraw() {
  lb::SceneObject* a = from.TryGet();
  lb::SceneObject* b = to.TryGet();
  lb::LineRenderer* line = lineRenderer.TryGet();
  // If an end or the renderer is gone, the line keeps its last points.
  if (!a || !b || !line) return;
  const lb::Vec2 start = a->Position() + kFromOffset;
  const lb::Vec2 end = b->Position() + kToOffset;
  const lb::Vec2 control{Wobble((start.x + end.x) / 2), Wobble((start.y + end.y) / 2)};
  line->SetPositions(BezierLogic::BezierPath2(start, end, control, kSpace));
}

namespace MonkSkillTemplates {

lb::TemplatePtr LinkLine() {
  return std::make_shared<const lb::Template>(kLinkLine, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kLinkLine, parent);
    auto* line = root->AddComponent<lb::LineRenderer>();
    line->sortingLayer = lb::SortingLayer::Effect;
    line->orderInLayer = 2;
    line->startWidth = 0.06f;
    line->endWidth = 0.04f;
    line->startColor = Palette::MonkLink.WithAlpha(0.9f);
    line->endColor = Palette::MonkHalo.WithAlpha(0.7f);
    // Added after the LineRenderer, so that OnCreate can find it; without it Redraw would do
    // nothing.
    root->AddComponent<MonkLinkLine>();
    return root;
  });
}

void Register(lb::Assets& assets) { assets.RegisterTemplate(LinkLine()); }

}  // namespace MonkSkillTemplates
