#pragma once
// A small registry of shared effect templates looked up by name, reached
// through the game manager.
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/template.h"

enum class TemplateName : int {
  ICEBERG = 0,
  SLOW_ICON = 1,
  CRYSTAL_EFF = 2,
  PRESTIGE_HERO_EFF = 3,
};

inline constexpr auto kTemplateNameNames = lb::MakeEnumNames<TemplateName>({
    {"ICEBERG", TemplateName::ICEBERG},
    {"SLOW_ICON", TemplateName::SLOW_ICON},
    {"CRYSTAL_EFF", TemplateName::CRYSTAL_EFF},
    {"PRESTIGE_HERO_EFF", TemplateName::PRESTIGE_HERO_EFF},
});
static_assert(kTemplateNameNames.NamesEachOnce(TemplateName::ICEBERG, TemplateName::PRESTIGE_HERO_EFF));

inline std::string_view ToString(TemplateName name) { return kTemplateNameNames.Name(name); }

struct CommonTemplates {
  struct Entry {
    TemplateName name = TemplateName::ICEBERG;
    lb::TemplatePtr tpl;
  };
  std::vector<Entry> templates;

  // The template of the first entry with the name, or nullptr.
  lb::TemplatePtr GetByName(TemplateName name) const;
};
