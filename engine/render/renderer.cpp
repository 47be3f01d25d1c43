/*
 * Collects the frame's draw commands, sorts them into passes and hands the result to a backend. On
 * the render phase RenderNow clears the list, lets drawables and then submitters add to it, builds
 * one pass per camera in depth order and adds an overlay pass last. The passes point into the
 * command list, so it must stay unchanged until the next frame is built. Materials, the sprite
 * registry and the geometry functions support this: commands refer to registered sprites, and
 * LocalToScreen places a command in the pixels of its pass.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/core/guard.h"
#include "engine/render/camera.h"

namespace lb {

// ---- sorting layers ----

const char* SortingLayerName(SortingLayer layer) {
  switch (layer) {
    case SortingLayer::Background: return "Background";
    case SortingLayer::Default: return "Default";
    case SortingLayer::Effect: return "Effect";
    case SortingLayer::UI: return "UI";
  }
  return "Default";
}

// Unknown names, including misspelt ones, quietly become Default.
SortingLayer SortingLayerFromName(std::string_view name) {
  if (name == "Background") return SortingLayer::Background;
  if (name == "Effect") return SortingLayer::Effect;
  if (name == "UI") return SortingLayer::UI;
  return SortingLayer::Default;
}

// Compares layer, order, innerLayer and innerOrder, the earlier ones first. RenderNow packs the
// same four fields in the same order for speed, so a change here needs the same change there.
bool operator<(const SortKey& a, const SortKey& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
  return a.innerOrder < b.innerOrder;
}

// ---- materials ----

namespace {
// The value a property has in a given mode until the material sets it. The mode is part of the
// match, so "_Tiles" has a default under TilingWipe and none under Crack.
struct PropertyDefault {
  DrawMode mode;
  const char* name;
  float value;
};
constexpr PropertyDefault kDefaults[] = {
    {DrawMode::GreyScale, "_EffectAmount", 1},  {DrawMode::AdditiveWhite, "_Additive", 0},
    {DrawMode::TilingWipe, "_TilingRatio", 2},  {DrawMode::TilingWipe, "_Tiles", 8},
    {DrawMode::Crack, "_CrackRatio", 0},        {DrawMode::Crack, "_FillRatio", 0},
    {DrawMode::Crack, "_isSlash", 0},
};
}  // namespace

Material::Material(DrawMode mode, std::string name) : mode_(mode), name_(std::move(name)) {}

void Material::SetFloat(std::string_view property, float value) {
  // Materials carry few properties, so a linear search is enough. An existing entry is
  // overwritten, which keeps each name in the list once.
  for (auto& [k, v] : floats_)
    if (k == property) {
      v = value;
      return;
    }
  floats_.emplace_back(std::string(property), value);
}

// Looks in three places in turn: the value set on this material, the default for its mode, and
// then the caller's fallback.
float Material::GetFloat(std::string_view property, float fallback) const {
  for (auto& [k, v] : floats_)
    if (k == property) return v;
  for (auto& d : kDefaults)
    if (d.mode == mode_ && property == d.name) return d.value;
  return fallback;
}

// Also true for a property that was never set but has a default in this material's mode.
bool Material::HasFloat(std::string_view property) const {
  for (auto& [k, v] : floats_)
    if (k == property) return true;
  for (auto& d : kDefaults)
    if (d.mode == mode_ && property == d.name) return true;
  return false;
}

// Flattens a material into the few numbers a draw command carries. What amount and fill mean
// depends on the mode: for Crack they are the crack and fill ratios, for TilingWipe the tiling
// ratio and the tile count. Each name read here has an entry in kDefaults for its mode, so an
// unset property still gets a defined value. No material gives the default effect.
DrawEffect DrawEffect::From(const Material* m) {
  DrawEffect e;
  if (!m) return e;
  e.mode = m->Mode();
  switch (e.mode) {
    case DrawMode::Normal: break;
    case DrawMode::GreyScale: e.amount = m->GetFloat("_EffectAmount"); break;
    case DrawMode::AdditiveWhite: e.amount = m->GetFloat("_Additive"); break;
    case DrawMode::TilingWipe:
      e.amount = m->GetFloat("_TilingRatio");
      e.fill = m->GetFloat("_Tiles");
      break;
    case DrawMode::Crack:
      e.amount = m->GetFloat("_CrackRatio");
      e.fill = m->GetFloat("_FillRatio");
      e.slash = m->GetFloat("_isSlash");
      break;
  }
  return e;
}

// ---- draw list ----

DrawCommand& DrawList::Add(DrawCommand command) {
  // The sequence is the command's place in the list, hence unique within a frame. It settles ties
  // between equal sort keys, so that commands added first are drawn first.
  command.sequence = static_cast<uint32_t>(commands_.size());
  commands_.push_back(std::move(command));
  return commands_.back();
}

DrawCommand& DrawList::Sprite(const SpriteDef& sprite, const Affine2& transform, Color tint, SortKey key,
                              DrawSpace space) {
  DrawCommand c;
  c.kind = DrawKind::Sprite;
  c.space = space;
  // Just the address is kept, so the sprite must live until the frame has been drawn. Registered
  // sprites do.
  c.sprite = &sprite;
  // The rectangle is in sprite units around the pivot: a size of 2 by 4 with its pivot at (0.5,
  // 0.5) starts at (-1, -2). The transform does the placing.
  c.rect = {-sprite.size.x * sprite.pivot.x, -sprite.size.y * sprite.pivot.y, sprite.size.x, sprite.size.y};
  c.transform = transform;
  c.tint = tint;
  c.key = key;
  return Add(std::move(c));
}

// Here the rectangle itself gives place and size, so the sprite's own size and pivot are not used
// and the transform keeps its default.
DrawCommand& DrawList::SpriteRect(const SpriteDef& sprite, Rect rect, Color tint, SortKey key, DrawSpace space) {
  DrawCommand c;
  c.kind = DrawKind::Sprite;
  c.space = space;
  c.sprite = &sprite;
  c.rect = rect;
  c.tint = tint;
  c.key = key;
  return Add(std::move(c));
}

DrawCommand& DrawList::Quad(Rect rect, Color top, Color bottom, SortKey key, DrawSpace space) {
  DrawCommand c;
  c.kind = DrawKind::Quad;
  c.space = space;
  c.rect = rect;
  c.key = key;
  // Corner 0 is (x, y): the bottom in the world (y up), the top on screen.
  Color low = space == DrawSpace::World ? bottom : top;
  Color high = space == DrawSpace::World ? top : bottom;
  // Corners 0 and 1 share the edge at y, and corners 2 and 3 the edge at y + h.
  c.corners[0] = c.corners[1] = low;
  c.corners[2] = c.corners[3] = high;
  return Add(std::move(c));
}

DrawCommand& DrawList::Line(std::vector<Vec2> points, float width, Color start, Color end, SortKey key,
                            DrawSpace space) {
  DrawCommand c;
  c.kind = DrawKind::Line;
  c.space = space;
  c.points = std::move(points);
  // One width serves the whole line, while the two colours stand for its start and end.
  c.widths = {width};
  c.colors = {start, end};
  c.key = key;
  return Add(std::move(c));
}

DrawCommand& DrawList::Text(std::vector<TextPiece> pieces, Vec2 position, SortKey key, DrawSpace space, Vec2 align) {
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.space = space;
  c.pieces = std::move(pieces);
  // The position goes into the translation of the transform, so the text is laid out around its
  // own origin and align decides which part of it sits there.
  c.transform = Affine2{1, 0, 0, 1, position.x, position.y};
  c.align = align;
  c.key = key;
  return Add(std::move(c));
}

// ---- sprites ----

namespace {
// Looked up by name for every drawn image each frame: a hash finds it with
// one string comparison; the ordered map gives the names in order.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// The deque owns the definitions and both maps point into it. It has to be a container that leaves
// its elements in place when it grows at the end, since draw commands and callers hold these
// addresses.
struct SpriteStore {
  std::deque<SpriteDef> defs;
  std::map<std::string, const SpriteDef*, std::less<>> byName;
  std::unordered_map<std::string, const SpriteDef*, NameHash, std::equal_to<>> index;
};
SpriteStore& Store() {
  // Built on first use, so sprites can be registered from static initialisers in other source
  // files whatever order those run in.
  static SpriteStore store;
  return store;
}
}  // namespace

// Registering a name again points both maps at the new definition. The old one stays in the deque,
// so references handed out earlier remain valid but keep showing the old sprite.
const SpriteDef& Sprites::Register(SpriteDef def) {
  auto& s = Store();
  s.defs.push_back(std::move(def));
  const SpriteDef* p = &s.defs.back();
  s.byName[p->name] = p;
  s.index[p->name] = p;
  return *p;
}

const SpriteDef* Sprites::Find(std::string_view name) {
  auto& s = Store();
  auto it = s.index.find(name);
  return it == s.index.end() ? nullptr : it->second;
}

// For sprites that must exist: a missing name throws, where Find returns null.
const SpriteDef& Sprites::Get(std::string_view name) {
  const SpriteDef* p = Find(name);
  if (!p) throw std::out_of_range("no sprite named '" + std::string(name) + "'");
  return *p;
}

std::vector<std::string> Sprites::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Store().byName) out.push_back(k);
  return out;
}

// ---- geometry ----

Rect LocalBounds(const DrawCommand& c) {
  // A negative width or height marks a mirrored rectangle. It is turned into the same area with
  // positive sides: x 5 with width -3 becomes x 2 with width 3.
  auto norm = [](Rect r) {
    if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
    if (r.h < 0) r = {r.x, r.y + r.h, r.w, -r.h};
    return r;
  };
  switch (c.kind) {
    case DrawKind::Sprite:
    case DrawKind::Quad: return norm(c.rect);
    case DrawKind::Line: {
      if (c.points.empty()) return {};
      // The widest point sets the margin for the whole line, half of it on each side, so the box
      // may be roomier than a tapering line needs.
      float w = 0;
      for (float x : c.widths) w = std::max(w, x);
      float minx = c.points[0].x, maxx = minx, miny = c.points[0].y, maxy = miny;
      for (Vec2 p : c.points) {
        minx = std::min(minx, p.x);
        maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
      }
      return {minx - w / 2, miny - w / 2, maxx - minx + w, maxy - miny + w};
    }
    case DrawKind::Text: {
      // The alignment shifts the box by a share of its measured size: (0, 0) starts it at the
      // origin and (0.5, 0.5) centres it there.
      TextMetrics m = MeasureRun(c.pieces);
      return {-c.align.x * m.width, -c.align.y * m.height, m.width, m.height};
    }
  }
  return {};
}

// Screen commands are already in screen pixels, so their own transform is enough. World commands
// go through their transform first and then the camera's.
Affine2 LocalToScreen(const DrawCommand& c, const RenderPass& pass) {
  if (c.space == DrawSpace::Screen) return c.transform;
  Affine2 m = pass.worldToScreen * c.transform;
  if (c.kind == DrawKind::Text) {
    // Text is measured in pixels with y down, while the world is in units with y up. Scaling by
    // one over the pixels per unit cancels the camera's scale: at 50 pixels per unit, a 20-pixel
    // letter becomes 0.4 units and comes out as 20 pixels again. The minus sign keeps it upright.
    float u = pass.pixelsPerUnit > 0 ? 1 / pass.pixelsPerUnit : 1;
    m = m * Affine2{u, 0, 0, -u, 0, 0};
  }
  return m;
}

Rect CommandBounds(const DrawCommand& c, const RenderPass& pass) {
  Rect r = LocalBounds(c);
  Affine2 m = LocalToScreen(c, pass);
  // All four corners are needed, because after a rotation or a mirroring any of them can be the
  // outermost.
  Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
               m.Apply({r.x, r.y + r.h})};
  float minx = p[0].x, maxx = minx, miny = p[0].y, maxy = miny;
  for (auto& q : p) {
    minx = std::min(minx, q.x);
    maxx = std::max(maxx, q.x);
    miny = std::min(miny, q.y);
    maxy = std::max(maxy, q.y);
  }
  return {minx, miny, maxx - minx, maxy - miny};
}

// Follows the passes and the sorted commands within them, which is the order of painting. A world
// command seen by two cameras appears twice, with bounds for each.
std::vector<RenderFrame::Item> RenderFrame::DrawOrder() const {
  std::vector<Item> out;
  for (auto& pass : passes)
    for (auto* c : pass.commands) out.push_back({c, CommandBounds(*c, pass)});
  return out;
}

std::vector<RenderFrame::Item> RenderFrame::ItemsOfKind(DrawKind kind) const {
  std::vector<Item> out;
  for (auto& pass : passes)
    for (auto* c : pass.commands)
      if (c->kind == kind) out.push_back({c, CommandBounds(*c, pass)});
  return out;
}

// ---- renderer ----

Renderer::Renderer(Engine& engine) : engine_(engine) {
  // The hook captures this renderer, so the destructor must remove it before the object goes away.
  hook_ = engine_.AddHook(Phase::Render, [this] { RenderNow(); });
}

Renderer::~Renderer() { engine_.RemoveHook(hook_); }

Renderer& Renderer::Get() { return Engine::Current().Service<Renderer>(); }

void Renderer::SetBackend(std::shared_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

void Renderer::AddDrawable(Drawable* d) {
  // Adding the same drawable twice has no effect, otherwise it would be submitted twice per frame.
  if (std::find(drawables_.begin(), drawables_.end(), d) == drawables_.end()) drawables_.push_back(d);
}

void Renderer::RemoveDrawable(Drawable* d) {
  // Counted even when d was not in the list. RenderNow compares this number to learn whether
  // anything may have been removed while it was submitting.
  ++drawableRemovals_;
  drawables_.erase(std::remove(drawables_.begin(), drawables_.end(), d), drawables_.end());
}

Renderer::SubmitterId Renderer::AddSubmitter(std::function<void(DrawList&)> submit, int order) {
  SubmitterId id = nextSubmitter_++;
  Submitter s{id, order, std::move(submit)};
  // upper_bound places the new entry after those with an equal order, so equal ones run in the
  // order they were added. With orders 0, 0 and 5 present, another 0 goes third.
  auto it = std::upper_bound(submitters_.begin(), submitters_.end(), s,
                             [](const Submitter& a, const Submitter& b) { return a.order < b.order; });
  submitters_.insert(it, std::move(s));
  return id;
}

void Renderer::RemoveSubmitter(SubmitterId id) {
  submitters_.erase(std::remove_if(submitters_.begin(), submitters_.end(),
                                   [id](const Submitter& s) { return s.id == id; }),
                    submitters_.end());
}

void Renderer::AddCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void Renderer::RemoveCamera(Camera* c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end()); }

std::vector<Camera*> Renderer::Cameras() const {
  std::vector<Camera*> out = cameras_;
  // Lower depths come first and are painted underneath. The sort is stable, so cameras of equal
  // depth keep the order in which they were added.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

float Renderer::WindowScale() const {
  // The smaller ratio makes the whole reference area fit the window without distortion. A window
  // twice the reference width at the same height has a scale of 1, and WindowOffset leaves half a
  // reference width free on either side.
  return std::min(windowSize_.x / kReferenceWidth, windowSize_.y / kReferenceHeight);
}

Vec2 Renderer::WindowOffset() const {
  float s = WindowScale();
  return {(windowSize_.x - kReferenceWidth * s) / 2, (windowSize_.y - kReferenceHeight * s) / 2};
}

Vec2 Renderer::WindowToScreen(Vec2 w) const {
  float s = WindowScale();
  Vec2 o = WindowOffset();
  // A window without a width or height has a scale of 0, which cannot be inverted.
  return s > 0 ? (w - o) / s : Vec2{};
}

Vec2 Renderer::ScreenToWindow(Vec2 p) const { return p * WindowScale() + WindowOffset(); }

void Renderer::RenderNow() {
  list_.Clear();
  // Iterates over a copy, since a submission may add or remove drawables and that would upset the
  // loop. Ones added meanwhile wait for the next frame.
  std::vector<Drawable*> drawables = drawables_;
  const uint64_t removals = drawableRemovals_;
  // Named only when a submission fails: naming every drawable every frame
  // costs more than most submissions.
  auto who = [](Drawable* d) -> std::string {
    auto* comp = dynamic_cast<Component*>(d);
    return comp ? comp->Name() : std::string("renderer");
  };
  for (Drawable* d : drawables) {
    // A drawable removed by another's submission is skipped.
    if (drawableRemovals_ != removals && std::find(drawables_.begin(), drawables_.end(), d) == drawables_.end())
      continue;
    try {
      d->Submit(list_);
    } catch (const std::exception& e) {
      LogFailure("render", who(d), e.what());
    } catch (...) {
      LogFailure("render", who(d), "unknown exception");
    }
  }
  std::vector<Submitter> subs = submitters_;
  for (auto& s : subs) Guarded("render", "submitter", [&] { s.fn(list_); });

  frame_ = RenderFrame{};
  frame_.frameCount = Time::FrameCount();
  // Sequences are unique, so the order is total and a plain sort keeps it.
  // The keys are sorted beside their commands: reaching into the commands
  // for every comparison costs more than the sort itself.
  // Each pair of the key's ints is packed into one word that compares as
  // they do, one after the other (the sign bit flipped orders them as
  // unsigned).
  struct Keyed {
    uint64_t outer, inner, sequence;
    const DrawCommand* command;
  };
  // Flipping the sign bit makes negative orders sort below positive ones: -1 becomes 0x7fffffff
  // and 0 becomes 0x80000000.
  auto pack = [](int hi, int lo) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(hi) ^ 0x80000000u) << 32) |
           (static_cast<uint32_t>(lo) ^ 0x80000000u);
  };
  const auto before = [](const Keyed& a, const Keyed& b) {
    if (a.outer != b.outer) return a.outer < b.outer;
    if (a.inner != b.inner) return a.inner < b.inner;
    return a.sequence < b.sequence;
  };
  // Most drawables submit their commands in order, so a list comes in a
  // few sorted runs: they are found and merged two by two, which costs a
  // fraction of sorting the whole list. The order is total, so the result
  // is the one a sort gives.
  std::vector<Keyed> keyed, merged;
  std::vector<size_t> runs;
  auto sorted = [&](std::vector<const DrawCommand*>& v) {
    keyed.clear();
    keyed.reserve(v.size());
    for (const DrawCommand* c : v)
      keyed.push_back({pack(static_cast<int>(c->key.layer), c->key.order), pack(c->key.innerLayer, c->key.innerOrder),
                       static_cast<uint64_t>(c->sequence), c});
    runs.clear();
    runs.push_back(0);
    // A new run starts wherever a command belongs before its predecessor. The list ends up holding
    // each run's start plus the total length, so two entries mean that everything is sorted, which
    // also covers an empty list.
    for (size_t i = 1; i < keyed.size(); ++i)
      if (before(keyed[i], keyed[i - 1])) runs.push_back(i);
    runs.push_back(keyed.size());
    while (runs.size() > 2) {
      merged.resize(keyed.size());
      size_t kept = 0;
      for (size_t r = 0; r + 1 < runs.size(); r += 2) {
        // Runs are merged in pairs, and an odd last one is merged with an empty range, which
        // copies it across. With starts 0, 4, 7 and end 9, the first round merges 0-4 with 4-7 and
        // copies 7-9, leaving 0, 7 and 9.
        const size_t lo = runs[r], mid = runs[r + 1], hi = r + 2 < runs.size() ? runs[r + 2] : mid;
        std::merge(keyed.begin() + lo, keyed.begin() + mid, keyed.begin() + mid, keyed.begin() + hi, merged.begin() + lo, before);
        // Rewriting runs in place works because kept stays behind the entries that are still to be
        // read.
        runs[kept++] = lo;
      }
      runs[kept++] = keyed.size();
      runs.resize(kept);
      std::swap(keyed, merged);
    }
    for (size_t i = 0; i < v.size(); ++i) v[i] = keyed[i].command;
  };
  for (Camera* cam : Cameras()) {
    RenderPass pass;
    pass.camera = cam;
    pass.viewport = cam->ViewportPixels();
    pass.clear = cam->clearFlags == CameraClear::SolidColor;
    pass.clearColor = cam->clearColor;
    pass.worldToScreen = cam->WorldToScreenMatrix();
    pass.pixelsPerUnit = cam->PixelsPerUnit();
    for (auto& c : list_.Commands()) {
      // World commands join every camera whose Culls accepts their layer, so one command can be in
      // several passes. Screen commands tied to a camera go to that camera's pass alone.
      if (c.space == DrawSpace::World ? cam->Culls(c.objectLayer) : c.camera == cam) pass.commands.push_back(&c);
    }
    sorted(pass.commands);
    frame_.passes.push_back(std::move(pass));
  }
  // Screen commands without a camera go into a last pass over the full reference area, so they are
  // painted on top of what the cameras show.
  RenderPass overlay;
  overlay.viewport = {0, 0, kReferenceWidth, kReferenceHeight};
  for (auto& c : list_.Commands())
    if (c.space == DrawSpace::Screen && !c.camera) overlay.commands.push_back(&c);
  sorted(overlay.commands);
  frame_.passes.push_back(std::move(overlay));

  ++framesRendered_;
  // Without a backend the frame is still built and counted, so it can be inspected even though
  // nothing is drawn.
  if (backend_) Guarded("render", "backend", [&] { backend_->DrawFrame(frame_); });
}

}  // namespace lb
