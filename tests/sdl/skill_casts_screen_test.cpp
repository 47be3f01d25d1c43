// Five different kinds on the field in the real window, all casting their
// active skills at once: the Archer's rain of arrows, the Mage's fire ball,
// the Summoner's souls, Zeus riding in on his cloud and the Nun's angels.
// Each object is caught in a saved frame while it is alive and checked by
// region: its own colours are drawn where it is, and were not there before
// the casts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sdl_window.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/mage_skill_templates.h"
#include "game/battle/skills/nun_skill_templates.h"
#include "game/battle/skills/skill_tree.h"
#include "game/battle/skills/summoner_skill_templates.h"
#include "game/battle/skills/zeus_skill_tree.h"
#include "game/battle/skillui/skill_ui.h"
#include "game/core/boot/loading_scene_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/kit/palette.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {

constexpr int kStage = 51;
constexpr int kHeroLevel = 40;
constexpr HeroName kTeam[] = {HeroName::ARCHER, HeroName::MAGE, HeroName::SUMMONER, HeroName::ZEUS, HeroName::NUN};

// One skill object as the shot looks for it: where it is on screen (empty
// while it is not on the field yet), the half size of the region it is
// drawn in, and a colour of its own drawn there at full strength.
struct CastLook {
  const char* what;
  std::function<std::vector<Vec2>()> drawnAt;  // world points
  Vec2 half;                                   // reference pixels
  Color colour;
  int tolerance;
  int least;  // samples of the colour the region must gain
};


class SkillCastsScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_skill_casts_screen", "screen-test");
    const auto mainUp = [this] {
      Scene* s = app->GetEngine().Scenes().Active();
      return s && s->BuildIndex() == GameScenes::kMain && StaticVariable::isSceneAvailble() &&
             HeroManager::Instance() && app->GetEngine().Scenes().FindComponents<LoadingSceneManager>().empty();
    };
    ASSERT_TRUE(StepWindowUntil(*app, mainUp, 900)) << "the main scene came up and the loading screen went";
  }

  Vec2 OnScreen(Vec2 world) const { return GameManager::Instance()->mainCam->WorldToScreen(world); }

  Vec2 OnUi(Vec2 canvasWorld) const { return GameManager::Instance()->uiCam->WorldToScreen(canvasWorld); }

  // Steps one frame and saves it as drawn, before it is presented.
  std::string SaveNextFrame(const std::string& name) {
    std::string path = (dir / "shots" / ("skill_casts_" + name + ".png")).string();
    app->onFrameDrawn = [this, path](int64_t) { app->Screenshot(path); };
    EXPECT_TRUE(app->Step());
    app->onFrameDrawn = nullptr;
    return path;
  }

  // Active objects carrying component T (named `name` when given).
  template <typename T>
  std::vector<Vec2> Live(const char* name = nullptr) const {
    std::vector<Vec2> at;
    for (T* c : app->GetEngine().Scenes().FindComponents<T>())
      if (c->Owner().ActiveInHierarchy() && (!name || c->Owner().Name() == name)) at.push_back(c->Owner().Position());
    return at;
  }

  // The screen points of those world points that are on the battlefield,
  // clear of the window's edges.
  std::vector<Vec2> OnField(const std::vector<Vec2>& world) const {
    std::vector<Vec2> at;
    for (Vec2 w : world) {
      Vec2 p = OnScreen(w);
      if (p.x > 60 && p.x < 1020 && p.y > 230 && p.y < 1160) at.push_back(p);
    }
    return at;
  }
};

