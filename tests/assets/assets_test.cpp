/*
 * Loads small JSON files from a temporary folder through Assets and checks the typed results, the
 * problem texts, the lookups by key and the callbacks of asynchronous loads. The fixture registers
 * one loader for a single file and one for a folder, then writes valid data. A test changes the
 * files before it calls LoadAll, because that call is what reads them. The last test stands apart
 * and checks how the data folder itself is found.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {
namespace {

enum class Kind { Melee, Ranged };
// The order of the pairs shows in messages: an unknown kind is answered with "expected one of
// MELEE, RANGED".
constexpr auto kKinds = MakeEnumNames<Kind>({{"MELEE", Kind::Melee}, {"RANGED", Kind::Ranged}});

struct Hero {
  std::string id;
  int hp;
  float speed;
  Kind kind;
  bool boss;
};
struct Roster {
  std::vector<Hero> heroes;
};
struct Pack {
  std::string name;
  int waves;
};

// The limits given here are what the error cases below probe: at least one hero, hp from 1, speed
// from 0 to 10. The braces evaluate their items from left to right, so a hero's fields are read in
// the order written. A missing boss counts as false.
Roster LoadRoster(const DataNode& root) {
  Roster r;
  UniqueIds ids;
  for (const DataNode& h : root.Array("heroes", 1)) {
    Hero hero{h.String("id"), h.Int("hp", 1), h.Float("speed", 0, 10), h.Enum("kind", kKinds), h.BoolOr("boss", false)};
    // Passing the node along with the id lets a duplicate be reported with both places, as in
    // "heroes[1].id: duplicate id 'a' (first at heroes[0].id)".
    ids.Add(h["id"], hero.id);
    r.heroes.push_back(hero);
  }
  return r;
}

Pack LoadPack(const DataNode& root) { return {root.String("name"), root.Int("waves", 1, 100)}; }

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() {
    // The process id and the test name keep tests that run in parallel out of each other's
    // folders. GoogleTest sets the current test info before it constructs the fixture, so the name
    // is available here.
    dir = std::filesystem::temp_directory_path() /
          ("lb-assets-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left, since a stray file in
    // packs would be read as a pack.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "packs");
    assets.RegisterFile<Roster>("roster", "heroes.json", LoadRoster);
    assets.RegisterFolder<Pack>("enemy pack", "packs", LoadPack);
    Write("heroes.json", R"({"heroes": [{"id": "archer", "hp": 10, "speed": 1.5, "kind": "RANGED"},
                                         {"id": "knight", "hp": 30, "speed": 1, "kind": "MELEE", "boss": true}]})");
    Write("packs/forest.json", R"({"name": "Forest", "waves": 20})");
    Write("packs/cave.json", R"({"name": "Cave", "waves": 5})");
  }
  ~AssetsTest() override { std::filesystem::remove_all(dir); }
  // The temporary stream is flushed and closed at the end of the statement, so a LoadAll that
  // follows sees the whole text. The folder in rel has to exist already.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Replaces heroes.json, loads everything and returns the problems as text, or an empty list if
  // the load succeeds. The pack files stay valid, so what comes back concerns the heroes alone.
  std::vector<std::string> ProblemsOf(const std::string& heroes) {
    Write("heroes.json", heroes);
    try {
      assets.LoadAll(dir);
    } catch (const DataError& e) {
      std::vector<std::string> out;
      for (const DataProblem& p : e.Problems()) out.push_back(p.ToString());
      return out;
    }
    return {};
  }

  // engine has to be declared before assets, because members are initialized in declaration order
  // and the reference is taken from the engine's service.
  Engine engine;
  Assets& assets = engine.Service<Assets>();
  std::filesystem::path dir;
};

TEST_F(AssetsTest, LoadsEveryRegisteredFileAtStart) {
  assets.LoadAll(dir);
  auto roster = assets.Get<Roster>("heroes");
  ASSERT_EQ(roster->heroes.size(), 2u);
  EXPECT_EQ(roster->heroes[0].kind, Kind::Ranged);
  EXPECT_FLOAT_EQ(roster->heroes[0].speed, 1.5f);
  EXPECT_TRUE(roster->heroes[1].boss);
  // A key is the path below the data folder without its extension. The keys come back sorted,
  // although forest.json was written first.
  EXPECT_EQ(assets.Keys<Pack>(), (std::vector<std::string>{"packs/cave", "packs/forest"}));
  EXPECT_EQ(assets.Get<Pack>("packs/forest")->waves, 20);
  EXPECT_EQ(assets.Find<Pack>("heroes"), nullptr);  // a key is looked up within its type
  EXPECT_THROW(assets.Get<Roster>("nothing"), std::out_of_range);
}

TEST_F(AssetsTest, WarnsOnlyAboutDataFilesNothingReads) {
  std::filesystem::create_directories(dir / "level");
  Write("balance.json", "{}");
  Write("level/level.json", "{}");
  Write("packs/forset.json", R"({"name": "Forest", "waves": 20})");
  Write("heroes2.json", "{}");
  assets.DeclareReadElsewhere("balance.json");
  assets.DeclareReadElsewhere("level/level.json");
  // Drops earlier records, so the count below covers this LoadAll alone.
  Log::Clear();
  assets.LoadAll(dir);
  std::vector<std::string> warned;
  for (const LogRecord& r : Log::Records())
    if (r.text.find("not read by any asset type") != std::string::npos) warned.push_back(r.text);
  ASSERT_EQ(warned.size(), 1u) << "the misspelt pack is read as a pack; only heroes2.json is read by nothing";
  EXPECT_NE(warned[0].find("heroes2.json"), std::string::npos);
}

TEST_F(AssetsTest, ErrorsNameTheFileTheFieldAndTheProblem) {
  using V = std::vector<std::string>;
  // Each case breaks one thing in otherwise valid data and expects exactly one problem, so a
  // second message caused by the same fault would fail the comparison too.
  struct Case {
    const char* json;
    V problems;
  } cases[] = {
      {R"({})", {"heroes.json: heroes: missing"}},
      {R"({"heroes": []})", {"heroes.json: heroes: must have at least 1 entries (has 0)"}},
      {R"({"heroes": [{"id": "a", "hp": 0, "speed": 1, "kind": "MELEE"}]})",
       {"heroes.json: heroes[0].hp: must be at least 1 (is 0)"}},
      {R"({"heroes": [{"id": "a", "hp": 1.5, "speed": 1, "kind": "MELEE"}]})",
       {"heroes.json: heroes[0].hp: must be a whole number (is number)"}},
      {R"({"heroes": [{"id": "a", "hp": 1, "speed": 11, "kind": "MELEE"}]})",
       {"heroes.json: heroes[0].speed: must be at most 10 (is 11)"}},
      {R"({"heroes": [{"id": "a", "hp": 1, "speed": 1, "kind": "MAGIC"}]})",
       {"heroes.json: heroes[0].kind: unknown value 'MAGIC' (expected one of MELEE, RANGED)"}},
      {R"({"heroes": [{"id": "", "hp": 1, "speed": 1, "kind": "MELEE"}]})", {"heroes.json: heroes[0].id: must not be empty"}},
      {R"({"heroes": [{"id": 7, "hp": 1, "speed": 1, "kind": "MELEE"}]})",
       {"heroes.json: heroes[0].id: must be a string (is number)"}},
      {R"({"heroes": [{"id": "a", "hp": 1, "speed": 1, "kind": "MELEE", "boss": "yes"}]})",
       {"heroes.json: heroes[0].boss: must be true or false (is string)"}},
      {R"({"heroes": [{"id": "a", "hp": 1, "speed": 1, "kind": "MELEE"}, {"id": "a", "hp": 1, "speed": 1, "kind": "MELEE"}]})",
       {"heroes.json: heroes[1].id: duplicate id 'a' (first at heroes[0].id)"}},
      {R"({"heroes": [3]})", {"heroes.json: heroes[0]: must be an object (is number)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ProblemsOf(c.json), c.problems) << c.json;

  // The rest of this message is not compared, just its start and the fact that broken JSON gives a
  // single problem.
  V bad = ProblemsOf(R"({"heroes": [)");
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_NE(bad[0].find("heroes.json: invalid JSON"), std::string::npos) << bad[0];
}

TEST_F(AssetsTest, EveryBadFileIsReportedAndNothingIsKept) {
  // Two unrelated faults, a value below its minimum and a missing file, show that loading goes on
  // after the first bad file. packs/forest.json is still valid, yet no pack key may remain at the
  // end.
  Write("packs/cave.json", R"({"name": "Cave", "waves": 0})");
  std::filesystem::remove(dir / "heroes.json");
  try {
    assets.LoadAll(dir);
    FAIL() << "bad data loaded";
  } catch (const DataError& e) {
    ASSERT_EQ(e.Problems().size(), 2u);
    EXPECT_EQ(e.Problems()[0].ToString(), "heroes.json: file missing or unreadable");
    EXPECT_EQ(e.Problems()[1].file, "packs/cave.json");
    EXPECT_EQ(e.Problems()[1].field, "waves");
    EXPECT_NE(std::string(e.what()).find("packs/cave.json: waves: must be at least 1"), std::string::npos);
  }
  EXPECT_TRUE(assets.Keys<Pack>().empty());
}

TEST_F(AssetsTest, LoadByReferenceCompletesOnALaterFrameThenAtOnce) {
  assets.LoadAll(dir);
  std::vector<std::string> got;
  // Builds a callback that notes the frame, the caller and the pack's name, or "empty" for a null
  // pointer. It copies the pointer who, which is fine for the string literals passed here, and
  // refers to got, which outlives the frames run below.
  auto record = [&](const char* who) {
    return [&got, who](std::shared_ptr<const Pack> p) {
      got.push_back(std::to_string(Time::FrameCount()) + " " + who + " " + (p ? p->name : "empty"));
    };
  };
  AssetRef<Pack> forest("packs/forest");
  assets.LoadAsync(forest, record("a"));
  assets.LoadAsync(forest, record("b"));
  EXPECT_TRUE(got.empty());
  // LoadAll has already read the pack, but Loaded stays null until a load by reference has
  // completed.
  EXPECT_EQ(assets.Loaded(forest), nullptr);
  engine.RunFrame();
  EXPECT_EQ(got, (std::vector<std::string>{"1 a Forest", "1 b Forest"}));
  EXPECT_EQ(assets.Loaded(forest)->waves, 20);
  assets.LoadAsync(forest, record("c"));  // already loaded: at once
  EXPECT_EQ(got.back(), "1 c Forest");

  Log::Clear();
  assets.LoadAsync(AssetRef<Pack>("packs/desert"), record("d"));
  // The key exists, but as a Roster. The failed loads still call back, in the order of the
  // requests, with a null pointer on the next frame.
  assets.LoadAsync(AssetRef<Pack>("heroes"), record("e"));  // wrong type
  engine.RunFrame();
  EXPECT_EQ(got.back(), "2 e empty");
  EXPECT_EQ(got[got.size() - 2], "2 d empty");
  EXPECT_TRUE(Log::Contains("asset 'packs/desert' of type enemy pack could not be loaded", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("asset 'heroes' of type enemy pack", LogLevel::Error));
}

TEST_F(AssetsTest, TemplateReferencesYieldTheRegisteredTemplate) {
  engine.Scenes().Register(0, "empty", [](Scene&) {});
  engine.Scenes().LoadNow(0);
  auto hero = std::make_shared<const Template>("Hero_Archer", [](SceneObject* parent) {
    return SceneObject::Create("Archer", parent);
  });
  assets.RegisterTemplate(hero);
  // The template's name is its key, so registering the same one twice is refused.
  EXPECT_THROW(assets.RegisterTemplate(hero), std::invalid_argument);
  TemplatePtr got;
  assets.LoadAsync(AssetRef<Template>("Hero_Archer"), [&](TemplatePtr t) {
    // The assignment comes before the throw, so got can still be checked after the frame.
    got = t;
    throw std::runtime_error("callback failure");  // guarded: logged, the frame goes on
  });
  engine.RunFrame();
  ASSERT_EQ(got, hero);
  EXPECT_EQ(got->Instantiate()->Name(), "Archer");
  EXPECT_TRUE(Log::Contains("callback failure"));
}

// Resets AssetPaths at both ends because its settings are static and would otherwise carry over
// between tests.
TEST(AssetPaths, FoundFromTheEnvironmentOrTheExecutable) {
  AssetPaths::Reset();
  AssetPaths::SetFallbackRoot(std::filesystem::path(LB_SOURCE_DIR) / "assets");
  std::filesystem::path found = AssetPaths::DataDir();
  EXPECT_TRUE(std::filesystem::is_directory(found));
  EXPECT_EQ(found.filename(), "data");

  std::filesystem::path root = std::filesystem::temp_directory_path() / ("lb-assets-env-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "data");
  setenv("LANTERNBRAWL_ASSETS", root.c_str(), 1);
  EXPECT_EQ(AssetPaths::DataDir(), root / "data");
  // A variable that names a folder without data is an error. The fallback root set above is still
  // valid but is not used in its place.
  setenv("LANTERNBRAWL_ASSETS", (root / "nowhere").c_str(), 1);
  EXPECT_THROW(AssetPaths::DataDir(), std::runtime_error);
  unsetenv("LANTERNBRAWL_ASSETS");
  std::filesystem::remove_all(root);
  AssetPaths::Reset();
}

}  // namespace
}  // namespace lb
