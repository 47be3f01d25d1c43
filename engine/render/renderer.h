#pragma once
// The drawing API. Every frame, world components (sprites, lines, trails,
// particles, skeletons) and the UI submit draw commands to a DrawList; the
// Renderer sorts them into passes (one per camera, by depth, then the screen
// overlay) and hands the frame to its backend: headless (records only) or
// SDL (pixels).
//
// Spaces. A World command is in world units (y up) and is drawn by every
// camera whose culling mask holds the command's object layer. A Screen
// command is in reference pixels (1080 x 1920, origin top-left, y down);
// with `camera` set it is sorted into that camera's pass together with the
// world commands (a camera-space canvas), without it it is drawn over all
// cameras (an overlay canvas).
//
// Order inside a pass: sorting layer, order in layer, then the inner layer
// and inner order (the member's own inside a sorting group or a canvas),
// then submission order. The headless record of the last frame keeps that
// order, so tests can read what a player would see, back to front.
//
// Sprites are procedural (engine/core/shape.h) and live in the Sprites
// registry; a command may also point at a SpriteDef that outlives the frame.
//
// Text sizes are pixels per em at the reference resolution in both spaces
// (world text is as large on screen as screen text of the same size). The
// metrics come from the DejaVu Sans files themselves, so they are the same
// headless and in the window, and the SDL backend places its glyphs by them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframes.h"  // Affine2
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/shape.h"

namespace lb {

class Camera;

enum class SortingLayer : int { Background = 0, Default = 1, Effect = 2, UI = 3 };
const char* SortingLayerName(SortingLayer layer);
// Unknown names give Default.
SortingLayer SortingLayerFromName(std::string_view name);

// The few shader effects the game names, as our own drawing modes. Each
// reads named float properties of its Material:
//   Normal         -
//   GreyScale      "_EffectAmount"  1 grey .. 0 full colour (default 1)
//   AdditiveWhite  "_Additive"      0 normal .. 1 fully white (default 0)
//   TilingWipe     "_TilingRatio"   a grid of diamonds, each grown to this
//                                   ratio of its tile: 0 nothing, 2 and more
//                                   covers the rect (default 2);
//                  "_Tiles"         tiles across the rect (default 8)
//   Crack          "_CrackRatio"    cracks spread from the centre, 0 none,
//                                   1 across the sprite (default 0);
//                  "_FillRatio"     blend towards white (default 0);
//                  "_isSlash"       1 draws a diagonal shine band (default 0)
enum class DrawMode : uint8_t { Normal, GreyScale, AdditiveWhite, TilingWipe, Crack };

// A drawing mode with its float properties, shared by every renderer that
// uses it: changing a float (a tween does) changes all of them at once.
class Material {
 public:
  explicit Material(DrawMode mode = DrawMode::Normal, std::string name = {});
  DrawMode Mode() const { return mode_; }
  const std::string& Name() const { return name_; }
  void SetFloat(std::string_view property, float value);
  // The property's value, its mode's default, or `fallback`.
  float GetFloat(std::string_view property, float fallback = 0) const;
  bool HasFloat(std::string_view property) const;
  // SetFloat(GetFloat(p) ...) through an int (the game's "_isSlash").
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

 private:
  DrawMode mode_;
  std::string name_;
  std::vector<std::pair<std::string, float>> floats_;
};

// The resolved mode of one command: copied from the Material at submission.
struct DrawEffect {
  DrawMode mode = DrawMode::Normal;
  float amount = 0;  // _EffectAmount, _Additive, _TilingRatio or _CrackRatio
  float fill = 0;    // _FillRatio, or _Tiles for TilingWipe
  float slash = 0;   // _isSlash
  static DrawEffect From(const Material* material);
};

enum class DrawSpace : uint8_t { World, Screen };
enum class DrawKind : uint8_t { Sprite, Quad, Line, Text };

// Image fill (the fill amount of UI images and bars).
//   Horizontal: origin 0 left, 1 right.  Vertical: origin 0 bottom, 1 top.
//   Radial360: origin 0 bottom, 1 right, 2 top, 3 left; clockwise or not.
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  // Inside a sorting group or canvas: the member's own layer and order.
  int innerLayer = 0;
  int innerOrder = 0;
};
// Lexicographic; equal keys keep submission order.
bool operator<(const SortKey& a, const SortKey& b);

