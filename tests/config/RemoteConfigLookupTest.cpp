/*
 * Checks single-key lookups: where a value is taken from, what is written to the store and what is
 * reported. After activation a lookup reads the service and keeps a copy under "remoteValue" plus
 * the key; offline it reads that copy, and failing that the built-in default. The tests move
 * between the two modes with ActivateRemote and the remoteFetched flag, and count the reports
 * after each stage.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "RemoteConfigFixture.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

class RemoteConfigLookupTest : public RemoteConfigFixture {};

TEST_F(RemoteConfigLookupTest, TheBuiltInDefaultsHoldTheThirtyThreeKeys) {
  const auto& defaults = Constants::remoteDefaults();
  EXPECT_EQ(defaults.size(), 33u);
  EXPECT_FALSE(defaults.contains("arenas3060"));
  EXPECT_EQ(defaults.at("freeChestConfig"), "normal|28800|0");
  EXPECT_EQ(defaults.at("arenaConfigs"), "30|35|-20|-15|60");
  EXPECT_EQ(defaults.at("stages3060"), "");
}

// Defaults are not copied into the store, so a later change to a built-in value still reaches
// players who have only ever run offline.
TEST_F(RemoteConfigLookupTest, AFirstOfflineRunReadsEveryDefaultAndStoresNothing) {
  for (const auto& [key, value] : Constants::remoteDefaults()) {
    EXPECT_EQ(Constants::GetRemoteString(key), value) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey("remoteValue" + key)) << key;
  }
  EXPECT_EQ(Constants::GetRemoteLong("heroUnlockPrice"), 400);
  // A successful number lookup leaves "key:value" as the current step, which later reports use as
  // their context.
  EXPECT_EQ(Constants::step(), "heroUnlockPrice:400");
  EXPECT_TRUE(Reports().empty());
}

TEST_F(RemoteConfigLookupTest, ActivatedValuesAreStoredAndServeALaterOfflineRun) {
  ActivateRemote(R"({"first_hero": "  ravager  ", "heroUnlockPrice": "250", "sessionCap": 5000000000})");
  EXPECT_EQ(Constants::GetRemoteString("first_hero"), "ravager");  // trimmed
  EXPECT_EQ(Constants::GetRemoteLong("heroUnlockPrice"), 250);
  // 5,000,000,000 is beyond the 32-bit range, so the value has to stay 64 bits wide through lookup
  // and storage.
  EXPECT_EQ(Constants::GetRemoteLong("sessionCap"), 5'000'000'000LL);
  EXPECT_EQ(Constants::GetRemoteString("useFreeWeek"), "0");  // the service's default
  EXPECT_EQ(PlayerPrefs::GetString("remoteValuefirst_hero"), "ravager");
  EXPECT_EQ(PlayerPrefs::GetString("remoteValuesessionCap"), "5000000000");  // whole, as text

  // From here on the run is offline, and the values below can only come from the stored copies.
  Constants::remoteFetched = false;
  Engine::RemoteConfigService::ResetInstance();
  EXPECT_EQ(Constants::GetRemoteString("first_hero"), "ravager");
  EXPECT_EQ(Constants::GetRemoteLong("heroUnlockPrice"), 250);
  EXPECT_EQ(Constants::GetRemoteLong("sessionCap"), 5'000'000'000LL);
  EXPECT_TRUE(Reports().empty());
}

// Trimming happens when an activated value is read, not when a stored copy is, so the spaces
// around crusader survive. A copy stored as an integer serves both the number and the text lookup.
TEST_F(RemoteConfigLookupTest, AStoredCopyIsReadAsStoredInEitherForm) {
  PlayerPrefs::SetString("remoteValuefirst_hero", " crusader ");
  PlayerPrefs::SetInt("remoteValueheroUnlockPrice", 123);  // as older builds stored numbers
  EXPECT_EQ(Constants::GetRemoteString("first_hero"), " crusader ");
  EXPECT_EQ(Constants::GetRemoteLong("heroUnlockPrice"), 123);
  EXPECT_EQ(Constants::GetRemoteString("heroUnlockPrice"), "123");
}

TEST_F(RemoteConfigLookupTest, AMissingKeyGivesNothingAndExactlyOneReport) {
  Constants::SetStep("before");
  EXPECT_EQ(Constants::GetRemoteString("noSuchKey"), std::nullopt);
  ASSERT_EQ(Reports().size(), 1u);
  // The report starts with the step that was current when the lookup failed. The failed lookup
  // leaves that step unchanged.
  EXPECT_EQ(Reports()[0], "in before:Dafults key[noSuchKey] not found in defaults dictionary.");
  EXPECT_EQ(Constants::step(), "before");

  // For a missing key the number lookup returns 0, which a caller cannot tell from a real 0 except
  // by the report.
  EXPECT_EQ(Constants::GetRemoteLong("noSuchKey"), 0);
  EXPECT_EQ(Reports().size(), 2u);

  ActivateRemote(R"({"other": "1"})");
  EXPECT_EQ(Constants::GetRemoteString("noSuchKey"), std::nullopt);
  EXPECT_EQ(Reports().size(), 3u);
}

// An unreadable value moves the lookup one source further: "many" gives way to the stored 7, and
// "1.5", which has no stored copy, to the default 400. Each key adds one report.
TEST_F(RemoteConfigLookupTest, ANumberThatDoesNotReadFallsBackWithAReport) {
  PlayerPrefs::SetString("remoteValuechestMaxAdSkipTimes", "7");
  ActivateRemote(R"({"chestMaxAdSkipTimes": "many", "heroUnlockPrice": "1.5"})");
  EXPECT_EQ(Constants::GetRemoteLong("chestMaxAdSkipTimes"), 7);  // the stored copy
  EXPECT_EQ(Constants::GetRemoteLong("heroUnlockPrice"), 400);    // the default
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_NE(Reports()[0].find("chestMaxAdSkipTimes is not an integer: \"many\""), std::string::npos);
  // The report also names the source that delivered the bad value.
  EXPECT_NE(Reports()[0].find(RemoteFile().string()), std::string::npos);
  // The unreadable text must not replace the last good copy.
  EXPECT_EQ(PlayerPrefs::GetString("remoteValuechestMaxAdSkipTimes"), "7");

  Constants::remoteFetched = false;
  PlayerPrefs::SetString("remoteValueuseFreeWeek", "yes");
  // Offline the same rule applies to a bad stored copy: the default 0 is used and the count rises
  // to 3.
  EXPECT_EQ(Constants::GetRemoteLong("useFreeWeek"), 0);
  EXPECT_EQ(Reports().size(), 3u);
}

// A built-in default is the last source. If it is not a number there is nothing left to fall back
// to, so the error goes to the caller.
TEST_F(RemoteConfigLookupTest, ALongLookupOfATextDefaultRaisesToTheCaller) {
  EXPECT_THROW(Constants::GetRemoteLong("first_hero"), std::invalid_argument);
}

}  // namespace
