/*
 * Builds the templates of four skill effects from shapes drawn in code and hands them to the asset
 * store. Each template carries a builder that creates a root under the given parent, adds the
 * components that drive it and hangs the drawn children below. The looks go through Sprite, which
 * keeps one registered definition per name, so objects built from the same template share them.
 */
#include "game/battle/skills/storm_skill_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "game/battle/effects/shields.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/thor_skill_tree.h"
#include "game/battle/skills/vampire_skill_tree.h"
#include "game/battle/skills/zeus_skill_tree.h"
#include "game/core/ui/kit/palette.h"

namespace {
// Used for both the shield's collider and its drawing, so what is seen matches what is touched.
// Shape sizes are full widths, hence 2 x 0.6 = 1.2.
constexpr float kShieldRadius = 0.6f;

lb::Shape Fill(lb::ShapeKind kind, lb::Vec2 size, lb::Color c, float alpha = 1, lb::Vec2 offset = {}) {
  lb::Shape s;
  s.kind = kind;
  s.size = size;
  s.offset = offset;
  s.fill = c;
  // The parameter replaces the color's own alpha and does not multiply it, so a half-transparent
  // palette color comes out opaque by default.
  s.fill.a = alpha;
  return s;
}

lb::Shape Zigzag(std::vector<lb::Vec2> points, float thickness, lb::Color c) {
  lb::Shape s;
  s.kind = lb::ShapeKind::Line;
  s.points = std::move(points);
  s.thickness = thickness;
  s.fill = c;
  return s;
}

// Two different looks need two different names, since a known name returns the earlier definition
// and drops the shapes passed in. Callers build those shapes on every call, even when the name is
// already registered.
const lb::SpriteDef& Sprite(const char* name, lb::Vec2 size, std::vector<lb::Shape> shapes) {
  if (const lb::SpriteDef* s = lb::Sprites::Find(name)) return *s;
  lb::SpriteDef d;
  d.name = name;
  d.size = size;
  d.shapes = std::move(shapes);
  return lb::Sprites::Register(d);
}

lb::SceneObject* Drawn(const char* name, lb::SceneObject* parent, const lb::SpriteDef& sprite, int order) {
  lb::SceneObject* o = lb::SceneObject::Create(name, parent);
  auto* r = o->AddComponent<lb::SpriteRenderer>();
  // The renderer keeps only the address, so `sprite` must be a registered definition and not a
  // local one.
  r->sprite = &sprite;
  r->sortingLayer = lb::SortingLayer::Effect;
  r->orderInLayer = order;
  return o;
}

// A bolt from high above down to its foot at the origin (drawn at full size;
// the skill scales it to about a third).
const lb::SpriteDef& Bolt() {
  const std::vector<lb::Vec2> path{{0.4f, 12}, {-0.6f, 9}, {0.5f, 6.5f}, {-0.5f, 4}, {0.4f, 2}, {0, 0}};
  // One path drawn at two thicknesses, 0.45 and 0.16, keeps the core inside the bolt along its
  // whole length. Moving a point moves both.
  return Sprite("thor_skill_bolt", {3, 24},
                {Zigzag(path, 0.45f, Palette::ThorBolt), Zigzag(path, 0.16f, Palette::ThorBoltCore)});
}

const lb::SpriteDef& Zeus(bool striking) {
  std::vector<lb::Shape> shapes{
      Fill(lb::ShapeKind::Ellipse, {0.9f, 0.35f}, Palette::ZeusDark, 0.7f, {0, -0.42f}),  // the cloud he rides
      Fill(lb::ShapeKind::Capsule, {0.34f, 0.62f}, Palette::ZeusMain, 1, {0, 0}),
      Fill(lb::ShapeKind::Ellipse, {0.26f, 0.26f}, Palette::PaleSkin, 1, {0, 0.42f}),
      Fill(lb::ShapeKind::Ellipse, {0.22f, 0.2f}, Palette::ZeusDark, 1, {0, 0.3f}),  // beard
      Fill(lb::ShapeKind::Star, {0.2f, 0.14f}, Palette::ZeusAccent, 1, {0, 0.58f}),
  };
  // The strike pose is the flying figure plus a thunderbolt and a glow, so a change to the body
  // above shows in both poses.
  if (striking) {
    shapes.push_back(Zigzag({{0.25f, 0.5f}, {0.45f, 0.1f}, {0.3f, -0.3f}, {0.55f, -1.2f}}, 0.08f, Palette::ZeusThunder));
    shapes.push_back(Fill(lb::ShapeKind::Ellipse, {1.4f, 1.4f}, Palette::ZeusThunder, 0.25f));
  }
  // The names must differ: under a shared one, whichever pose was asked for first would be
  // returned for both.
  return Sprite(striking ? "zeus_skill_strike" : "zeus_skill_fly", {1.6f, 1.6f}, std::move(shapes));
}

const lb::SpriteDef& BatBody() {
  lb::Shape wings = Fill(lb::ShapeKind::Polygon, {0.5f, 0.3f}, Palette::VampireBat);
  // The outline runs from the left wing tip across the top to the right tip and closes through the
  // low point at (0, -0.12). Its x range of -0.25 to 0.25 fills the 0.5 width given as the size.
  wings.points = {{-0.25f, 0.12f}, {-0.12f, -0.02f}, {0, 0.06f}, {0.12f, -0.02f}, {0.25f, 0.12f}, {0, -0.12f}};
  return Sprite("vampire_skill_bat", {0.5f, 0.3f},
                {wings,
                 Fill(lb::ShapeKind::Ellipse, {0.12f, 0.14f}, Palette::VampireBat),
                 Fill(lb::ShapeKind::Ellipse, {0.03f, 0.03f}, Palette::VampireBatEye, 1, {-0.025f, 0.02f}),
                 Fill(lb::ShapeKind::Ellipse, {0.03f, 0.03f}, Palette::VampireBatEye, 1, {0.025f, 0.02f})});
}
}  // namespace

