#pragma once
// The merchant's booster kinds. The numbers are kept (they are saved).
#include <cstdint>

#include "engine/core/enum_names.h"
#include "engine/storage/nrbf.h"

enum class MerchantItem : int32_t {
  NONE = 0,
  GOLD_BAG = 1,             // picked-up gold doubled
  AUTO_TAP = 2,             // the dragon's own fire twice as fast
  SPEED_UP = 3,             // heroes attack faster
  FAK = 4,                  // first-aid kit: each kit halves enemy health
  FRENZY = 5,               // skill cooldowns cut to a tenth
  AUTO_SKILL = 6,           // battle skills cast themselves
  SKIP_ADS_MYSTERYBOX = 7,  // mystery-box video offers without the video
};
constexpr lb::NrbfInfo NrbfInfoOf(MerchantItem) { return {.name = "MerchantItem"}; }

inline constexpr auto kMerchantItemNames = lb::MakeEnumNames<MerchantItem>({
    {"NONE", MerchantItem::NONE},
    {"GOLD_BAG", MerchantItem::GOLD_BAG},
    {"AUTO_TAP", MerchantItem::AUTO_TAP},
    {"SPEED_UP", MerchantItem::SPEED_UP},
    {"FAK", MerchantItem::FAK},
    {"FRENZY", MerchantItem::FRENZY},
    {"AUTO_SKILL", MerchantItem::AUTO_SKILL},
    {"SKIP_ADS_MYSTERYBOX", MerchantItem::SKIP_ADS_MYSTERYBOX},
});
static_assert(kMerchantItemNames.NamesEachOnce(MerchantItem::NONE, MerchantItem::SKIP_ADS_MYSTERYBOX));
