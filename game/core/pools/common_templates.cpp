#include "game/core/pools/common_templates.h"

std::string_view ToString(TemplateName name) {
  switch (name) {
    case TemplateName::ICEBERG: return "ICEBERG";
    case TemplateName::SLOW_ICON: return "SLOW_ICON";
    case TemplateName::CRYSTAL_EFF: return "CRYSTAL_EFF";
    case TemplateName::PRESTIGE_HERO_EFF: return "PRESTIGE_HERO_EFF";
  }
  return {};
}

lb::TemplatePtr CommonTemplates::GetByName(TemplateName name) const {
  for (auto& e : templates)
    if (e.name == name) return e.tpl;
  return nullptr;
}
