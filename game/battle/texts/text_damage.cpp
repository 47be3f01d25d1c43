/*
 * Draws text in the world and animates the two floating labels. WorldText turns its fields into
 * one draw command, while the scripts change its colour and the scale and position of the object.
 * Both scripts follow the same cycle: OnShow resets the speed and starts Hide, OnUpdate lifts the
 * object, Hide waits and then fades, and OnHide stops the tweens before the object is used again.
 * A damage number also needs Setup, since OnShow leaves it at scale zero.
 */
#include "game/battle/texts/text_damage.h"

#include "engine/anim/keyframes.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/core/balance/default_value.h"
#include "game/core/routines/wait_for_second_cache.h"

// ---- WorldText ----

void WorldText::Submit(lb::DrawList& list) {
  if (text.empty()) return;
  const lb::SceneObject& o = Owner();
  lb::Vec2 scale = o.LossyScale();
  // A damage number has scale zero between OnShow and the first step of its pop, and nothing is
  // drawn then.
  if (scale.x == 0 || scale.y == 0) return;
  lb::TextPiece piece;
  piece.text = text;
  piece.size = fontSize;
  piece.bold = bold;
  piece.color = enableVertexGradient ? gradientTop : color;
  lb::Color outline = enableVertexGradient ? gradientBottom : outlineColor;
  // Ties the outline to the opacity of the glyphs: an outline alpha of 1 over glyphs at 0.5 gives
  // 0.5.
  piece.outline = outline.WithAlpha(outline.a * piece.color.a);
  piece.outlineWidth = outlineWidth;
  lb::DrawCommand c = Base(lb::DrawKind::Text);
  c.pieces.push_back(std::move(piece));
  c.transform = lb::Affine2::FromTRS(o.Position(), o.Rotation(), scale);
  c.align = {0.5f, 0.5f};
  list.Add(std::move(c));
}

namespace {
// The text is the target of the tween, which is why KillTarget(text) in both OnHide methods stops
// the fade.
lb::Tween FadeText(WorldText* text, lb::Color to, float duration) {
  lb::Ref<WorldText> t(text);
  return lb::Tween::To<lb::Color>(
      lb::Ref<lb::Object>(t), [t] { return t->color; }, [t](lb::Color c) { t->color = c; }, to, duration);
}
}  // namespace

// ---- TextDamageScript ----

void TextDamageScript::OnCreate() {
  // Looks for a text among the children only when none was assigned.
  if (_damageText.IsEmpty())
    if (auto* t = Owner().GetComponentInChildren<WorldText>(true)) _damageText = lb::Ref<WorldText>(t);
}

void TextDamageScript::OnShow() {
  // MoveOn raised the speed during the last use, so each showing starts again from the default.
  _speedMove = _speedDefault;
  Owner().SetLocalScale(0.0f);
  StartRoutine(Hide());
}

void TextDamageScript::Setup(const std::string& damageStr, TypyTextDamage style) {
  WorldText& text = _damageText.Get();
  text.text = damageStr;
  float scale = 0;
  float time = kPopTime;
  switch (style) {
    case TypyTextDamage::SMALL:
      if (auto* icon = _critIcon.TryGet()) icon->SetActive(false);
      text.color = _damageColor[0];
      scale = 1.7f;
      break;
    case TypyTextDamage::NORMAL:
      if (auto* icon = _critIcon.TryGet()) icon->SetActive(true);
      text.enableVertexGradient = true;
      text.gradientTop = damageCritColor.top;
      text.gradientBottom = damageCritColor.bottom;
      scale = 2.5f;
      break;
    case TypyTextDamage::HUGE:
      text.color = _damageColor[2];
      scale = 4;
      break;
    case TypyTextDamage::RESTORE:
      if (auto* icon = _critIcon.TryGet()) icon->SetActive(false);
      text.color = _damageColor[3];
      scale = 2;
      time = kRestorePopTime;
      break;
    // The string is already written but no pop starts, so a number still at scale zero stays
    // unseen.
    case TypyTextDamage::NULL_: return;
  }
  // The pop takes 0.15 or 0.3 seconds. Both are shorter than kHideAfter, so with Setup called at
  // the showing it ends before Hide starts to shrink the number.
  lb::Tween::Scale(&Owner(), scale, time);
}

void TextDamageScript::OnUpdate() { MoveOn(); }

void TextDamageScript::MoveOn() {
  lb::SceneObject& o = Owner();
  o.SetPosition(o.Position() + lb::Vec2{0, _speedMove * lb::Time::DeltaTime()});
  // The speed grows by a fixed step per update, whatever the frame time: from 0.6, ten updates
  // bring it to 1.0.
  _speedMove += kSpeedStepPerFrame;
}

lb::Routine TextDamageScript::Hide() {
  co_await WaitForSecondCache::GetWFSCache(kHideAfter);
  if (WorldText* text = _damageText.TryGet()) FadeText(text, DefaultValue::HIDE_COLOR, kFadeTime);
  lb::Tween::Scale(&Owner(), 0.0f, kFadeTime);
}

void TextDamageScript::OnHide() {
  lb::Tween::KillTarget(&Owner());
  if (auto* icon = _critIcon.TryGet()) icon->SetActive(false);
  if (WorldText* text = _damageText.TryGet()) {
    // The fade is stopped before the colour is reset, or it could write over the white.
    lb::Tween::KillTarget(text);
    text->enableVertexGradient = false;
    text->color = lb::Color::White();
  }
}

// ---- TextImmune ----

void TextImmune::OnCreate() {
  if (tmpText.IsEmpty())
    if (auto* t = Owner().GetComponentInChildren<WorldText>(true)) tmpText = lb::Ref<WorldText>(t);
}

void TextImmune::OnShow() {
  _speedMove = _speedDefault;
  // The label has no pop; it appears at full size.
  Owner().SetLocalScale(1.0f);
  // The last fade changed the colour. Here it is restored on showing, while TextDamageScript does
  // so on hiding.
  if (WorldText* text = tmpText.TryGet()) text->color = lb::Color::White();
  StartRoutine(Hide());
}

void TextImmune::OnUpdate() { MoveOn(); }

void TextImmune::MoveOn() {
  lb::SceneObject& o = Owner();
  o.SetPosition(o.Position() + lb::Vec2{0, _speedMove * lb::Time::DeltaTime()});
  _speedMove += TextDamageScript::kSpeedStepPerFrame;
}

lb::Routine TextImmune::Hide() {
  co_await WaitForSecondCache::GetWFSCache(TextDamageScript::kHideAfter);
  if (WorldText* text = tmpText.TryGet()) FadeText(text, DefaultValue::HIDE_COLOR, TextDamageScript::kFadeTime);
}

void TextImmune::OnHide() {
  if (WorldText* text = tmpText.TryGet()) lb::Tween::KillTarget(text);
}