// One piece of a text run: a span of text in one style, or an inline sprite
// (text empty, sprite set) sized to the piece's em height and the sprite's
// aspect, standing on the baseline's descent line.
struct TextPiece {
  std::string text;                   // UTF-8
  const SpriteDef* sprite = nullptr;  // inline sprite
  float size = 34;                    // px per em at the reference resolution
  bool bold = true;                   // DejaVu Sans Bold, else Book
  Color color = Color::White();       // an inline sprite is tinted by it
  Color outline = Color::Clear();
  float outlineWidth = 0;             // px at the reference resolution
};

struct TextMetrics {
  float width = 0;    // advance width
  float height = 0;   // line height: ascent + descent
  float ascent = 0;   // baseline below the line's top
  float descent = 0;  // positive
};

// Deterministic metrics of one line (newlines are not special here: the UI
// breaks lines itself). Sizes are px per em at the reference resolution.
TextMetrics MeasureText(std::string_view text, float size, bool bold);
// Advance of one code point (for the UI's line breaking).
float GlyphAdvance(char32_t codePoint, float size, bool bold);
// A run of pieces laid left to right on one baseline: the width is the sum,
// ascent and descent the largest of the pieces'.
TextMetrics MeasureRun(const std::vector<TextPiece>& pieces);
// The width an inline sprite takes in a run at this size.
float InlineSpriteWidth(const SpriteDef& sprite, float size);
// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  DrawSpace space = DrawSpace::World;
  // Screen commands: the camera whose pass draws them (null: overlay).
  const Camera* camera = nullptr;
  int objectLayer = 0;  // for the cameras' culling masks (World only)
  SortKey key;
  Color tint = Color::White();
  DrawEffect effect;
  // Only the part inside `clip` (in the command's space) is drawn.
  bool clipped = false;
  Rect clip;
  // Local to target space (world units or reference pixels).
  Affine2 transform;

  // Sprite: the sprite's bounds stretched into `rect` (local space).
  // sliceScale > 0 draws a sprite with a border nine-sliced: its corners keep
  // `border * sliceScale` local units. flip mirrors inside the rect.
  const SpriteDef* sprite = nullptr;
  Rect rect;
  float sliceScale = 0;
  bool flipX = false, flipY = false;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Quad: `rect` filled with a colour per corner, in the order
  // (x, y), (x + w, y), (x + w, y + h), (x, y + h) of the rect (multiplied by
  // the tint).
  Color corners[4] = {Color::White(), Color::White(), Color::White(), Color::White()};

  // Line: a polyline in local space (widths in local units). Colours and
  // widths: one per point; or one for all; or two (with more than two
  // points) running from the first to the last point along the length.
  std::vector<Vec2> points;
  std::vector<Color> colors;
  std::vector<float> widths;
  bool loop = false;

  // Text: one line of pieces. Local units are reference pixels with y down
  // the line (World commands are scaled to world units by the pass's
  // camera, so the transform holds only position, rotation and scale). The
  // transform's origin is at `align` of the run's box (0, 0 its top-left,
  // 0.5, 0.5 its centre).
  std::vector<TextPiece> pieces;
  Vec2 align{0, 0};

  uint32_t sequence = 0;  // submission order, set by the list
};

// The frame's commands. The submit functions return the command so callers
// can set the rarer fields (clip, effect, camera) in place.
class DrawList {
 public:
  DrawCommand& Add(DrawCommand command);
  // Sprite centred on its pivot at the transform (world components).
  DrawCommand& Sprite(const SpriteDef& sprite, const Affine2& transform, Color tint, SortKey key,
                      DrawSpace space = DrawSpace::World);
  // Sprite stretched into a rect of the target space (UI images).
  DrawCommand& SpriteRect(const SpriteDef& sprite, Rect rect, Color tint, SortKey key,
                          DrawSpace space = DrawSpace::Screen);
  // A vertical gradient: `top` along the visual top edge, whichever way the
  // space's y runs. Pass the same colour twice for a solid quad.
  DrawCommand& Quad(Rect rect, Color top, Color bottom, SortKey key, DrawSpace space = DrawSpace::Screen);
  DrawCommand& Line(std::vector<Vec2> points, float width, Color start, Color end, SortKey key,
                    DrawSpace space = DrawSpace::World);
  // One line of text with its top-left (align 0, 0) at `position`.
  DrawCommand& Text(std::vector<TextPiece> pieces, Vec2 position, SortKey key, DrawSpace space = DrawSpace::Screen,
                    Vec2 align = {0, 0});

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  size_t Size() const { return commands_.size(); }
  void Clear() { commands_.clear(); }

