/*
 * Turns shown scene objects into draw commands. Showing a component registers it with the Renderer
 * and hiding it removes it; in between, Submit is called for each frame. Submit starts from Base,
 * which fills the shared fields, then adds its own geometry and hands the command to the list. A
 * trail also gathers points in the late update and reads them back, newest first, when it submits.
 */
#include "engine/render/renderers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {

namespace {
Affine2 ObjectMatrix(const SceneObject& o) { return Affine2::FromTRS(o.Position(), o.Rotation(), o.LossyScale()); }
}  // namespace

// ---- RendererComponent ----

SortKey RendererComponent::Key() const {
  const SceneObject* o = &Owner();
  // Walks from the object itself up through its parents and stops at the nearest shown group; a
  // hidden group is passed over. A member at Effect, 2 below a group at Default, 5 gets the key
  // {Default, 5, 2, 2}.
  for (; o; o = o->Parent()) {
    auto* g = o->GetComponent<SortingGroup>();
    if (g && g->IsShown()) {
      return {g->sortingLayer, g->sortingOrder, static_cast<int>(sortingLayer), orderInLayer};
    }
  }
  return {sortingLayer, orderInLayer, 0, 0};
}

void RendererComponent::OnShow() { Renderer::Get().AddDrawable(this); }

void RendererComponent::OnHide() {
  // The service may be absent here, which TryService reports as null.
  if (auto* r = Engine::Current().TryService<Renderer>()) r->RemoveDrawable(this);
}

DrawCommand RendererComponent::Base(DrawKind kind) const {
  DrawCommand c;
  c.kind = kind;
  c.space = DrawSpace::World;
  c.objectLayer = Owner().layer;
  c.key = Key();
  c.effect = DrawEffect::From(material.get());
  return c;
}

// ---- SpriteRenderer ----

void SpriteRenderer::SetSprite(std::string_view name) { sprite = &Sprites::Get(name); }

Rect SpriteRenderer::Bounds() const {
  if (!sprite) return {Owner().Position().x, Owner().Position().y, 0, 0};
  // A default pass maps world units onto themselves, so the bounds stay in world units.
  RenderPass identity;
  DrawCommand c = Base(DrawKind::Sprite);
  c.rect = {-sprite->size.x * sprite->pivot.x, -sprite->size.y * sprite->pivot.y, sprite->size.x, sprite->size.y};
  c.transform = ObjectMatrix(Owner());
  return CommandBounds(c, identity);
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!sprite) return;
  DrawCommand c = Base(DrawKind::Sprite);
  c.sprite = sprite;
  c.rect = {-sprite->size.x * sprite->pivot.x, -sprite->size.y * sprite->pivot.y, sprite->size.x, sprite->size.y};
  c.transform = ObjectMatrix(Owner());
  c.tint = color;
  c.flipX = flipX;
  c.flipY = flipY;
  list.Add(std::move(c));
}

// ---- LineRenderer ----

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec2 p) {
  if (index < 0 || index >= PositionCount()) throw std::out_of_range("line position index out of range");
  positions_[static_cast<size_t>(index)] = p;
}

Vec2 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) throw std::out_of_range("line position index out of range");
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::Submit(DrawList& list) {
  if (positions_.size() < 2) return;
  DrawCommand c = Base(DrawKind::Line);
  c.points = positions_;
  if (!useWorldSpace) c.transform = ObjectMatrix(Owner());
  c.widths = {startWidth, endWidth};
  c.colors = {startColor, endColor};
  c.loop = loop;
  list.Add(std::move(c));
}

// ---- TrailRenderer ----

void TrailRenderer::OnShow() {
  RendererComponent::OnShow();
  // A pooled effect shown somewhere new must not draw a streak from where
  // it was last.
  points_.clear();
}

void TrailRenderer::Trim() {
  int64_t now = Time::ScaledMicros();
  auto keep = static_cast<int64_t>(static_cast<double>(time) * 1e6);
  while (!points_.empty() && now - points_.front().bornMicros > keep) points_.pop_front();
}

void TrailRenderer::OnLateUpdate() {
  // Trimming comes before the emitting test, so a trail that has stopped emitting still shrinks
  // away.
  Trim();
  if (!emitting) return;
  Vec2 p = Owner().Position();
  if (points_.empty() || Vec2::Distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, Time::ScaledMicros()});
}

void TrailRenderer::Submit(DrawList& list) {
  if (points_.empty()) return;
  int64_t now = Time::ScaledMicros();
  float span = time > 0 ? time : 1e-6f;
  DrawCommand c = Base(DrawKind::Line);
  Vec2 head = Owner().Position();
  auto add = [&](Vec2 p, int64_t born) {
    // With time 0.3, a point born 0.15 s ago has age 0.5 and, at the default widths, is 0.1 wide.
    // The clamp holds points that outlived the span since the last trim at the end values.
    float age = mathf::Clamp01(static_cast<float>(now - born) / 1e6f / span);
    c.points.push_back(p);
    c.colors.push_back(Color::Lerp(startColor, endColor, age));
    c.widths.push_back(mathf::Lerp(startWidth, endWidth, age));
  };
  // The head is left out when it sits on the newest point, which would give a segment without
  // length.
  if (Vec2::Distance(points_.back().position, head) > 1e-5f) add(head, now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->bornMicros);
  if (c.points.size() < 2) return;
  list.Add(std::move(c));
}

}  // namespace lb
