#include <filesystem>
#include <string>

#include "MenuRunFixture.h"
#include "config/BinaryDateTime.h"
#include "config/SaveKey.h"
#include "core/DateTime.h"
#include "economy/NGDailyRewardPopup.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

// The ladder opened by taps, as a player past the tutorial and the first five stages does, on a
// clock synchronised to a server on this machine.
class LadderRunTest : public MenuRunFixture {
 protected:
  void SetUp() override {
    MenuRunFixture::SetUp();
    SkipMenuTours();
    for (int stage = 1; stage <= 5; ++stage)
      Save(SaveKey::MAP_PREFIX + std::to_string(stage) + SaveKey::MAP_MAIN_OBJECTIVE, 1);
    for (const char* hero : {"Soultaker", "Sand Queen", "Red Storm"}) Save(std::string(hero) + SaveKey::HERO_UNLOCKED, 1);
    // Such a player has claimed today's daily reward, so its popup does not take the taps.
    const BinaryDateTime today{Vantiry::DateTime::DeviceUtcNow().ticks(), BinaryDateTime::Kind::Local};
    PlayerPrefs::SetString(Key(NGDailyRewardPopup::PP_LASTDATE_KEY), std::to_string(today.ToBinary()));
    PlayerPrefs::Save();
  }
  void OpenLadder() {
    Play(std::filesystem::path(__FILE__).parent_path().parent_path() / "menus" / "input" / "open-ladder.json");
  }
  static int Rank(const std::string& key) { return PlayerPrefs::GetInt(Key(key), -1); }
};

TEST_F(LadderRunTest, TapsOpenTheLadderWithAStartRankFullTicketsAndThreeDrawnTeams) {
  OpenLadder();
  const int rank = Rank("arenaPVPMyRank");
  EXPECT_GE(rank, 49000);
  EXPECT_LE(rank, 50000);
  EXPECT_EQ(Rank("arenaPVPMyLastRank"), rank);
  EXPECT_EQ(Count("Ladder shown: rank " + std::to_string(rank) + " tickets 5/5"), 1) << Logged();
  EXPECT_NE(PlayerPrefs::GetString(Key("arenaPVPLastCheckedDate")), "");
  const std::string teams = PlayerPrefs::GetString(Key("arenaPVPDrawnTeams"));
  int drawn = 0;
  for (size_t at = teams.find("\"rank\""); at != std::string::npos; at = teams.find("\"rank\"", at + 1)) ++drawn;
  EXPECT_EQ(drawn, 3) << teams;

  OpenLadder();
  EXPECT_EQ(Count("Ladder shown: rank " + std::to_string(rank) + " tickets 5/5"), 1) << "a second start, the same rank";
}

}  // namespace
