#pragma once
// Easing curves: each maps normalised time 0..1 to progress, 0 at 0 and
// exactly 1 at 1 (back and elastic overshoot in between).
namespace lb {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// What a tween uses unless told otherwise (sequences run linear).
constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back curves overshoot.
constexpr float kBackOvershoot = 1.70158f;

// t is clamped to 0..1.
float EaseValue(Ease ease, float t);

}  // namespace lb
