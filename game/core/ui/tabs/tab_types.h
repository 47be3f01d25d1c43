#pragma once
// The names shared by the bottom menu bar and the bottom panels.

// The five menu buttons, which are also the panel indexes.
enum class MenuButtonName : int { HERO = 0, QUEST = 1, MERCHANT = 2, ARTIFACT = 3, SHOP = 4 };
inline constexpr int kMenuButtonCount = 5;

// The height a bottom panel opens to.
enum class OpenPanelType : int { NULL_ = 0, MINI = 1, FULLSCREEN = 2 };

// Which panel or detail sub-panel is open. Its numbers differ from the
// panel indexes (the quest and merchant panels trade places).
enum class TabType : int {
  HERO_TAB = 0,
  MERCHANT_TAB = 1,
  QUEST_TAB = 2,
  ARTIFACT_TAB = 3,
  SHOP_TAB = 4,
  HERO_DETAIL_TAB = 5,
  WEAPON_DETAIL_TAB = 6,
  NULL_ = 7,
};

// Panel index (and the two detail sub-panels 5 and 6) to its TabType;
// anything else is NULL_.
constexpr TabType TabTypeOfIndex(int index) {
  switch (index) {
    case 0: return TabType::HERO_TAB;
    case 1: return TabType::QUEST_TAB;
    case 2: return TabType::MERCHANT_TAB;
    case 3: return TabType::ARTIFACT_TAB;
    case 4: return TabType::SHOP_TAB;
    case 5: return TabType::HERO_DETAIL_TAB;
    case 6: return TabType::WEAPON_DETAIL_TAB;
    default: return TabType::NULL_;
  }
}
