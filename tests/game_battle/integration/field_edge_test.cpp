// Where a wave comes to stand: every enemy of every pack inside the window,
// none half off its right edge (x > 3.15 is off screen).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics2d/collider.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

constexpr float kRightEdge = 3.15f;

TEST(FieldEdge, SettledWavesStandInsideTheWindow) {
  Session s(FreshDir("edge"));
  ASSERT_TRUE(s.ready);
  for (int stage : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ASSERT_TRUE(s.JumpTo(stage));
    s.driver->StepSeconds(6);  // the wave walks and flies to its places
    for (Enemy* e : s.LiveEnemies()) {
      const lb::Collider& c = *e->Owner().GetComponent<lb::Collider>();
      const float scale = std::abs(e->Owner().LocalScale().x);
      const float right = e->Owner().Position().x + (c.offset.x + c.size.x / 2) * scale;
      EXPECT_LE(right, kRightEdge) << e->enemyData->key << " at x " << e->Owner().Position().x;
      // The drawn figure too, not only its hit box.
      float drawn = -1e9f;
      for (const lb::PosedPart& p : e->anim->PosedParts())
        for (const lb::Shape& sh : p.Sprite().shapes) {
          if (sh.fill.a < 0.5f) continue;
          for (lb::Vec2 q : sh.points) drawn = std::max(drawn, p.world.Apply(q.Rotated(sh.rotation) + sh.offset).x);
          for (lb::Vec2 d : {lb::Vec2{-0.5f, -0.5f}, lb::Vec2{0.5f, 0.5f}, lb::Vec2{0.5f, -0.5f}, lb::Vec2{-0.5f, 0.5f}})
            drawn = std::max(drawn, p.world.Apply(sh.offset + lb::Vec2{d.x * sh.size.x, d.y * sh.size.y}).x);
        }
      EXPECT_LE(drawn, kRightEdge + 0.05f) << e->enemyData->key << " drawn to x " << drawn;
    }
  }
}

}  // namespace
}  // namespace battle_it
