/*
 * Writes small JSON assets into a temporary content folder and checks how GameDataManager turns
 * them into typed tables. Each asset names its class, which must have been registered, and its
 * fields are filled in through Reflect. Load reads the folder once; GetDataBase triggers that load
 * if needed and then looks a table up by its exact type. Since the first fetch loads everything, a
 * test has to write all its assets before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CoreFixture.h"
#include "core/DebugU.h"
#include "core/GameDataManager.h"
#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"

namespace CoreTest {
namespace {

using Vantiry::Game::GameDataManager;

// The names given to Field are the JSON keys. The defaults tell a field that was never set from
// one that was read, and loads counts how often the table was loaded.
class ScoreTable : public Vantiry::AbsGameData {
 public:
  void Reflect(Engine::Reflector& r) override {
    r.Field("title", title);
    r.Field("scores", scores);
  }
  void OnLoaded() override {
    AbsGameData::OnLoaded();
    ++loads;
  }
  std::string title = "none";
  std::vector<int> scores;
  int loads = 0;
};

// Has the same fields as its base, so only its type and its registered name tell the two apart.
class BonusTable : public ScoreTable {};
// Never registered and without an asset, for the case where the manager does not know the class at
// all.
class UnpackagedTable : public Vantiry::AbsGameData {
 public:
  void Reflect(Engine::Reflector&) override {}
};

class GameDataManagerTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    GameDataManager::RegisterClass<ScoreTable>("Test.ScoreTable");
    GameDataManager::RegisterClass<BonusTable>("Test.BonusTable");
    contentDir_ = MakeTempDir();
    std::filesystem::create_directories(contentDir_ + "/resources/GameData");
    // The tests reuse asset names such as "Scores" with different folders, so after the path
    // changes, assets loaded earlier are let go.
    Engine::Application::SetContentPath(contentDir_);
    Engine::Resources::UnloadUnusedAssets();
  }
  void TearDown() override {
    std::filesystem::remove_all(contentDir_);
    CoreFixture::TearDown();
  }
  void Asset(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything can load it.
    std::ofstream(contentDir_ + "/resources/GameData/" + name + ".json") << text;
  }

  std::string contentDir_;
};

TEST_F(GameDataManagerTest, FetchingBeforeLoadLoadsOnTheSpot) {
  Asset("Scores", R"({"class": "Test.ScoreTable", "fields": {"title": "campaign", "scores": [3, 5]}})");
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  const ScoreTable& table = GameDataManager::GetDataBase<ScoreTable>();
  Vantiry::DebugU::SetEnabled(false);
  EXPECT_TRUE(log.Contains("[GameDataManager] isn't initialized yet, a pre load is advised;"));
  EXPECT_TRUE(log.Contains("[GameDataManager<ScoreTable>] OnLoaded();"));
  EXPECT_EQ(table.title, "campaign");
  EXPECT_EQ(table.scores, (std::vector<int>{3, 5}));
  EXPECT_EQ(table.loads, 1);
  // Loading again after the fetch is a no-op; loads staying at 1 shows that the table was neither
  // read twice nor replaced.
  GameDataManager::Load();
  EXPECT_EQ(GameDataManager::GetDataBase<ScoreTable>().loads, 1);
}

TEST_F(GameDataManagerTest, ClassesMatchExactlyAndAMissingOneRaisesTheRegistryError) {
  Asset("Bonus", R"({"class": "Test.BonusTable", "fields": {"title": "bonus"}})");
  EXPECT_EQ(GameDataManager::GetDataBase<BonusTable>().title, "bonus");
  try {
    GameDataManager::GetDataBase<ScoreTable>();
    // FAIL returns from the test, so it is reached only if the fetch wrongly succeeds.
    FAIL() << "a base class must not find its subclass's asset";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "[GameDataManager] GameDataManager: data base of the given type[ScoreTable] don't exist;");
  }
  EXPECT_THROW(GameDataManager::OverwriteDataFromJson<UnpackagedTable>("{}"), std::out_of_range);
}

TEST_F(GameDataManagerTest, OverwriteChangesOnlyTheNamedFields) {
  Asset("Scores", R"({"class": "Test.ScoreTable", "fields": {"title": "campaign", "scores": [3, 5]}})");
  GameDataManager::Load();
  // The text holds the bare fields, without the class wrapper an asset has. Fields it leaves out
  // keep their value, so the title stays, while the list is replaced and not appended to. OnLoaded
  // does not run again.
  GameDataManager::OverwriteDataFromJson<ScoreTable>(R"({"scores": [9]})");
  const ScoreTable& table = GameDataManager::GetDataBase<ScoreTable>();
  EXPECT_EQ(table.title, "campaign");
  EXPECT_EQ(table.scores, std::vector<int>{9});
  EXPECT_EQ(table.loads, 1);
  EXPECT_THROW(GameDataManager::OverwriteDataFromJson<ScoreTable>("{not json"), std::invalid_argument);
  // Comparing parsed JSON ignores key order and spacing. It also shows that the malformed text
  // before left the table as it was.
  EXPECT_EQ(Engine::Json::parse(GameDataManager::GetDataBase<ScoreTable>().ToJson(false)),
            Engine::Json::parse(R"({"title": "campaign", "scores": [9]})"));
}

// Bad syntax, an unknown class and a number for a text field are each logged and skipped. The
// letters in front of the names put the good asset last, so finding it shows that loading went on.
// A table with a bad field is dropped entirely, not kept half filled.
TEST_F(GameDataManagerTest, BrokenAssetsAreSkippedWithTheirFileNamed) {
  Asset("A_Broken", "{not json");
  Asset("B_Unknown", R"({"class": "Nobody"})");
  Asset("C_BadField", R"({"class": "Test.BonusTable", "fields": {"title": 3}})");
  Asset("D_Scores", R"({"class": "Test.ScoreTable", "fields": {"title": "kept"}})");
  Engine::LogCapture log;
  GameDataManager::Load();
  EXPECT_TRUE(log.Contains("GameData/A_Broken"));
  EXPECT_TRUE(log.Contains("unknown class \"Nobody\""));
  EXPECT_TRUE(log.Contains("GameData/C_BadField"));
  EXPECT_EQ(GameDataManager::GetDataBase<ScoreTable>().title, "kept");
  EXPECT_THROW(GameDataManager::GetDataBase<BonusTable>(), std::out_of_range);
}

// Unlike a broken asset, a duplicate class throws out of Load. The manager counts as loaded all
// the same, so later fetches do not try again: the first table stays, and the bonus asset behind
// the duplicate is never reached.
TEST_F(GameDataManagerTest, ASecondAssetOfOneClassEndsTheLoadButKeepsWhatCameBefore) {
  Asset("A_First", R"({"class": "Test.ScoreTable", "fields": {"title": "first"}})");
  Asset("B_Second", R"({"class": "Test.ScoreTable", "fields": {"title": "second"}})");
  Asset("C_Bonus", R"({"class": "Test.BonusTable"})");
  EXPECT_THROW(GameDataManager::Load(), std::invalid_argument);
  EXPECT_TRUE(GameDataManager::loaded());
  EXPECT_EQ(GameDataManager::GetDataBase<ScoreTable>().title, "first");
  EXPECT_THROW(GameDataManager::GetDataBase<BonusTable>(), std::out_of_range);
}

}  // namespace
}  // namespace CoreTest
