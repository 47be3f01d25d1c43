/*
 * Describes how the two pooled texts are put together. Each function keeps one template in a
 * static and returns it on every call; the template's function builds the object, connects the
 * script to its WorldText and adds the InactiveOnTime that returns it to the pool named there.
 */
#include "game/battle/texts/text_templates.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace TextTemplates {
namespace {
// Shared by both texts. The size of 24 is a starting value that Immune raises to 34.
WorldText* AddText(lb::SceneObject& o) {
  auto* text = o.AddComponent<WorldText>();
  text->sortingLayer = lb::SortingLayer::UI;
  text->fontSize = 24;
  return text;
}
}  // namespace

lb::TemplatePtr Damage() {
  static lb::TemplatePtr t = std::make_shared<lb::Template>("TextDamage", [](lb::SceneObject* parent) {
    // The star sprite is registered by the first number built; later ones reuse it under the same
    // key.
    static bool sprite = false;
    if (!sprite) {
      sprite = true;
      lb::Sprites::Register(ShapeKit::Sprite(
          "fx/crit", {0.3f, 0.3f},
          {ShapeKit::StarShape({0, 0}, 0.28f, 8, 0.5f, Palette::Warning, {Palette::Ink, ShapeKit::kFine})}));
    }
    lb::SceneObject* o = lb::SceneObject::Create("TextDamage", parent);
    o->AddComponent<PooledUse>();
    WorldText* text = AddText(*o);
    lb::SceneObject* icon = lb::SceneObject::Create("CritIcon", o);
    icon->SetLocalPosition({-0.28f, 0.02f});
    auto* r = icon->AddComponent<lb::SpriteRenderer>();
    r->SetSprite("fx/crit");
    r->sortingLayer = lb::SortingLayer::UI;
    // Setup switches the icon on for the NORMAL style.
    icon->SetActive(false);
    auto* script = o->AddComponent<TextDamageScript>();
    script->_damageText = lb::Ref<WorldText>(text);
    script->_critIcon = lb::Ref<lb::SceneObject>(icon);
    script->_speedDefault = 0.6f;
    // Indexed by the style's number: SMALL reads entry 0, HUGE entry 2 and RESTORE entry 3. NORMAL
    // takes damageCritColor instead of entry 1.
    script->_damageColor = {Palette::White, Palette::Gold, Palette::Gold, Palette::LevelUp};
    script->damageCritColor = {Palette::GoldLight, Palette::Warning};
    auto* back = o->AddComponent<InactiveOnTime>();
    back->nameTemplate = PoolName::TEXT_DAMAGE;
    // Equals kHideAfter + kFadeTime, 0.45 + 0.25 = 0.7. If one of these changes, kLifetime must
    // follow, or the number leaves too early or lingers.
    back->timeToInactive = kLifetime;
    return o;
  });
  return t;
}

lb::TemplatePtr Immune() {
  static lb::TemplatePtr t = std::make_shared<lb::Template>("TextImmune", [](lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create("TextImmune", parent);
    o->AddComponent<PooledUse>();
    WorldText* text = AddText(*o);
    // Written once here, because TextImmune changes only the colour of its text.
    text->text = kImmuneLabel;
    text->fontSize = 34;
    auto* script = o->AddComponent<TextImmune>();
    script->tmpText = lb::Ref<WorldText>(text);
    script->_speedDefault = 0.6f;
    auto* back = o->AddComponent<InactiveOnTime>();
    back->nameTemplate = PoolName::TEXT_IMMUNE;
    back->timeToInactive = kLifetime;
    return o;
  });
  return t;
}
}  // namespace TextTemplates
