#pragma once
// The objects Santa's active skill places on the field, as templates: the
// gift that flies from the bazooka ("SantaGift") and its blast
// ("SantaGiftBlast"). Both switch themselves off, which frees them in the
// template pool; the tree switches the gift off itself when it blows up,
// the gift's own limit only catches a cast cut short.
#include "engine/core/template.h"

namespace lb {
class Assets;
}

namespace SantaSkillTemplates {
inline constexpr const char* kGift = "SantaGift";
inline constexpr const char* kGiftBlast = "SantaGiftBlast";
inline constexpr const char* kGiftSprite = "santa_skill_gift";
lb::TemplatePtr Gift();
lb::TemplatePtr GiftBlast();
void Register(lb::Assets& assets);
}  // namespace SantaSkillTemplates
