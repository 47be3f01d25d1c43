#pragma once
// Names and offsets the game compares against or places things with.
#include "engine/core/math.h"

// Shared offsets and scales of skills and effects. Transforms are 2D, so the
// depth component these scales carried elsewhere has no meaning here.
struct VectorDefault {
  static constexpr lb::Vec2 NEGATIVE_ONE_Y{1, -1};
  static constexpr lb::Vec2 NEGATIVE_ONE_X{-1, 1};
  static constexpr lb::Vec2 NEGATIVE_ONE_Y_2{1, -1};
  static constexpr lb::Vec2 ONE{1, 1};
  static constexpr lb::Vec2 DOUBLE_SCALE{2, 2};
  static constexpr lb::Vec2 SLOW_POS{0.25f, 0.4f};
  static constexpr lb::Vec2 SLOW_POS_BOSS{0.4f, 0.5f};
  static constexpr lb::Vec2 FLOOR_ONE_POS{1.6f, -0.6f};
  static constexpr lb::Vec2 BOOMB_POS{1.47f, 1.14f};
  static constexpr lb::Vec2 CARROT_POS{1.029f, -0.632f};
  static constexpr lb::Vec2 RABBIT_POS{0, 6.85f};
  static constexpr lb::Vec2 RABBIT_END_POS{1.02561f, -0.67f};
};

// Tags of scene objects.
struct TagManager {
  static constexpr const char* ENEMY = "Enemy";
  static constexpr const char* WEAPON = "Weapon";
  static constexpr const char* HERO = "Hero";
  static constexpr const char* BULLET_HERO = "BulletHero";
  static constexpr const char* BULLET_ENEMY = "BulletEnemy";
  static constexpr const char* FLOOR = "Floor";
  static constexpr const char* COIN = "Coin";
};

// Render layer names.
struct LayerManager {
  static constexpr const char* BACKGROUND = "Background";
  static constexpr const char* DEFAULT = "Default";
  static constexpr const char* EFFECT = "Effect";
  static constexpr const char* UI = "UI";
};