 private:
  std::vector<DrawCommand> commands_;
};

// Sprites by name. Registered definitions never move or die, so a pointer
// from Find stays good for the whole run; registering a name again makes a
// new definition under it (commands already holding the old one keep it).
class Sprites {
 public:
  static const SpriteDef& Register(SpriteDef def);
  static const SpriteDef* Find(std::string_view name);
  // Throws std::out_of_range naming the sprite.
  static const SpriteDef& Get(std::string_view name);
  static bool Has(std::string_view name) { return Find(name) != nullptr; }
  static std::vector<std::string> Names();
};

// One camera's share of a frame, back to front.
struct RenderPass {
  const Camera* camera = nullptr;  // null: the overlay pass
  Rect viewport;                   // reference pixels
  bool clear = false;
  Color clearColor = Color::Black();
  // World to reference pixels for this pass (identity for the overlay).
  Affine2 worldToScreen;
  float pixelsPerUnit = 1;
  std::vector<const DrawCommand*> commands;
};

// What one frame drew. The headless record keeps it for tests.
struct RenderFrame {
  int64_t frameCount = 0;
  std::vector<RenderPass> passes;
  // The commands in drawing order with their bounds in reference pixels
  // (axis-aligned, before clipping).
  struct Item {
    const DrawCommand* command;
    Rect bounds;
  };
  std::vector<Item> DrawOrder() const;
  std::vector<Item> ItemsOfKind(DrawKind kind) const;
};

// The command's own box in local units (a line's grown by its width).
Rect LocalBounds(const DrawCommand& command);
// Local units to reference pixels, for a command drawn in this pass.
Affine2 LocalToScreen(const DrawCommand& command, const RenderPass& pass);
// Axis-aligned reference-pixel bounds in this pass (before clipping).
Rect CommandBounds(const DrawCommand& command, const RenderPass& pass);

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void DrawFrame(const RenderFrame& frame) = 0;
};

// Something that submits every frame while registered (world renderers,
// the UI's canvases).
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Submit(DrawList& list) = 0;
};

// The engine's renderer service: Engine::Current().Service<Renderer>().
// It renders in the engine's Render phase.
class Renderer : public EngineService {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  explicit Renderer(Engine& engine);
  ~Renderer() override;
  static Renderer& Get();  // of the current engine

  // Null restores the headless backend (which draws nothing).
  void SetBackend(std::shared_ptr<RenderBackend> backend);
  RenderBackend* Backend() const { return backend_.get(); }

  void AddDrawable(Drawable* d);
  void RemoveDrawable(Drawable* d);
  using SubmitterId = int;
  // Called every frame after the drawables, lower order first.
  SubmitterId AddSubmitter(std::function<void(DrawList&)> submit, int order = 0);
  void RemoveSubmitter(SubmitterId id);

  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  // Shown cameras by depth (then registration order).
  std::vector<Camera*> Cameras() const;

  // Window pixels: the reference frame scaled to fit and centred.
  void SetWindowSize(Vec2 size) { windowSize_ = size; }
  Vec2 WindowSize() const { return windowSize_; }
  float WindowScale() const;  // window pixels per reference pixel
  Vec2 WindowOffset() const;  // of the reference frame's top-left
  Vec2 WindowToScreen(Vec2 window) const;
  Vec2 ScreenToWindow(Vec2 screen) const;

  // Builds and draws a frame now (the Render phase calls this).
  void RenderNow();
  // The last frame drawn. Its commands stay valid until the next frame.
  const RenderFrame& LastFrame() const { return frame_; }
  int64_t FramesRendered() const { return framesRendered_; }

 private:
  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::shared_ptr<RenderBackend> backend_;
  std::vector<Drawable*> drawables_;
  // Counts removals, so a render pass knows whether its copy went stale.
  uint64_t drawableRemovals_ = 0;
  struct Submitter {
    SubmitterId id;
    int order;
    std::function<void(DrawList&)> fn;
  };
  std::vector<Submitter> submitters_;
  SubmitterId nextSubmitter_ = 1;
  std::vector<Camera*> cameras_;
  Vec2 windowSize_{540, 960};
  DrawList list_;
  RenderFrame frame_;
  int64_t framesRendered_ = 0;
};

}  // namespace lb