TEST_F(SkillCastsScreenTest, FiveKindsCastAndEachSkillObjectIsDrawnWhereItIs) {
  HeroManager& heroes = HeroManager::Instance().Get();
  for (HeroName kind : kTeam) heroes.AddHeroAction(*heroes.GetHeroDataByID(kind).heroData, 0);
  ASSERT_TRUE(StepWindowUntil(*app, [&] { return heroes.HeroesOnField().size() == 5; }, 600))
      << "five heroes reached the field";
  // A wave that stands up to the five for the seconds the casts take (the
  // Nun's angels fly only to enemies still standing), with the heroes
  // levelled to hold their own there, as a restored save sets them.
  for (Hero* h : heroes.HeroesOnField()) h->SetLevel(kHeroLevel);
  LevelManager& level = LevelManager::Instance().Get();
  level.StartRoutine(level.SetNextToStageCustom(kStage - 1));
  ASSERT_TRUE(StepWindowUntil(*app, [&] { return level.GetStage() == kStage; }, 600));
  // The heroes walk to their slots and the wave walks in.
  ASSERT_TRUE(StepWindowUntil(
      *app, [] { return EnemyManager::Instance() && EnemyManager::Instance()->GetEnemyArray().size() >= 2; }, 600))
      << "a wave stands on the field";
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(app->Step());
  Shot before(SaveNextFrame("before"));
  ASSERT_TRUE(before.s);

  // A click on each hero's skill button: the Nun's first, as her angels
  // fly only to enemies still standing and the others' casts clear a wave
  // within two seconds; the rest once her angels are out.
  std::vector<SkillUI*> buttons;
  for (SkillUI* b : app->GetEngine().Scenes().FindComponents<SkillUI>())
    if (b->Owner().ActiveInHierarchy() && b->heroTarget) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), 5u) << "a skill button for each hero";
  std::stable_partition(buttons.begin(), buttons.end(),
                        [](SkillUI* b) { return b->heroTarget->Kind() == HeroName::NUN; });
  const auto press = [&](SkillUI* b) {
    ASSERT_TRUE(b->CanUsingSkill()) << b->heroTarget->Owner().Name() << "'s skill is ready";
    ASSERT_TRUE(ClickWindow(*app, OnUi(b->Owner().Position())));
    EXPECT_TRUE(b->IsCoolingDown()) << b->heroTarget->Owner().Name() << "'s button took the click and cools down";
  };
  press(buttons[0]);
  ASSERT_TRUE(StepWindowUntil(*app, [this] { return !Live<NunAngelController>().empty(); }, 150))
      << "the Nun sent her angels";
  for (size_t i = 1; i < buttons.size(); ++i) press(buttons[i]);

  const auto soulParticles = [this] {
    std::vector<Particle> out;
    for (ParticleSystem* ps : app->GetEngine().Scenes().FindComponents<ParticleSystem>())
      if (ps->Owner().ActiveInHierarchy() && ps->Owner().Parent() &&
          ps->Owner().Parent()->Name() == SummonerSkillTemplates::kSouls)
        out.insert(out.end(), ps->Particles().begin(), ps->Particles().end());
    return out;
  };
  const auto souls = [&] {
    std::vector<Vec2> at;
    for (const Particle& p : soulParticles())
      if (p.Age01() > 0.2f && p.Age01() < 0.6f) at.push_back(p.position);  // full size, not fading yet
    return at;
  };
  // The souls stream from the Summoner toward the enemies (right), not up
  // and off the window.
  ASSERT_TRUE(StepWindowUntil(*app, [&] { return soulParticles().size() >= 6; }, 60)) << "the souls pour out";
  int towardEnemies = 0;
  std::vector<Particle> poured = soulParticles();
  for (const Particle& p : poured) towardEnemies += p.velocity.x > std::abs(p.velocity.y);
  EXPECT_GT(towardEnemies * 4, static_cast<int>(poured.size()) * 3)
      << towardEnemies << " of " << poured.size() << " souls head for the enemies";
  std::vector<CastLook> looks = {
      {"arrow rain", [this] { return Live<SkillEffectLifetime>(ArcherSkillTemplates::kArrowRain); }, {300, 260},
       Palette::ArcherAccent, 60, 40,},
      {"fire ball", [this] { return Live<FireBall>(); }, {40, 40}, Palette::FireBallCore, 60, 20},
      {"souls", souls, {24, 24}, Palette::SoulFace, 80, 3},
      {"Zeus on his cloud", [this] { return Live<ZeusActiveSkill>(); }, {60, 90}, Palette::ZeusMain, 60, 30},
      {"angel", [this] { return Live<NunAngelController>(); }, {30, 40}, Palette::NunMain, 60, 6},
  };

  // Every object is caught once, in the first frames it stands on screen;
  // all of them appear within four seconds of the casts.
  std::vector<bool> seen(looks.size(), false);
  for (int frame = 0; frame < 60 * 4 && std::count(seen.begin(), seen.end(), false) > 0; ++frame) {
    ASSERT_TRUE(app->Step());
    for (size_t i = 0; i < looks.size(); ++i) {
      if (seen[i]) continue;
      std::vector<Vec2> at = OnField(looks[i].drawnAt());
      if (at.empty()) continue;
      // A few frames in, so a pooled object has its first pose drawn.
      for (int k = 0; k < 3; ++k) ASSERT_TRUE(app->Step());
      std::string name = looks[i].what;
      std::replace(name.begin(), name.end(), ' ', '_');
      Shot shot(SaveNextFrame(name));
      at = OnField(looks[i].drawnAt());
      if (at.empty()) continue;
      seen[i] = true;
      ASSERT_TRUE(shot.s);
      int gained = 0;
      for (Vec2 p : at) {
        Rect r = Around(p, looks[i].half.x, looks[i].half.y);
        gained = std::max(gained, CountNear(shot, r, looks[i].colour, looks[i].tolerance) -
                                      CountNear(before, r, looks[i].colour, looks[i].tolerance));
      }
      EXPECT_GE(gained, looks[i].least) << looks[i].what << ": its colour is drawn where it is (" << at.size()
                                        << " on the field, first at " << at[0].x << "," << at[0].y << ")";
    }
  }
  for (size_t i = 0; i < looks.size(); ++i) EXPECT_TRUE(seen[i]) << looks[i].what << " came on the field";
}

}  // namespace
}  // namespace lb
