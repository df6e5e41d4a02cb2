// The game itself on a prepared save: item uses from the HUD's slots and store purchases played by
// script headless, checked in the log and the save; the open store and its detail popup shot in a
// window with chosen pixels checked, and on a 4:3 screen pressed by name as a finger would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Image.h"
#include "platform/storage/PrefsDatabase.h"

namespace {

namespace fs = std::filesystem;

fs::path TempDir() {
  const char* dir = std::getenv("TMPDIR");
  return dir ? fs::path(dir) : fs::temp_directory_path();
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Script(const char* name) { return std::string(ITEMS_SCRIPTS) + "/" + name; }

// A data folder whose save holds only `ints`, behind the profile prefix, and has had its first
// start (no starting purse is added) and the early matches' hints (the change-hero hint refuses
// the store and pauses the match).
fs::path PreparedSave(const std::string& name, std::vector<std::pair<std::string, int>> ints) {
  ints.emplace_back("gameflow_firstGamePlay", 1);
  for (const char* hint : {"posTutorial", "selectHeroTutorial", "openShop", "adsToBuff"}) ints.emplace_back(hint, 1);
  const fs::path data = TempDir() / name;
  fs::remove_all(data);
  fs::create_directories(data);
  Engine::PrefsDatabase prefs;
  EXPECT_EQ(prefs.Open((data / "prefs.sqlite").string()), Engine::PrefsDatabase::OpenResult::Opened);
  Engine::PrefMap values;
  std::set<std::string, std::less<>> keys;
  for (const auto& [key, value] : ints) {
    values["Profile00" + key] = value;
    keys.insert("Profile00" + key);
  }
  EXPECT_TRUE(prefs.Write(true, keys, values));
  return data;
}

int SavedInt(const fs::path& data, const std::string& key) {
  Engine::PrefsDatabase prefs;
  if (prefs.Open((data / "prefs.sqlite").string()) != Engine::PrefsDatabase::OpenResult::Opened) return -1;
  const Engine::PrefMap all = prefs.LoadAll();
  const auto found = all.find("Profile00" + key);
  return found != all.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
}

// Runs the game on `data` until its log holds `until` and a second more has passed (or three
// minutes), then ends it as SIGTERM does: the save is closed. The log's text.
std::string RunUntil(const fs::path& data, std::vector<std::string> arguments, const std::string& until) {
  const fs::path log = data / "out.log";
  arguments.insert(arguments.begin(), {BRIGHTMARCH_APP, "--data-dir", data.string(), "--seed", "5"});
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  int status = 0;
  bool exited = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    if (ReadFile(log).find(until) != std::string::npos) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  if (!exited) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  return ReadFile(log);
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

const std::string kStock = "_itemV2Quantity_";
const std::string kPotion = "06_id08_MinorHealingPotion";
const std::string kLife = "05_id09_SymbolOfLife";
const std::string kAmulet = "07_id07_BloodAmulet";
const std::string kBoots = "17_id05_FineBoots";
const std::string kCaution = "09_id06_SymbolOfCaution";

TEST(ItemRunsTest, SlotTapsUseItemsAndARespawnAppliesThePassive) {
  const fs::path data = PreparedSave("items-in-match", {{"_ItemSlot0", 8}, {"_ItemSlot1", 9}, {"_ItemSlot2", 7},
                                                        {kStock + kPotion, 3}, {kStock + kLife, 3}, {kStock + kAmulet, 3}});
  const std::string log = RunUntil(data, {"--headless", "--stage", "16", "--match-script", Script("items-in-match.json")},
                                   "Passive item 07_id07_BloodAmulet on for");
  // Slot 1 twice (the second tap a second later finds it cooling), slot 2, slot 1 again.
  EXPECT_EQ(Count(log, "Item used: "), 3u) << log;
  EXPECT_EQ(Count(log, "Item used: slot 1 05_id09_SymbolOfLife"), 2u) << log;
  EXPECT_GE(Count(log, "Passive item 07_id07_BloodAmulet on for"), 1u);
  EXPECT_EQ(SavedInt(data, kStock + kLife), 1);
  EXPECT_EQ(SavedInt(data, kStock + kPotion), 2);
  EXPECT_EQ(SavedInt(data, kStock + kAmulet), 2);
}

TEST(ItemRunsTest, TheStoreChargesTwoPurchasesAndItsNewSlotIsUsed) {
  const fs::path data = PreparedSave("store-purchases", {{"_ItemSlot0", 8}, {"_ItemSlot1", 9}, {kStock + kPotion, 1},
                                                         {kStock + kLife, 1}, {kStock + kBoots, 0},
                                                         {"_gold", 10000}, {"_crystals", 10000}});
  const std::string log = RunUntil(data, {"--headless", "--stage", "16", "--match-script", Script("store-purchases.json")},
                                   "Item used: slot 3");
  EXPECT_NE(log.find("Store: bought 06_id08_MinorHealingPotion (id 8) for 100 gold, stock 2"), std::string::npos) << log;
  EXPECT_NE(log.find("Store: 17_id05_FineBoots into slot 3"), std::string::npos) << log;
  EXPECT_NE(log.find("Item used: slot 3 17_id05_FineBoots (id 5) by"), std::string::npos) << log;
  EXPECT_EQ(SavedInt(data, "_gold"), 10000 - 100 - 150);
  EXPECT_EQ(SavedInt(data, "_crystals"), 10000);
  EXPECT_EQ(SavedInt(data, kStock + kPotion), 2);
  EXPECT_EQ(SavedInt(data, kStock + kBoots), 0);
}

TEST(ItemRunsTest, AnEmptyPurseIsRefusedAndAnItemInStockGoesIntoASlotFree) {
  const fs::path data = PreparedSave("store-refusal", {{"_ItemSlot0", 8}, {"_ItemSlot1", 9}, {kStock + kPotion, 1},
                                                       {kStock + kLife, 1}, {kStock + kBoots, 2},
                                                       {"_gold", 0}, {"_crystals", 0}});
  const std::string log = RunUntil(data, {"--headless", "--stage", "16", "--match-script", Script("store-refusal.json")},
                                   "Item used: slot 3");
  EXPECT_NE(log.find("NOTEGOLD"), std::string::npos) << log;
  EXPECT_EQ(log.find("Store: bought"), std::string::npos) << log;
  EXPECT_NE(log.find("Store: 17_id05_FineBoots into slot 3"), std::string::npos) << log;
  EXPECT_NE(log.find("Item used: slot 3 17_id05_FineBoots (id 5) by"), std::string::npos) << log;
  EXPECT_EQ(SavedInt(data, kStock + kCaution), 0);
  EXPECT_EQ(SavedInt(data, kStock + kBoots), 1);
  EXPECT_EQ(SavedInt(data, "_gold"), 0);
}

struct Pixel {
  int r, g, b;
};

// `fx`, `fy` from the top left of the screen; the picture's rows run from the bottom.
Pixel At(const Engine::Image& image, float fx, float fy) {
  const Engine::Color32 c = image.At(static_cast<int>(fx * static_cast<float>(image.width - 1)),
                                     static_cast<int>((1 - fy) * static_cast<float>(image.height - 1)));
  return {c.r, c.g, c.b};
}

template <typename Test>
int Count(const Engine::Image& image, float left, float top, float right, float bottom, Test test) {
  int count = 0;
  for (float x = left; x < right; x += 0.004f)
    for (float y = top; y < bottom; y += 0.004f)
      if (test(At(image, x, y))) ++count;
  return count;
}

TEST(ItemRunsTest, TheOpenStoreIsDrawnOverThePausedMatch) {
  const fs::path data = PreparedSave("store-shots", {{"_ItemSlot0", 8}, {"_ItemSlot1", 9}, {kStock + kPotion, 1},
                                                     {kStock + kLife, 1}, {"_gold", 1234}});
  const fs::path shots = data / "shots";
  const std::string log = RunUntil(data, {"--stage", "16", "--fixed-step", "--match-script", Script("store-screenshots.json"),
                                          "--screenshot-dir", shots.string()},
                                   "store-popup.png");
  std::string error;
  const auto image = Engine::ReadPng((shots / "store-open.png").string(), &error);
  ASSERT_TRUE(image) << error << "\n" << log;
  const auto yellow = [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 120; };
  const auto light = [](Pixel p) { return p.r + p.g + p.b > 600; };
  const auto green = [](Pixel p) { return p.g > 150 && p.g > p.r + 30 && p.b < 150; };
  const auto dark = [](Pixel p) { return p.r + p.g + p.b < 120; };
  // The purse's gold, the marker around the first slot, the rows' names, the resume button, the frame.
  EXPECT_GT(Count(*image, 0.09f, 0.03f, 0.15f, 0.08f, yellow), 10);
  EXPECT_GT(Count(*image, 0.085f, 0.18f, 0.18f, 0.35f, yellow), 20);
  EXPECT_GT(Count(*image, 0.45f, 0.17f, 0.60f, 0.21f, light), 20);
  EXPECT_GT(Count(*image, 0.80f, 0.93f, 0.96f, 0.99f, green), 100);
  EXPECT_GT(Count(*image, 0.40f, 0.01f, 0.80f, 0.10f, dark), 500);
}

// On a 4:3 screen the store fits its width: every control a press aims at takes the touch itself,
// the backdrop covers the bands above and below the design and takes the touch meant for the
// pause button under it, and the purse and resume control are drawn inside the picture.
TEST(ItemRunsTest, AtFourByThreeTheStoreFitsAndItsBackdropTakesTheTouchesAroundIt) {
  const fs::path data = PreparedSave("store-4x3", {{"_ItemSlot0", 8}, {"_ItemSlot1", 9}, {kStock + kPotion, 1},
                                                   {kStock + kLife, 1}, {"_gold", 10000}});
  const fs::path shots = data / "shots";
  const std::string log = RunUntil(data, {"--stage", "16", "--fixed-step", "--window-size", "800x600", "--match-script",
                                          Script("store-presses-4x3.json"), "--screenshot-dir", shots.string()},
                                   "store-closed-4x3.png");
  EXPECT_EQ(Count(log, "the touch on "), 1u) << log;
  EXPECT_NE(log.find("the touch on \"PauseButton\" lands on \"Background\""), std::string::npos) << log;
  EXPECT_EQ(log.find("Match paused"), std::string::npos) << log;
  EXPECT_NE(log.find("Store: bought 06_id08_MinorHealingPotion (id 8) for 100 gold, stock 2"), std::string::npos) << log;
  EXPECT_NE(log.find("Store: 11_id11_FineArmor into slot 3"), std::string::npos) << log;
  EXPECT_EQ(SavedInt(data, "_gold"), 10000 - 100 - 150);

  std::string error;
  const auto image = Engine::ReadPng((shots / "store-open-4x3.png").string(), &error);
  ASSERT_TRUE(image) << error << "\n" << log;
  ASSERT_EQ(image->width, 800);
  const auto yellow = [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 120; };
  const auto green = [](Pixel p) { return p.g > 150 && p.g > p.r + 30 && p.b < 150; };
  const auto blue = [](Pixel p) { return p.b > 150 && p.b > p.r + 60; };
  EXPECT_GT(Count(*image, 0.03f, 0.12f, 0.22f, 0.21f, yellow), 10);
  EXPECT_GT(Count(*image, 0.76f, 0.80f, 0.97f, 0.89f, green), 100);
  // The bands: no pause button, no match.
  EXPECT_EQ(Count(*image, 0.86f, 0.0f, 1.0f, 0.11f, blue), 0);
}

}  // namespace
