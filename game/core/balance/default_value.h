#pragma once
// Game-wide constants: stage thresholds, UI colours and texts, the 1K and 1M
// amounts, card counts per star. The few values set at run time (screen and
// UI scale, the floor line) are written by their owners into the session.
#include <array>

#include "engine/core/math.h"
#include "game/core/balance/big_number.h"

struct DefaultValue {
  static constexpr float TIME_ENEMY_MOVE_TO_START_POINT = 1.0f;
  static constexpr float TIME_ENEMY_MOVE_TO_ATTACK_POS = 2.0f;

  // Kept by the game session (a new engine measures its screen again).
  // The screen in pixels; the window's size until the display reports its own.
  static int& WIDTH_SCREEN();
  static int& HEIGHT_SCREEN();
  // Set by the UI start-up from the root canvas height (0 until then).
  static float& PIXEL_TO_RECT();
  static float& RECT_TO_PIXEL();
  // Set when the battlefield layout is created.
  static float& Y_FLOOR_ONE();

  static constexpr lb::Vec2 DISTANCE_TO_START_POINT{2, 0};

  static constexpr const char* GOLD_ICON = " <sprite=0>";
  static constexpr const char* DAMAGE_ICON = " <sprite=1>";
  static constexpr const char* CRYSTAL_ICON = "<sprite=2>";
  static constexpr const char* GEM_ICON = "<sprite=3>";
  static constexpr const char* UPGRADE_TEXT = "UPGRADE";
  static constexpr const char* UPGRADE_TEXT_X1 = "UPGRADE X1";
  static constexpr const char* UPGRATE_x10_TEXT = "UPGRADE X10";
  static constexpr const char* UPGRATE_MAX_TEXT = "UPGRADE MAX";
  static constexpr const char* EVOLVE_TEXT = "EVOLVE";
  static constexpr const char* LEVEL_TEXT = "LV ";
  static constexpr const char* LEVEL_TEXT_2 = "LEVEL ";
  static constexpr const char* LEVEL_TEXT_3 = "Level ";
  static constexpr const char* PERCENT_TEXT = "%";
  static constexpr const char* SPACE_TEXT = " ";

  static constexpr lb::Color HIDE_COLOR{1, 1, 1, 0};
  static constexpr lb::Color HIDE_BLACK_COLOR{0, 0, 0, 0};
  static constexpr lb::Color HERO_UI_COLOR{0.996f, 0.686f, 0, 1};
  static constexpr lb::Color WEAPON_UI_COLOR{0, 0.996f, 0.996f, 1};
  static constexpr std::array<lb::Color, 5> ARTIFACT_COLORS{
      lb::Color::Rgb(0xFFFFFF), lb::Color::Rgb(0x39EC99), lb::Color::Rgb(0x00B4FD),
      lb::Color::Rgb(0x934EF3), lb::Color::Rgb(0xF3BE16)};
  static constexpr std::array<const char*, 5> ITEM_LEVEL_COLORS{"#FBFBFB", "#12D1CF", "#0ABFFF", "#A379ED",
                                                                "#FDC52A"};
  static constexpr std::array<const char*, 5> ITEM_LEVEL_NAME{"Common", "Uncommon", "Rate", "Epic", "Legendary"};
  static constexpr lb::Color TEXT_UI_DISABLE_COLOR{0.7254f, 0.6666f, 1, 1};
  static constexpr lb::Color NOT_ENOUGH_COLOR{0.898f, 0.086f, 0.086f, 1};

  static constexpr int STAGE_UNLOCK_PRESTIGE = 200;
  static constexpr int STAGE_PRESTIGE = 200;
  static constexpr int STAGE_ARTIFACT = 1;
  static constexpr float X_POS_START_COLL = 3.15f;
  static constexpr float X_POS_SCREEN_OVERFLOW = 3.15f;

  static constexpr BigNumber OneK{1.0, 1};
  static constexpr BigNumber OneM{1.0, 2};
  static constexpr std::array<int, 5> CardUpgrade{3, 10, 20, 30, 50};
};