namespace StormSkillTemplates {

lb::TemplatePtr ThorBolt() {
  // The builder captures nothing, so it can run long after this function has returned.
  return std::make_shared<const lb::Template>(kThorBolt, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kThorBolt, parent);
    Drawn("Bolt", root, Bolt(), 7);
    Drawn("Flash", root,
          Sprite("thor_skill_flash", {2.4f, 1.2f},
                 {Fill(lb::ShapeKind::Ellipse, {2.4f, 1.2f}, Palette::ThorBolt, 0.45f),
                  Fill(lb::ShapeKind::Star, {1.2f, 0.8f}, Palette::ThorBoltCore, 0.9f)}),
          8);
    // The lifetime is read from the skill tree's own constant, so changing it there changes how
    // long the drawn bolt lasts.
    root->AddComponent<SkillEffectLifetime>()->seconds = ThorSkillTree::kBoltLife;
    return root;
  });
}

lb::TemplatePtr ZeusFigure() {
  return std::make_shared<const lb::Template>(kZeusFigure, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kZeusFigure, parent);
    auto* figure = root->AddComponent<ZeusActiveSkill>();
    // Both poses are created up front at the same order and passed on as references, so the
    // component reaches them without searching the children by name.
    figure->flyPose = lb::Ref<lb::SceneObject>(Drawn("Fly", root, Zeus(false), 7));
    figure->thunderPose = lb::Ref<lb::SceneObject>(Drawn("Thunder", root, Zeus(true), 7));
    return root;
  });
}

lb::TemplatePtr ZeusShield() {
  return std::make_shared<const lb::Template>(kZeusShield, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kZeusShield, parent);
    root->AddComponent<lb::Collider>()->SetCircle(kShieldRadius);
    root->AddComponent<ShieldZeus>();
    // No time is set here, so the component keeps its own default unless the code that places the
    // shield gives it one.
    root->AddComponent<DestroyAfterTimeControl>();
    lb::Shape ring = Fill(lb::ShapeKind::Ring, {2 * kShieldRadius, 2 * kShieldRadius}, Palette::ZeusShield, 0.8f);
    // Fill has no thickness parameter, so the ring's line width is set on the finished shape
    // before it is copied into the sprite.
    ring.thickness = 0.05f;
    Drawn("Look", root,
          Sprite("zeus_skill_shield", {2 * kShieldRadius, 2 * kShieldRadius},
                 {Fill(lb::ShapeKind::Ellipse, {2 * kShieldRadius, 2 * kShieldRadius}, Palette::ZeusShield, 0.2f),
                  ring}),
          4);
    return root;
  });
}

lb::TemplatePtr VampireBat() {
  return std::make_shared<const lb::Template>(kVampireBat, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kVampireBat, parent);
    auto* move = root->AddComponent<BatMove>();
    // The smoke's shift of 0.12 along x is part of the shape; the child object itself is not
    // moved. It takes order 5 and the body 6.
    move->smoke = lb::Ref<lb::SceneObject>(Drawn(
        "smoke", root,
        Sprite("vampire_skill_smoke", {0.4f, 0.25f},
               {Fill(lb::ShapeKind::Ellipse, {0.4f, 0.25f}, Palette::VampireSmoke, 0.35f, {0.12f, 0})}),
        5));
    move->sprBat = lb::Ref<lb::SceneObject>(Drawn("Sprite", root, BatBody(), 6));
    return root;
  });
}

// Only templates are created at this point; the sprites and scene objects are made when a builder
// runs.
void Register(lb::Assets& assets) {
  assets.RegisterTemplate(ThorBolt());
  assets.RegisterTemplate(ZeusFigure());
  assets.RegisterTemplate(ZeusShield());
  assets.RegisterTemplate(VampireBat());
}

}  // namespace StormSkillTemplates
