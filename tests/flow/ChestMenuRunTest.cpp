#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FlowFixture.h"
#include "config/Profile.h"
#include "economy/ChestFixture.h"
#include "config/SaveKey.h"
#include "economy/ChestUI.h"
#include "flow/StartupSettings.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/Http.h"
#include "platform/script/ScriptedRun.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UISystem.h"
#include "support/LocalHttpServer.h"

namespace {

using Engine::PlayerPrefs;
using std::chrono::hours;
using std::chrono::minutes;

// Whole starts of the game into the menu, with a menu script from the chest screen's folder, on
// one save and a clock synchronised to a server on this machine whose time the test sets.
class ChestMenuRunTest : public FlowFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(name);
    FlowFixture::SetUp();
    server_.On("/date", [this](const auto&) {
      return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", ServerDate()}}, ""};
    });
  }
  void AddSubsystems(Engine::EngineLoop& loop) override {
    FlowFixture::AddSubsystems(loop);
    if (script_.empty()) return;
    std::string error;
    auto run = Engine::ScriptedRun::Load(script_, {"", {}, "MainMenu_03UI"}, error);
    loadError_ = error;
    run_ = run.get();
    if (run) loop.AddSubsystem(std::move(run));
    // As in the game: the script's touches reach the widgets in the same frame.
    loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
  }
  void BeforeFrame() override { Engine::Http::Poll(); }

  // The server's time: the device clock moved by the offset the test set.
  std::string ServerDate() const { return HttpDate(serverOffset_.load()); }

  // A start of the game past the tutorial, into the menu, playing the script there.
  void Play(const std::string& scriptName) {
    script_ = (std::filesystem::path(__FILE__).parent_path().parent_path() / "economy" / "scripts" / scriptName).string();
    Restart();
    ASSERT_NE(run_, nullptr) << loadError_;
    StartupSettings::current().serverTimeUrl = server_.Url("/date");
    Save(SaveKey::TUTORIAL_COMPLETED, 1);
    PlayerPrefs::Save();
    mark_ = log_->text().size();
    Engine::SceneManager::LoadScene("LogoScene");
    ASSERT_TRUE(FramesUntil([this] { return run_->finished() || run_->failed(); }, 20000)) << Logged();
    ASSERT_FALSE(run_->failed()) << Logged();
  }

  std::string Logged() const { return log_->text().substr(mark_); }
  int Count(const std::string& fragment) const {
    const std::string text = Logged();
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
  }
  // The amount of `key` the run's one opening line lists; 0 when it lists none.
  int Given(int key) const {
    const std::string text = Logged();
    const size_t line = text.find("Chest opened:");
    if (line == std::string::npos) return 0;
    const std::string opening = text.substr(line, text.find('\n', line) - line);
    const std::string entry = " " + std::to_string(key) + "x";
    const size_t at = opening.find(entry);
    return at == std::string::npos ? 0 : std::stoi(opening.substr(at + entry.size()));
  }
  static std::string Key(const std::string& key) { return std::string(Profile::kDefaultProfileName) + key; }
  static void Save(const std::string& key, int value) { PlayerPrefs::SetInt(Key(key), value); }
  static int Saved(const std::string& key) { return PlayerPrefs::GetInt(Key(key)); }
  static void PutBasicChest() {
    PlayerPrefs::SetString(Key(Profile::ChestSlotKey(0)), Profile::ChestInventory::ChestStats(1, 4, "").ToJson());
  }

  TestSupport::LocalHttpServer server_;
  std::atomic<std::chrono::seconds> serverOffset_{std::chrono::seconds(0)};
  std::string script_, loadError_;
  Engine::ScriptedRun* run_ = nullptr;
  size_t mark_ = 0;
};

// A basic chest unlocked from its slot waits on the server's clock: five hours on the device
// clock open nothing, the server's four hours open it once, and a later start changes nothing.
TEST_F(ChestMenuRunTest, ABasicChestUnlocksOnTheServersClockAndOpensOnce) {
  serverOffset_ = -hours(5);  // the device clock runs five hours ahead
  PutBasicChest();
  PlayerPrefs::Save();
  Play("chest-unlock.json");
  EXPECT_EQ(PlayerPrefs::GetInt("ChestUIUnlockingSlot00"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("chestOpenSlot_intervalSeconds"), 14400000);
  EXPECT_EQ(Count("Chest opened:"), 0) << Logged();
  EXPECT_NE(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0))), "");

  Play("chest-open.json");
  EXPECT_EQ(Count("Chest opened:"), 0) << "the device clock moves nothing";
  EXPECT_NE(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0))), "");
  const int gold = Saved(SaveKey::GOLD);

  serverOffset_ = -hours(5) + hours(4) + minutes(1);
  Play("chest-open.json");
  EXPECT_EQ(Count("Chest opened: 1 from slot 0 gives"), 1) << Logged();
  EXPECT_EQ(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0)), "absent"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("ChestUIUnlockingSlot00"), 0);
  const int opened = Saved(SaveKey::GOLD);
  EXPECT_GT(opened, gold);

  Play("chest-open.json");
  EXPECT_EQ(Count("Chest opened:"), 0);
  EXPECT_EQ(Saved(SaveKey::GOLD), opened);
}

// The free chest of a fresh save costs its one unit and stores what it gave; open-now clicked twice
// charges once.
TEST_F(ChestMenuRunTest, TheFreeChestAndOpenNowPayOnce) {
  Play("free-chest.json");
  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_value", -1), 0);
  EXPECT_EQ(Count("Chest opened: 0 gives"), 1) << Logged();
  const int gold = Saved(SaveKey::GOLD);

  PutBasicChest();
  Save(SaveKey::CRYSTALS, 100);
  PlayerPrefs::Save();
  Play("chest-open-now.json");
  EXPECT_EQ(Count("Chest opened: 1 from slot 0 gives"), 1) << Logged();
  EXPECT_EQ(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0)), "absent"), "");
  EXPECT_EQ(Saved(SaveKey::CRYSTALS), 100 - 24 + Given(ChestUI::kCrystalReward)) << "24 for four hours, once";
  EXPECT_GT(Saved(SaveKey::GOLD), gold);
}

}  // namespace
