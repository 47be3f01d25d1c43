/*
 * Checks how AssetLoader hands out a template by reference: through its return value when the
 * template is already loaded, and through a callback in both cases. The fixture registers one
 * template with the engine's asset service, and the tests step frames to let pending loads finish.
 * A failed load still calls back, with an empty pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/routines/asset_loader.h"

namespace {
class AssetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    // The log is shared between tests, so old entries could satisfy the search for an error.
    lb::Log::Clear();
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    engine.Service<lb::Assets>().RegisterTemplate(hero);
  }
  lb::Engine engine;
  lb::TemplatePtr hero =
      std::make_shared<lb::Template>("Heroes/Archer", [](lb::SceneObject* p) { return lb::SceneObject::Create("Archer", p); });
};
}  // namespace

TEST_F(AssetLoaderTest, FirstLoadCallsBackLaterAndALoadedOneAtOnce) {
  lb::AssetRef<lb::Template> ref("Heroes/Archer");
  std::vector<lb::TemplatePtr> got;
  auto keep = [&](lb::TemplatePtr t) { got.push_back(t); };

  EXPECT_EQ(AssetLoader::GetSceneObjectAsset(ref, keep), nullptr);
  EXPECT_TRUE(got.empty()) << "not during the call";
  engine.RunFrame();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], hero);

  EXPECT_EQ(AssetLoader::GetSceneObjectAsset(ref, keep), hero);
  ASSERT_EQ(got.size(), 2u) << "already loaded: at once";
  EXPECT_EQ(got[1], hero);
  EXPECT_EQ(AssetLoader::GetSceneObjectAsset(ref, nullptr), hero) << "no callback is fine";
}

TEST_F(AssetLoaderTest, AReferenceToNothingCallsBackEmptyAndLogs) {
  bool called = false;
  // Starts non-null, so the null checked below must have come from the callback.
  lb::TemplatePtr result = hero;
  AssetLoader::GetSceneObjectAsset(lb::AssetRef<lb::Template>("Heroes/Nobody"), [&](lb::TemplatePtr t) {
    called = true;
    result = t;
  });
  engine.RunFrames(2);
  EXPECT_TRUE(called);
  EXPECT_EQ(result, nullptr);
  EXPECT_TRUE(lb::Log::Contains("Heroes/Nobody", lb::LogLevel::Error));
}
