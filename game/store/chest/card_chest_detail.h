#pragma once
// One card of the chest opening, and what it shows.
#include <array>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

struct RewardChestDisplay {
  std::string name;
  std::string description;
  int typeReward = 0;  // 2 for the hero cards drawn with the chest; carried along
  std::string icon;    // sprite name
  std::string value;   // the amount or count as text
  int itemType = 0;    // 0 gold, 1 equipment item, 2 hero card
  int itemLevel = 0;   // 1 for equipment items; carried along

  RewardChestDisplay() = default;
  RewardChestDisplay(std::string name, std::string description, int typeReward, std::string icon, std::string value,
                     int itemType, int itemLevel)
      : name(std::move(name)),
        description(std::move(description)),
        typeReward(typeReward),
        icon(std::move(icon)),
        value(std::move(value)),
        itemType(itemType),
        itemLevel(itemLevel) {}
};

class CardChestDetail : public lb::Component {
 public:
  // The card grows to this, then its content fades in.
  static constexpr lb::Vec2 kSize{479, 114};
  static constexpr float kGrowTime = 0.1f;
  static constexpr float kFadeTime = 0.1f;

  int itemType = 0;
  std::array<std::string, 2> ttureBackground;  // [0] item, [1] hero card
  lb::Ref<lb::CanvasGroup> cgroupContent;
  lb::Ref<lb::Image> bgItem;
  lb::Ref<lb::RawImage> icon;
  lb::Ref<lb::Text> tmeshDescription;
  lb::Ref<lb::Text> tmeshName;

  void SetUI(const std::string& name, const std::string& des, int type, const std::string& ttureIcon,
             const std::string& number);
};
