#pragma once
// A row of star pictures: the first N lit, the rest dark.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

class StarSetup : public lb::Component {
 public:
  std::vector<lb::Ref<lb::RawImage>> stars;  // in display order
  std::string starShow;
  std::string starHide;

  // num <= 0 darkens every star; more than the row holds lights them all.
  void SetupStar(int num);
};
