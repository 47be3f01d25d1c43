#include "game/battle/heroes/health_bar.h"

#include <algorithm>

#include "engine/core/shape.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "game/core/ui/kit/palette.h"

void HealthBarControl::SetupHealthBar(float value) {
  pos.x = (value - 1) * minX;
  lb::SceneObject* fill = _val.TryGet();
  if (!fill) return;
  fill->SetLocalPosition({pos.x, pos.y});
  // The fill is drawn from its right edge; shrinking it by the same
  // fraction keeps its left edge at the frame's, so what slid out of the
  // frame is not drawn.
  fill->SetLocalScale({std::clamp(value, 0.0f, 1.0f), fill->LocalScale().y});
}

void HealthBarControl::HideHealthBar() { Owner().SetActive(false); }
void HealthBarControl::ShowHealthBar() { Owner().SetActive(true); }

namespace {
// Colours of the bars: heroes green, enemies the game's red, on the ink of
// the battlefield outlines.
constexpr lb::Color kFrame = Palette::Ink;
constexpr lb::Color kHeroFill = Palette::Primary;
constexpr lb::Color kEnemyFill = Palette::Warning;

const lb::SpriteDef& BarSprite(const char* name, lb::Vec2 size, lb::Color colour, lb::Vec2 pivot = {0.5f, 0.5f}) {
  if (const lb::SpriteDef* s = lb::Sprites::Find(name)) return *s;
  lb::SpriteDef def;
  def.name = name;
  def.size = size;
  def.pivot = pivot;
  lb::Shape box;
  box.kind = lb::ShapeKind::Rect;
  box.size = size;
  box.offset = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
  box.fill = colour;
  def.shapes.push_back(box);
  return lb::Sprites::Register(def);
}
}  // namespace

namespace HealthBarBuilder {

HealthBarControl* Build(lb::SceneObject& parent, lb::Vec2 localPos, bool forHero) {
  lb::SceneObject* bar = lb::SceneObject::Create("HealthBar", &parent);
  bar->SetLocalPosition(localPos);
  const float border = 0.015f;
  auto* frame = bar->AddComponent<lb::SpriteRenderer>();
  frame->sprite = &BarSprite("healthbar_frame", {kWidth + 2 * border, kHeight + 2 * border}, kFrame);
  frame->orderInLayer = 20;
  // The fill hangs from the frame's right edge: at local x 0 it covers the
  // whole bar.
  lb::SceneObject* edge = lb::SceneObject::Create("Fill", bar);
  edge->SetLocalPosition({kWidth / 2, 0});
  lb::SceneObject* fill = lb::SceneObject::Create("Val", edge);
  auto* fr = fill->AddComponent<lb::SpriteRenderer>();
  fr->sprite = forHero ? &BarSprite("healthbar_fill_hero", {kWidth, kHeight}, kHeroFill, {1, 0.5f})
                       : &BarSprite("healthbar_fill_enemy", {kWidth, kHeight}, kEnemyFill, {1, 0.5f});
  fr->orderInLayer = 21;
  bar->AddComponent<HealthBarComponent>();
  auto* control = bar->AddComponent<HealthBarControl>();
  control->_val = lb::Ref<lb::SceneObject>(fill);
  control->minX = kWidth;
  return control;
}

}  // namespace HealthBarBuilder
