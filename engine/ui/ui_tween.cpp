/*
 * Builds tweens that animate the fields of UI components by handing Tween::To a getter, a setter,
 * an end value and a duration. The rect variants go through one shared template, which captures
 * the rect for reading and writing but names the rect's owner as the tween's target. The graphic,
 * image and canvas-group variants write a public field directly and name the component itself as
 * the target.
 */
#include "engine/ui/ui_tween.h"

namespace lb {
namespace {

// A rect tween writes through the component but is bound to its object.
template <class T, class Get, class Set>
Tween RectTween(RectTransform* rect, T end, float duration, Get get, Set set) {
  // The target below is the object, not the rect, so the setter tests this Ref itself before it
  // writes.
  Ref<RectTransform> r(rect);
  Ref<Object> target(&rect->Owner());
  return Tween::To<T>(
      target, [r, get]() -> T { return get(r.Get()); }, [r, set](T v) { if (r) set(r.Get(), v); }, end, duration);
}

}  // namespace

Tween UiTween::AnchorPos(RectTransform* rect, Vec2 to, float duration) {
  return RectTween<Vec2>(rect, to, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
                         [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); });
}

Tween UiTween::AnchorPosX(RectTransform* rect, float x, float duration) {
  // The setter reads y afresh at every step, so an X tween and a Y tween can run on the same rect
  // together.
  return RectTween<float>(rect, x, duration, [](RectTransform& r) { return r.AnchoredPosition().x; },
                          [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.AnchoredPosition().y}); });
}

Tween UiTween::AnchorPosY(RectTransform* rect, float y, float duration) {
  return RectTween<float>(rect, y, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
                          [](RectTransform& r, float v) { r.SetAnchoredPosition({r.AnchoredPosition().x, v}); });
}

Tween UiTween::SizeDelta(RectTransform* rect, Vec2 to, float duration) {
  return RectTween<Vec2>(rect, to, duration, [](RectTransform& r) { return r.SizeDelta(); },
                         [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
}

Tween UiTween::Color(Graphic* graphic, lb::Color to, float duration) {
  Ref<Graphic> g(graphic);
  return Tween::To<lb::Color>(
      Ref<Object>(graphic), [g] { return g->color; }, [g](lb::Color c) { g->color = c; }, to, duration);
}

// Writes alpha alone and leaves the other channels as they are; a Color tween running on the same
// graphic writes alpha too, so the two would overwrite each other.
Tween UiTween::Fade(Graphic* graphic, float alpha, float duration) {
  Ref<Graphic> g(graphic);
  return Tween::To<float>(
      Ref<Object>(graphic), [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

Tween UiTween::FillAmount(Image* image, float to, float duration) {
  Ref<Image> img(image);
  return Tween::To<float>(
      Ref<Object>(image), [img] { return img->fillAmount; }, [img](float f) { img->fillAmount = f; }, to, duration);
}

Tween UiTween::Fade(CanvasGroup* group, float alpha, float duration) {
  Ref<CanvasGroup> cg(group);
  return Tween::To<float>(
      Ref<Object>(group), [cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }, alpha, duration);
}

}  // namespace lb
