#pragma once
// Layout: elements state their sizes, groups place their children, fitters
// size their own rect. The UI runs layout every frame after the late
// updates (UiSystem::Refresh); LayoutRebuilder runs it at once.
//
// Sizes along an axis are min, preferred and flexible. They come from a
// layout group (from its children), a Text (its measured text) and a
// LayoutElement (which overrides the values it sets, those >= 0).
// Groups place children from the top-left corner, like a page: a placed
// child's anchors are set to the parent's top-left.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace lb {

// Reading order: upper row first.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};
// The layout sizes of an object along an axis.
LayoutSizes GetLayoutSizes(const SceneObject& object, Axis axis);

class LayoutElement : public Component {
 public:
  LayoutElement() { uiRole_ = kUiLayoutElement; }
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
 public:
  LayoutGroup() { uiRole_ = kUiLayoutGroup; }
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The group's own sizes, from its children (valid after CalculateLayout).
  LayoutSizes Sizes(Axis axis) const { return totals_[static_cast<int>(axis)]; }
  virtual void CalculateLayout(Axis axis) = 0;
  virtual void SetLayout(Axis axis) = 0;
  // Its settings as words, for telling whether any changed (LayoutMemo).
  virtual void AppendSettings(std::vector<uint32_t>& out) const;
  // Shown children with a RectTransform that layout does not ignore. The
  // list is the group's own: filled once per layout pass (see Pass), and
  // again at each call outside one; it holds until the group's next call.
  const std::vector<RectTransform*>& LayoutChildren() const;
  // Inside one layout pass the children lined up stay the same (the pass
  // only sizes and places them), so a group finds them once per pass.
  class Pass {
   public:
    Pass() : previous_(current_) { current_ = ++count_; }
    ~Pass() { current_ = previous_; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    friend class LayoutGroup;
    uint64_t previous_;
    inline static uint64_t count_ = 0, current_ = 0;  // 0: no pass runs
  };

 protected:
  void OnShow() override;
  void OnHide() override;
  float AlignmentOnAxis(Axis axis) const;
  float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
  // Places a child `pos` from the start edge (left, or top) with this size.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);
  LayoutSizes totals_[2];

 private:
  mutable std::vector<RectTransform*> children_;
  mutable uint64_t childrenPass_ = 0;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  void CalculateLayout(Axis axis) override;
  void SetLayout(Axis axis) override;
  void AppendSettings(std::vector<uint32_t>& out) const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutSizes ChildSizes(RectTransform& child, Axis axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayout(Axis axis) override;
  void SetLayout(Axis axis) override;
  void AppendSettings(std::vector<uint32_t>& out) const override;
};

class ContentSizeFitter : public Component {
 public:
  ContentSizeFitter() { uiRole_ = kUiSizeFitter; }
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;

  void SetLayout(Axis axis);

 protected:
  void OnShow() override;
  void OnHide() override;
};

// Runs layout for these controllers (layout groups and fitters). A
// controller under a parent's group is laid out as part of that group;
// `root`, when given, is laid out as a root whatever its parent.
void RunLayout(const std::vector<Component*>& controllers, const SceneObject* root = nullptr);

// Lays out the UI's controllers each frame, unless nothing the last run
// read has changed since: not the controllers, not the objects it looked
// at (each controller's, and a group's children: SceneObject::LayoutTouched
// tells, and a rect resized with its parent is lined up, which touches it),
// not the settings of a layout component or text it read (public fields:
// kept and compared). Each object a run read had its flag cleared.
class LayoutMemo {
 public:
  // `textSprites`: how many inline sprites texts know (they size texts).
  void Run(const std::vector<Component*>& controllers, size_t textSprites);
  // Runs that laid out, and frames that found nothing changed.
  uint64_t Runs() const { return runs_; }
  uint64_t Skips() const { return skips_; }

 private:
  bool Holds(const std::vector<Component*>& controllers);
  void Remember(const std::vector<Component*>& controllers);
  void AddObject(SceneObject& o);
  void AppendWords(std::vector<uint32_t>& out) const;

  bool valid_ = false;
  size_t textSprites_ = 0;
  std::vector<uint64_t> ids_;  // the controllers, in order
  // Each controller's object, then the children of a group's, so that each
  // child comes after the object whose flag tells that it is still there.
  std::vector<SceneObject*> objects_;
  // Components whose settings the run read; their objects are in objects_.
  std::vector<const Component*> parts_;
  std::vector<uint32_t> words_, scratch_;
  uint64_t runs_ = 0, skips_ = 0;
};

class LayoutRebuilder {
 public:
  // Lines up the rects and runs every layout group and fitter at or below
  // `rect` now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace lb
