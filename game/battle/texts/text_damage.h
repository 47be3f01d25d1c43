#pragma once
// Floating numbers where damage or healing lands: a pooled world-space text
// that pops up from nothing, rises faster and faster and fades; and the same
// rise and fade for the fixed "immune" label. Both go back to their pools by
// themselves once faded (an InactiveOnTime on the template).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/palette.h"

enum class TypyTextDamage : int {
  SMALL = 0,    // a normal hit
  NORMAL = 1,   // a critical hit
  HUGE = 2,
  RESTORE = 3,  // healing
  NULL_ = 4,
};

inline constexpr auto kTypyTextDamageNames = lb::MakeEnumNames<TypyTextDamage>({
    {"SMALL", TypyTextDamage::SMALL},
    {"NORMAL", TypyTextDamage::NORMAL},
    {"HUGE", TypyTextDamage::HUGE},
    {"RESTORE", TypyTextDamage::RESTORE},
    {"NULL", TypyTextDamage::NULL_},
});
static_assert(kTypyTextDamageNames.NamesEachOnce(TypyTextDamage::SMALL, TypyTextDamage::NULL_));

// "SMALL", ..., "NULL"; "" for a number outside the enum.
inline std::string_view ToString(TypyTextDamage style) { return kTypyTextDamageNames.Name(style); }

// One line of text drawn in the world, centred on its object, scaled with
// it. Sizes are reference pixels per em, as everywhere else.
class WorldText : public lb::RendererComponent {
 public:
  std::string text;
  float fontSize = 24;
  bool bold = true;
  lb::Color color = lb::Color::White();
  lb::Color outlineColor = Palette::TextOutline;
  float outlineWidth = 3;
  // A two-colour look: top colour on the glyphs, bottom on the outline.
  bool enableVertexGradient = false;
  lb::Color gradientTop = lb::Color::White();
  lb::Color gradientBottom = lb::Color::White();

  void Submit(lb::DrawList& list) override;
};

// A colour-gradient preset of the text renderer.
struct TextGradientPreset {
  lb::Color top = lb::Color::White();
  lb::Color bottom = lb::Color::White();
};

class TextDamageScript : public lb::Component {
 public:
  static constexpr float kPopTime = 0.15f;
  static constexpr float kRestorePopTime = 0.3f;
  static constexpr float kHideAfter = 0.45f;
  static constexpr float kFadeTime = 0.25f;
  static constexpr float kSpeedStepPerFrame = 0.04f;

  TextGradientPreset damageCritColor;
  lb::Ref<lb::SceneObject> _critIcon;
  float _speedDefault = 1;
  float _speedMove = 0;
  lb::Ref<WorldText> _damageText;
  std::array<lb::Color, 4> _damageColor{lb::Color::White(), lb::Color::White(), lb::Color::White(),
                                        lb::Color::White()};

  void Setup(const std::string& damageStr, TypyTextDamage typyTextDamage);
  // One rising step.
  void MoveOn();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  lb::Routine Hide();
};

class TextImmune : public lb::Component {
 public:
  float _speedDefault = 1;
  float _speedMove = 0;
  lb::Ref<WorldText> tmpText;

  void MoveOn();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  lb::Routine Hide();
};
