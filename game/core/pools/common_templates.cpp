/*
 * Finds a shared effect template by scanning the entry list in order.
 */
#include "game/core/pools/common_templates.h"

lb::TemplatePtr CommonTemplates::GetByName(TemplateName name) const {
  for (auto& e : templates)
    if (e.name == name) return e.tpl;
  return nullptr;
}
