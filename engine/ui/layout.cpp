/*
 * Sizes and places rects under layout groups and size fitters, and skips the work while nothing it
 * depends on has changed. RunLayout picks the topmost controllers and handles each tree one axis
 * at a time: sizes are totalled from the children up, then rects are set from the parent down. The
 * groups keep their totals between those two steps, so CalculateLayout must come before SetLayout
 * on the same axis. LayoutMemo wraps RunLayout and compares a recorded list of settings and touch
 * flags first, while LayoutRebuilder calls RunLayout directly.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "engine/core/scratch.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace lb {
namespace {

int Ax(Axis a) { return static_cast<int>(a); }
float& At(Vec2& v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
float Get(Vec2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }

// The object's first component of a kind layout reads, as GetComponent
// finds it, told apart by the role its constructor set: layout asks this
// of every object it passes, every frame.
template <class T>
T* First(const SceneObject& o, uint8_t role) {
  for (const auto& c : o.Components())
    if (c->UiRoleOf() == role) return static_cast<T*>(c.get());
  return nullptr;
}

// Only the first group on the object is looked at: if that one is disabled the object counts as
// having none, even with an enabled one after it.
LayoutGroup* ShownGroup(const SceneObject& o) {
  auto* g = First<LayoutGroup>(o, Component::kUiLayoutGroup);
  return g && g->IsActiveAndEnabled() ? g : nullptr;
}
ContentSizeFitter* ShownFitter(const SceneObject& o) {
  auto* f = First<ContentSizeFitter>(o, Component::kUiSizeFitter);
  return f && f->IsActiveAndEnabled() ? f : nullptr;
}

// Children come first because a group's totals are built from the sizes its children report. The
// walk stops at an object without a shown group, so a group further down below such an object is
// not reached from here.
void CalculateTree(SceneObject& o, Axis axis) {
  LayoutGroup* g = ShownGroup(o);
  if (!g) return;
  for (RectTransform* child : g->LayoutChildren()) CalculateTree(child->Owner(), axis);
  g->CalculateLayout(axis);
}

// Parents come first: a group shares out its own size, so the fitter on the same object has to set
// that size before the group reads it, and each child must have its size before its own tree is
// set.
void SetTree(SceneObject& o, Axis axis) {
  if (ContentSizeFitter* f = ShownFitter(o)) f->SetLayout(axis);
  LayoutGroup* g = ShownGroup(o);
  if (!g) return;
  g->SetLayout(axis);
  for (RectTransform* child : g->LayoutChildren()) SetTree(child->Owner(), axis);
}

int Depth(const SceneObject& o) {
  int d = 0;
  for (const SceneObject* p = o.Parent(); p; p = p->Parent()) ++d;
  return d;
}

}  // namespace

// A shown group decides the sizes and a text on the same object is then not asked. An enabled
// LayoutElement replaces single values, a negative one meaning not set. Preferred is never left
// below min: a text that prefers 120 with an element min of 150 reports 150 for both.
LayoutSizes GetLayoutSizes(const SceneObject& o, Axis axis) {
  LayoutSizes s;
  if (LayoutGroup* g = ShownGroup(o)) {
    s = g->Sizes(axis);
  } else if (auto* t = First<Text>(o, Component::kUiText); t && t->IsActiveAndEnabled()) {
    s.preferred = axis == Axis::Horizontal ? t->PreferredWidth() : t->PreferredHeight();
  }
  if (auto* e = First<LayoutElement>(o, Component::kUiLayoutElement); e && e->IsActiveAndEnabled()) {
    bool h = axis == Axis::Horizontal;
    float mn = h ? e->minWidth : e->minHeight, pr = h ? e->preferredWidth : e->preferredHeight,
          fl = h ? e->flexibleWidth : e->flexibleHeight;
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  s.preferred = std::max(s.min, s.preferred);
  return s;
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*>& out = children_;
  // During a pass the list is gathered once per group and reused by both axes. Outside a pass it
  // is built afresh on each call, into the same vector, so a reference from an earlier call sees
  // the new contents.
  if (Pass::current_ && childrenPass_ == Pass::current_) return out;
  childrenPass_ = Pass::current_;
  out.clear();
  const SceneObject& o = Owner();
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    SceneObject* c = o.Child(i);
    if (!c->ActiveSelf()) continue;
    auto* rt = c->GetComponent<RectTransform>();
    if (!rt) continue;
    auto* e = First<LayoutElement>(*c, Component::kUiLayoutElement);
    if (e && e->IsActiveAndEnabled() && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::OnShow() { UiSystem::Get().AddLayoutController(this); }
void LayoutGroup::OnHide() {
  if (auto* ui = Engine::Current().TryService<UiSystem>()) ui->RemoveLayoutController(this);
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
  // The enum is read as a grid of three columns: value 5 gives column 2 and row 1, so 1.0 (the far
  // end) horizontally and 0.5 (the middle) vertically.
  int a = static_cast<int>(childAlignment);
  return axis == Axis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Distance from the start edge to the content once the free space is shared by alignment. In a
// group 500 wide with padding 10 on both sides, content of 280 leaves 200 free, and centring
// starts it at 10 + 100 = 110. Content too large makes the free part negative, so centred content
// sticks out on both sides.
float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
  bool h = axis == Axis::Horizontal;
  float required = requiredSpaceWithoutPadding + (h ? padding.Horizontal() : padding.Vertical());
  float available = Get(RectOf(Owner()).Size(), axis);
  return (h ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

namespace {
// The child anchored at the top left, `pos` from the start edge along the
// axis with its size there; the other axis keeps its place.
void PlaceChild(RectTransform& child, Axis axis, float pos, Vec2 sizeDelta) {
  // Layout positions run down from the top while anchored positions run up, hence the negated y.
  // The pivot is what gets positioned: pos 20 and size 100 with pivot 0.5 give y = -20 - 50 = -70.
  Vec2 ap = child.AnchoredPosition();
  float size = Get(sizeDelta, axis);
  if (axis == Axis::Horizontal) ap.x = pos + size * child.Pivot().x;
  else ap.y = -pos - size * (1 - child.Pivot().y);
  child.SetAnchorsSizeAndPosition({0, 1}, {0, 1}, sizeDelta, ap);
}
}  // namespace

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
  Vec2 sd = child.SizeDelta();
  At(sd, axis) = size;
  PlaceChild(child, axis, pos, sd);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
  PlaceChild(child, axis, pos, child.SizeDelta());
}

LayoutSizes LinearLayoutGroup::ChildSizes(RectTransform& child, Axis axis) const {
  bool h = axis == Axis::Horizontal;
  bool control = h ? childControlWidth : childControlHeight;
  bool expand = h ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  // A child whose size is not controlled reports its present size as both min and preferred, so it
  // can neither shrink nor grow. Forced expansion still gives it a flexible share of at least 1,
  // which widens its slot but not the child.
  if (!control) {
    s.min = s.preferred = Get(child.SizeDelta(), axis);
  } else {
    s = GetLayoutSizes(child.Owner(), axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void LinearLayoutGroup::CalculateLayout(Axis axis) {
  float pad = axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical();
  // True for the axis the children are not lined up along: width in a vertical group, height in a
  // horizontal one. There the largest child counts; along the line the children add up.
  bool across = vertical_ != (axis == Axis::Vertical);
  LayoutSizes t{pad, pad, 0};
  const auto& children = LayoutChildren();
  for (RectTransform* c : children) {
    LayoutSizes s = ChildSizes(*c, axis);
    if (across) {
      t.min = std::max(s.min + pad, t.min);
      t.preferred = std::max(s.preferred + pad, t.preferred);
      t.flexible = std::max(s.flexible, t.flexible);
    } else {
      t.min += s.min + spacing;
      t.preferred += s.preferred + spacing;
      t.flexible += s.flexible;
    }
  }
  // The loop added a spacing after each child, the last included. Three children of 100 with
  // spacing 10 and padding 20 come to 20 + 330 - 10 = 340.
  if (!across && !children.empty()) {
    t.min -= spacing;
    t.preferred -= spacing;
  }
  t.preferred = std::max(t.min, t.preferred);
  totals_[Ax(axis)] = t;
}

void LinearLayoutGroup::SetLayout(Axis axis) {
  const auto& children = LayoutChildren();
  if (children.empty()) return;  // nothing to place
  bool h = axis == Axis::Horizontal;
  float size = Get(RectOf(Owner()).Size(), axis);
  bool control = h ? childControlWidth : childControlHeight;
  float align = AlignmentOnAxis(axis);
  bool across = vertical_ != (axis == Axis::Vertical);
  if (across) {
    float inner = size - (h ? padding.Horizontal() : padding.Vertical());
    // Across the line each child is aligned by its own required size, independently of the others.
    for (RectTransform* c : children) {
      LayoutSizes s = ChildSizes(*c, axis);
      float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*c, axis, start, required);
      } else {
        float inCell = (required - Get(c->SizeDelta(), axis)) * align;
        SetChildAlongAxis(*c, axis, start + inCell);
      }
    }
    return;
  }
  // These are the totals CalculateLayout stored for this axis; a child's size changed since then
  // would no longer match them.
  const LayoutSizes& t = totals_[Ax(axis)];
  float pos = h ? padding.left : padding.top;
  float flexMultiplier = 0;
  float surplus = size - t.preferred;
  // Space beyond the preferred total goes to flexible children by weight: size 500, preferred 340
  // and a flexible total of 2 give 80 per unit. With no flexible child the whole line is moved by
  // the alignment instead.
  if (surplus > 0) {
    if (t.flexible == 0) pos = StartOffset(axis, t.preferred - (h ? padding.Horizontal() : padding.Vertical()));
    else flexMultiplier = surplus / t.flexible;
  }
  float minMaxLerp = 0;
  // Below the preferred total all children shrink by the same fraction: with min 100, preferred
  // 300 and size 200 each sits halfway between its own min and preferred. Equal totals leave
  // nothing to interpolate, and skipping them avoids dividing by zero.
  if (t.min != t.preferred) minMaxLerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
  for (RectTransform* c : children) {
    LayoutSizes s = ChildSizes(*c, axis);
    float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*c, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned inside its slot; the next position advances by the
      // slot, not by the child.
      float inCell = (childSize - Get(c->SizeDelta(), axis)) * align;
      SetChildAlongAxis(*c, axis, pos + inCell);
    }
    pos += childSize + spacing;
  }
}

void GridLayoutGroup::CalculateLayout(Axis axis) {
  int count = static_cast<int>(LayoutChildren().size());
  // Rounds up, so 7 children in rows of 3 need 3 rows. A divisor of zero or less gives 0.
  auto ceilDiv = [](int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; };
  LayoutSizes t;
  if (axis == Axis::Horizontal) {
    int minCols, prefCols;
    if (constraint == Constraint::FixedColumnCount) {
      minCols = prefCols = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
      minCols = prefCols = ceilDiv(count, constraintCount);
    } else {
      // With no fixed count the group can narrow to one column and prefers a roughly square grid:
      // 7 children ask for 3 columns.
      minCols = 1;
      prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    t.min = padding.Horizontal() + (cellSize.x + spacing.x) * minCols - spacing.x;
    t.preferred = padding.Horizontal() + (cellSize.x + spacing.x) * prefCols - spacing.x;
  } else {
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
      minRows = ceilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      minRows = constraintCount;
    } else {
      // The row count depends on the width, so the horizontal axis must already be set when this
      // runs. The small addition keeps an exact fit from being rounded down: 320 wide with cells
      // of 100 and spacing 10 holds 3 columns.
      float width = RectOf(Owner()).Size().x;
      int cols = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                         (cellSize.x + spacing.x))));
      minRows = ceilDiv(count, cols);
    }
    t.min = t.preferred = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  }
  t.preferred = std::max(t.min, t.preferred);
  totals_[Ax(axis)] = t;
}

void GridLayoutGroup::SetLayout(Axis axis) {
  const auto& children = LayoutChildren();
  int count = static_cast<int>(children.size());
  // The horizontal step only fixes anchors and sizes. Columns and rows depend on each other, so
  // both coordinates are set in the vertical step, when the width and height are known.
  if (axis == Axis::Horizontal) {
    for (RectTransform* c : children) {
      c->SetAnchors({0, 1}, {0, 1});
      c->SetSizeDelta(cellSize);
    }
    return;
  }
  Vec2 size = RectOf(Owner()).Size();
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = std::max(1, constraintCount);
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = std::max(1, constraintCount);
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    cellsX = cellSize.x + spacing.x <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) /
                                                           (cellSize.x + spacing.x))));
    cellsY = cellSize.y + spacing.y <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) /
                                                           (cellSize.y + spacing.y))));
  }
  // Odd corner values fill from the right, values of 2 and above from the bottom.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  int n = std::max(1, count);
  // The cells really occupied, not the cells that would fit, decide the alignment: two children in
  // a grid of three columns are centred as a block two cells wide.
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
  }
  Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vec2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      // With 3 cells per line, child 5 lands in column 2 of row 1; starting from the right in a
      // grid 3 columns wide mirrors that to column 0.
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(*children[i], Axis::Horizontal, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(*children[i], Axis::Vertical, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

void ContentSizeFitter::SetLayout(Axis axis) {
  Fit fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
  if (fit == Fit::Unconstrained) return;
  // A group on the same object reports totals here that were calculated earlier for this axis, so
  // fitting follows the content without waiting for the children to be placed.
  LayoutSizes s = GetLayoutSizes(Owner(), axis);
  RectOf(Owner()).SetSizeWithCurrentAnchors(axis, fit == Fit::MinSize ? s.min : s.preferred);
}

void ContentSizeFitter::OnShow() { UiSystem::Get().AddLayoutController(this); }
void ContentSizeFitter::OnHide() {
  if (auto* ui = Engine::Current().TryService<UiSystem>()) ui->RemoveLayoutController(this);
}

// Controllers directly under a shown group are not starting points, since that group's walk goes
// on into its layout children. The object passed as root is the exception: it is laid out even
// when its parent has a group, and that parent is left as it is. An object with both a group and a
// fitter is started once.
void RunLayout(const std::vector<Component*>& controllers, const SceneObject* root) {
  LayoutGroup::Pass pass;
  ScratchList<SceneObject> roots;
  for (Component* c : controllers) {
    SceneObject& o = c->Owner();
    bool underGroup = o.Parent() && ShownGroup(*o.Parent());
    if (underGroup && &o != root) continue;
    if (!roots.contains(&o)) roots.push_back(&o);
  }
  // Shallowest first, keeping the order among equals (an insertion sort:
  // there are a handful, and it needs no buffer).
  SceneObject** first = roots.begin();
  const size_t n = roots.size();
  for (size_t i = 1; i < n; ++i) {
    SceneObject* v = first[i];
    const int d = Depth(*v);
    size_t j = i;
    for (; j > 0 && d < Depth(*first[j - 1]); --j) first[j] = first[j - 1];
    first[j] = v;
  }
  for (size_t i = 0; i < n; ++i) {
    // Width is finished for the whole tree before height begins, because heights such as a grid's
    // row count are worked out from widths.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
      CalculateTree(*roots[i], axis);
      SetTree(*roots[i], axis);
    }
  }
}

namespace {
// Floats are compared by their bits, so the smallest change counts and an unchanged NaN still
// equals itself.
uint32_t Word(float f) { return std::bit_cast<uint32_t>(f); }
uint32_t Word(bool b) { return b ? 1u : 0u; }
}  // namespace

// These words are how LayoutMemo notices a changed setting. A setting that affects placement but
// is not added here, or in the derived class's version, could change without causing a new run.
void LayoutGroup::AppendSettings(std::vector<uint32_t>& out) const {
  out.insert(out.end(), {Word(IsActiveAndEnabled()), Word(padding.left), Word(padding.right), Word(padding.top),
                         Word(padding.bottom), static_cast<uint32_t>(childAlignment)});
}

void LinearLayoutGroup::AppendSettings(std::vector<uint32_t>& out) const {
  LayoutGroup::AppendSettings(out);
  // The four switches share one word, a bit each: both control flags on and both expand flags off
  // give 3.
  out.insert(out.end(), {Word(spacing), Word(childControlWidth) | Word(childControlHeight) << 1 |
                                            Word(childForceExpandWidth) << 2 | Word(childForceExpandHeight) << 3});
}

void GridLayoutGroup::AppendSettings(std::vector<uint32_t>& out) const {
  LayoutGroup::AppendSettings(out);
  out.insert(out.end(), {Word(cellSize.x), Word(cellSize.y), Word(spacing.x), Word(spacing.y),
                         static_cast<uint32_t>(startCorner), static_cast<uint32_t>(startAxis),
                         static_cast<uint32_t>(constraint), static_cast<uint32_t>(constraintCount)});
}

void LayoutMemo::Run(const std::vector<Component*>& controllers, size_t textSprites) {
  // Stored before the check because AppendWords writes it first; a different value alone is enough
  // to cause a new run.
  textSprites_ = textSprites;
  if (Holds(controllers)) {
    ++skips_;
    return;
  }
  ++runs_;
  RunLayout(controllers);
  Remember(controllers);
}

bool LayoutMemo::Holds(const std::vector<Component*>& controllers) {
  // The checks run in this order because the recorded lists hold plain pointers. Matching
  // controller ids come first, then the touch flags, and only then does AppendWords read through
  // the recorded components.
  if (!valid_ || ids_.size() != controllers.size()) return false;
  for (size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] != controllers[i]->InstanceId()) return false;
  // In order: a child is read only once its parent's flag says it is
  // still that parent's child.
  for (const SceneObject* o : objects_)
    if (o->LayoutTouched()) return false;
  scratch_.clear();
  AppendWords(scratch_);
  return scratch_ == words_;
}

void LayoutMemo::AddObject(SceneObject& o) {
  objects_.push_back(&o);
  for (const auto& c : o.Components()) {
    uint8_t role = c->UiRoleOf();
    // A rect's data is flagged: each change lines it up, which touches it.
    if (role == Component::kNoUiRole || role == Component::kUiRect) continue;
    // Layout reads the first component of each kind.
    bool seen = false;
    // Parts of the object being added sit at the end of the list, so the scan stops at the first
    // part of another owner. A disabled component is recorded too, since enabling it later must
    // show up in the words.
    for (size_t i = parts_.size(); i-- > 0 && &parts_[i]->Owner() == &o;)
      if (parts_[i]->UiRoleOf() == role) seen = true;
    if (!seen) parts_.push_back(c.get());
  }
}

void LayoutMemo::Remember(const std::vector<Component*>& controllers) {
  ids_.clear();
  objects_.clear();
  parts_.clear();
  for (Component* c : controllers) {
    ids_.push_back(c->InstanceId());
    SceneObject& o = c->Owner();
    AddObject(o);
    if (c->UiRoleOf() != Component::kUiLayoutGroup) continue;
    // Children that layout passed over are recorded as well: clearing ignoreLayout on one of them
    // has to be noticed.
    for (size_t i = 0; i < o.ChildCount(); ++i) AddObject(*o.Child(i));
  }
  // Cleared only after the run, because placing rects touches the objects; flags left over from
  // the layout's own changes would make the next check fail.
  for (SceneObject* o : objects_) o->ClearLayoutTouched();
  words_.clear();
  AppendWords(words_);
  valid_ = true;
}

void LayoutMemo::AppendWords(std::vector<uint32_t>& out) const {
  out.push_back(static_cast<uint32_t>(textSprites_));
  for (const Component* c : parts_) {
    switch (c->UiRoleOf()) {
      case Component::kUiLayoutGroup:
        static_cast<const LayoutGroup*>(c)->AppendSettings(out);
        break;
      case Component::kUiSizeFitter: {
        const auto* f = static_cast<const ContentSizeFitter*>(c);
        out.insert(out.end(), {Word(f->IsActiveAndEnabled()), static_cast<uint32_t>(f->horizontalFit),
                               static_cast<uint32_t>(f->verticalFit)});
        break;
      }
      case Component::kUiLayoutElement: {
        const auto* e = static_cast<const LayoutElement*>(c);
        out.insert(out.end(), {Word(e->IsActiveAndEnabled()), Word(e->ignoreLayout), Word(e->minWidth),
                               Word(e->minHeight), Word(e->preferredWidth), Word(e->preferredHeight),
                               Word(e->flexibleWidth), Word(e->flexibleHeight)});
        break;
      }
      case Component::kUiText: {
        const auto* t = static_cast<const Text*>(c);
        // The length word tells apart texts that differ only in zero bytes at the end, since the
        // last word is padded with zeros.
        out.insert(out.end(), {Word(t->IsActiveAndEnabled()), Word(t->fontSize),
                               Word(t->bold) | Word(t->wrap) << 1 | Word(t->autoSize) << 2 | Word(t->richText) << 3,
                               Word(t->minFontSize), Word(t->maxFontSize), Word(t->lineSpacing),
                               static_cast<uint32_t>(t->text.size())});
        for (size_t i = 0; i < t->text.size(); i += 4) {
          uint32_t w = 0;
          // Packs four bytes to a word, the first one lowest: "abc" becomes 0x00636261. The cast
          // to unsigned char keeps bytes above 127 from spreading their sign into the upper bits.
          for (size_t k = i; k < std::min(i + 4, t->text.size()); ++k)
            w |= static_cast<uint32_t>(static_cast<unsigned char>(t->text[k])) << (8 * (k - i));
          out.push_back(w);
        }
        break;
      }
      default:
        break;
    }
  }
}

// Lays out one object and what is below it at once, without asking the memo. Passing the object as
// root lets it start a tree of its own even inside another group; controllers further down start
// theirs only where their parent has no shown group.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  SceneObject& top = rect.Owner();
  rect.Apply(true);
  std::vector<Component*> controllers;
  auto groups = top.GetComponentsInChildren<LayoutGroup>();
  auto fitters = top.GetComponentsInChildren<ContentSizeFitter>();
  for (auto* g : groups)
    if (g->IsActiveAndEnabled()) controllers.push_back(g);
  for (auto* f : fitters)
    if (f->IsActiveAndEnabled()) controllers.push_back(f);
  RunLayout(controllers, &top);
}

}  // namespace lb
