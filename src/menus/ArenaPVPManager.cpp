/*
 * Runs the player's side of the arena ladder: rank, play tickets, paid recharges, daily reward,
 * demotion for idling and the drawn opponents. Nearly all state lives in the profile under PP_
 * keys, and the drawn teams are also cached in the instance. CheckDayCycle compares the stored
 * check time with the server clock and lets OnDayCycle refill, pay and demote. OnMatchFinish
 * records the play date that the reward and the demotion of later days are measured from. Rank 1
 * is the top, so climbing means a smaller number.
 */
#include "menus/ArenaPVPManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/ArenaPVPConfig.h"
#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "core/CoroutineHelper.h"
#include "core/DateTimeServerU.h"
#include "config/LiveProfile.h"
#include "menus/ArenaPVPDraw.h"
#include "menus/RandomNameGen.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Log.h"
#include "units/GameRandom.h"

namespace {

using RemoteConfig::ArenaPVPConfig;
using Vantiry::DateTime;
using Vantiry::DateTimeServerU;

constexpr const char* kLogContext = "ArenaPVPManager";
constexpr uint8_t kHeroesPerTeam = 3;
// A zero-based index, so this is the second opponent in the list.
constexpr size_t kTutorialOpponent = 1;

// The record's own defaults stand in while no ladder configuration has been applied.
const ArenaPVPConfig& Config() {
  static const ArenaPVPConfig kFieldDefaults;
  // The result is a reference to shared data, so it is best read at once and not kept across a
  // change of the configuration.
  return Constants::arenaPVPConfig ? *Constants::arenaPVPConfig : kFieldDefaults;
}

// Keeps a rank between 1, the top, and BASE_RANK, the bottom of the ladder.
int ClampRank(int rank) { return std::clamp(rank, 1, ArenaPVPManager::BASE_RANK); }

// Dates are saved as the decimal text of a 64-bit binary date. A missing key, text that is not a
// number and a value outside the calendar all come back as no date, so callers have one case to
// handle.
std::optional<DateTime> ReadDate(const char* key) {
  Profile& profile = LiveProfile();
  if (!profile.HasKey(key)) return std::nullopt;
  const std::string text = profile.RestoreString(key);
  try {
    size_t used = 0;
    const long long binary = std::stoll(text, &used);
    // stoll stops at the first character that is not a digit: "123abc" would read as 123 with 3 of
    // 6 characters used. Comparing the lengths rejects such text.
    if (used != text.size()) return std::nullopt;
    const auto date = BinaryDateTime::FromBinary(binary);
    // A local time just before year 1 reads back, but names no day the ladder can count.
    if (!date || date->utcTicks < 0 || date->utcTicks > BinaryDateTime::kMaxTicks) return std::nullopt;
    return DateTime(date->utcTicks, Vantiry::DateTimeKind::Utc);
  } catch (const std::exception&) {
    return std::nullopt;  // not a number, or out of range: no date stored
  }
}

// Storing no date deletes the key, which ReadDate then reports as no date.
void WriteDate(const char* key, std::optional<DateTime> date) {
  Profile& profile = LiveProfile();
  if (!date) {
    profile.DeleteKey(key);
    profile.Save();
    return;
  }
  // The ticks are marked as UTC before encoding, so the saved value does not depend on the
  // device's time zone.
  const BinaryDateTime binary{date->ticks(), BinaryDateTime::Kind::Utc};
  profile.Save(key, std::to_string(binary.ToBinary()), true);
}

// Days are counted by the UTC calendar, not in spans of 24 hours: 23:59 and 00:01 two minutes
// later are one day apart.
int UtcDay(const DateTime& date) { return date.UtcDayNumber(); }

DateTime ServerNow() { return DateTimeServerU::UtcNow(); }

// The ladder screen's buy-tickets popup, while the screen is shown.
void ToggleBuyPopupOfShownScreen() {
  NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub || !hub->arenaPVPUI || !hub->arenaPVPUI->inScreen()) return;
  hub->arenaPVPUI->AskMoreTriesPopup();
}

}  // namespace

// Ranks

int ArenaPVPManager::DrawStartRank() {
  // The draw is divided by 1000 and rounded, so new players start between 49000 and 50000, subject
  // to the clamp: 49400600 becomes 49400.6 and then 49401.
  const float drawn = GameRandom::Range(49'000'000.0f, 50'000'000.0f);
  return ClampRank(static_cast<int>(std::nearbyint(static_cast<double>(drawn) / 1000.0)));
}

// Reading the rank can write to the profile: the first call draws a start rank and stores it as
// current and last rank, so that both begin equal. Later calls return the stored value.
int ArenaPVPManager::myRank() {
  if (!LiveProfile().HasKey(PP_RANK_KEY)) {
    const int start = DrawStartRank();
    SetMyRank(start);
    SetMyLastRank(start);
  }
  return LiveProfile().RestoreInt(PP_RANK_KEY);
}

// Clamps on the way in, so callers may pass the raw result of an addition or subtraction.
void ArenaPVPManager::SetMyRank(int rank) { LiveProfile().Save(PP_RANK_KEY, ClampRank(rank), true); }
// The key is first filled by myRank, so a new profile should have its rank read before its last
// rank.
int ArenaPVPManager::myLastRank() { return LiveProfile().RestoreInt(PP_LASTRANK_KEY); }
void ArenaPVPManager::SetMyLastRank(int rank) { LiveProfile().Save(PP_LASTRANK_KEY, ClampRank(rank), true); }

// A profile that has never saved tickets counts as holding MAX_PLAY_TICKET, so a new player can
// start at once.
int ArenaPVPManager::arenaPlayTicket() { return LiveProfile().RestoreInt(PP_PLAYTICKET_KEY, MAX_PLAY_TICKET); }
void ArenaPVPManager::SetArenaPlayTicket(int tickets) { LiveProfile().Save(PP_PLAYTICKET_KEY, tickets, true); }
int ArenaPVPManager::arenaRecharges() { return LiveProfile().RestoreInt(PP_RECHARGES_KEY, Config().rechargesAmount); }
void ArenaPVPManager::SetArenaRecharges(int recharges) { LiveProfile().Save(PP_RECHARGES_KEY, recharges, true); }

// Dates

std::optional<DateTime> ArenaPVPManager::lastCheckeddDate() { return ReadDate(PP_LASTCHECKEDDATE_KEY); }
void ArenaPVPManager::SetLastCheckeddDate(std::optional<DateTime> date) { WriteDate(PP_LASTCHECKEDDATE_KEY, date); }
std::optional<DateTime> ArenaPVPManager::lastPlayedDate() { return ReadDate(PP_LASTDATE_KEY); }
void ArenaPVPManager::SetLastPlayedDate(std::optional<DateTime> date) { WriteDate(PP_LASTDATE_KEY, date); }
std::optional<DateTime> ArenaPVPManager::lastDemotedDate() { return ReadDate(PP_LASTDEMOTEDDATE_KEY); }
void ArenaPVPManager::SetLastDemotedDate(std::optional<DateTime> date) { WriteDate(PP_LASTDEMOTEDDATE_KEY, date); }
std::optional<DateTime> ArenaPVPManager::lastRewardedDate() { return ReadDate(PP_LASTREWARDEDDATE_KEY); }
void ArenaPVPManager::SetLastRewardedDate(std::optional<DateTime> date) { WriteDate(PP_LASTREWARDEDDATE_KEY, date); }

// Drawn teams

std::optional<ArenaPVP::ArenaPVPTeamsSerializable> ArenaPVPManager::drawnTeams() {
  // The saved JSON is parsed on the first request and kept in the instance. If it cannot be read,
  // the cache stays empty and the caller gets no teams, just as when none were drawn.
  ArenaPVPManager& self = instance();
  Profile& profile = LiveProfile();
  if (!self.m_drawnTeams && profile.HasKey(PP_DRAWNTEAMS_KEY)) {
    std::string reason;
    self.m_drawnTeams = ArenaPVP::ArenaPVPTeamsSerializable::FromJson(profile.RestoreString(PP_DRAWNTEAMS_KEY), reason);
    if (!self.m_drawnTeams) {
      Engine::Debug::LogWarning(std::string(PP_DRAWNTEAMS_KEY) + ": " + reason + "; new opponents are drawn", kLogContext);
    }
  }
  return self.m_drawnTeams;
}

// Writes the profile and the cache together, so drawnTeams cannot return teams that were cleared
// here. The JSON is made before the teams are moved into the cache, because the move empties the
// parameter.
void ArenaPVPManager::SetDrawnTeams(std::optional<ArenaPVP::ArenaPVPTeamsSerializable> teams) {
  Profile& profile = LiveProfile();
  if (teams) {
    profile.Save(PP_DRAWNTEAMS_KEY, teams->ToJson(), true);
  } else {
    profile.DeleteKey(PP_DRAWNTEAMS_KEY);
    profile.Save();
  }
  instance().m_drawnTeams = std::move(teams);
}

// The day

void ArenaPVPManager::CheckDayCycle() {
  // The refill, the reward and the new check time are one commit: a crash in between must not
  // pay a day twice or lose its tickets.
  Profile::SaveScope commit;
  const std::optional<DateTime> lastCheck = lastCheckeddDate();
  const bool synced = DateTimeServerU::synced();
  const DateTime now = ServerNow();
  // With no earlier check the cycle runs even on an unsynchronised clock. After that it needs a
  // synchronised clock and a later UTC day: a check at 23:50 and one at 00:10 differ by 1 and
  // start a new day, while a clock that went back gives a negative difference and does nothing.
  const bool newDay = !lastCheck || (synced && UtcDay(now) - UtcDay(*lastCheck) >= 1);
  if (newDay) OnDayCycle(Config(), now);
  // An unsynchronised clock may be the device's, set ahead: a stored check keeps its time, or
  // days would be held back until that date.
  if (!lastCheck || synced) SetLastCheckeddDate(now);
}

// Expects to run inside the save scope of CheckDayCycle, since it makes several separate writes.
void ArenaPVPManager::OnDayCycle(const ArenaPVPConfig& config, DateTime now) {
  const int rankBefore = myRank();
  std::pair<int, int> paid{0, 0};
  SetDrawnTeams(std::nullopt);
  SetArenaRecharges(config.rechargesAmount);
  // Fills up but does not cut down: with a maximum of 5, a stock of 2 becomes 5, while 8 tickets
  // left from purchases stay 8.
  if (arenaPlayTicket() < config.maxPlayTickets) SetArenaPlayTicket(config.maxPlayTickets);
  // Both calls below dereference the last played date without a test, so this check is their
  // precondition. The reward comes first, so it is paid for the rank held before any demotion.
  if (lastPlayedDate()) {
    paid = PayDailyReward(config, now);
    DemoteIdle(config, now);
  }
  Engine::Debug::Log("Ladder day cycle: reward " + std::to_string(paid.first) + " crystals " +
                         std::to_string(paid.second) + " gold, rank " + std::to_string(rankBefore) + " -> " +
                         std::to_string(myRank()),
                     kLogContext);
}

std::pair<int, int> ArenaPVPManager::PayDailyReward(const ArenaPVPConfig& config, DateTime now) {
  const int played = UtcDay(*lastPlayedDate());
  const std::optional<DateTime> rewarded = lastRewardedDate();
  // Pays when the last played day lies before today and after the day of the last reward. Played
  // on day 100, last rewarded on day 98 and checked on day 101, it pays; checked while it is still
  // day 100, it does not.
  if ((rewarded && played <= UtcDay(*rewarded)) || played >= UtcDay(now)) return {0, 0};
  const int rank = myRank();
  const ArenaPVPConfig::RankRangeConfig* band = config.GetRange(rank);
  // Returns before the reward date is written, so a rank outside the bands does not use up the
  // reward.
  if (!band) {
    Engine::Debug::LogWarning("no rank band holds rank " + std::to_string(rank) + ": no daily reward", kLogContext);
    return {0, 0};
  }
  SetLastRewardedDate(now);
  Profile& profile = LiveProfile();
  lastGemReward = band->gemReward;
  profile.AddCrystals(band->gemReward, true);
  lastGoldReward = band->goldReward;
  profile.AddGold(band->goldReward, true);
  return {band->gemReward, band->goldReward};
}

// Moves an idle player down by a random number of ranks for each idle day. Ranks at or beyond
// baseMaxRank are left alone.
void ArenaPVPManager::DemoteIdle(const ArenaPVPConfig& config, DateTime now) {
  const int rank = myRank();
  if (rank >= config.baseMaxRank) return;
  const DateTime played = *lastPlayedDate();
  const std::optional<DateTime> demoted = lastDemotedDate();
  // Counts from the later of the last match and the last demotion, so days that already cost ranks
  // are not charged again.
  const DateTime reference = demoted && *demoted > played ? *demoted : played;
  const int idleDays = UtcDay(now) - UtcDay(reference);
  if (idleDays < 2) return;
  SetLastDemotedDate(now);
  // The draw excludes 4, so the factor is 2 or 3: three idle days at rank 1000 lead to 1006 or
  // 1009. SetMyRank stops the fall at BASE_RANK.
  SetMyRank(rank + idleDays * ArenaPVP::DrawBetween(2, 4));
}

// Opponents

void ArenaPVPManager::DrawFakeTeams(int amount, DrawCallback onDraw) {
  // Without a configuration nothing is drawn and onDraw is not called, so a caller must not count
  // on an answer in that case.
  if (!Constants::arenaPVPConfig) return;
  // The generator lives until its lists are loaded and the teams are made.
  auto generator = std::make_shared<std::unique_ptr<RandomNameGen::RandomName>>();
  try {
    *generator = std::make_unique<RandomNameGen::RandomName>(*Vantiry::CoroutineHelper::instance(), [generator, amount, onDraw] {
      std::vector<std::string> names = (*generator)->RandomNames(amount, 0, std::nullopt, std::nullopt, false, false);
      generator->reset();
      // The names arrive through a callback, so the configuration is tested again before it is
      // dereferenced.
      if (!Constants::arenaPVPConfig) return;
      Teams teams = MakeTeams(*Constants::arenaPVPConfig, amount, names);
      if (onDraw) onDraw(std::move(teams));
    });
  } catch (const std::exception& error) {
    // A generator that cannot be made is reported as no teams, which the receiver can tell apart
    // from a short list.
    Engine::Debug::LogError(std::string("the name generator could not be made: ") + error.what(), kLogContext);
    if (onDraw) onDraw(std::nullopt);
  }
}

// Makes one team per band entry found near the player's rank, so the result may be shorter than
// the requested amount; that is logged and otherwise accepted.
ArenaPVPManager::Teams ArenaPVPManager::MakeTeams(const ArenaPVPConfig& config, int amount,
                                                  const std::vector<std::string>& names) {
  const int rank = myRank();
  const std::vector<ArenaPVPConfig::RankRangeConfig> bands = config.GetTeamRanges(rank, amount);
  if (static_cast<int>(bands.size()) < amount) {
    Engine::Debug::LogWarning("the rank bands hold " + std::to_string(bands.size()) + " of " + std::to_string(amount) +
                                  " opponents near rank " + std::to_string(rank),
                              kLogContext);
  }
  const bool tutorialDone = LiveProfile().RestoreInt(SaveKey::TUTORIAL_MENU_ARENAPVP) != 0;
  Teams teams;
  for (size_t i = 0; i < bands.size(); ++i) {
    ArenaPVP::ArenaPVPTeam team;
    team.rank = bands[i].curRank;
    // If fewer names than bands came back, the surplus teams get an empty name instead of an index
    // past the end.
    team.name = i < names.size() ? names[i] : std::string();
    // The last argument is true for the second opponent alone, and just until the arena tutorial
    // has been saved as done.
    team.DrawHeroes(kHeroesPerTeam, bands[i].offlineHeroesLevelRange, i == kTutorialOpponent && !tutorialDone);
    teams.push_back(std::move(team));
  }
  return teams;
}

// Tickets

bool ArenaPVPManager::CheckArenaPlayTicket(bool showPurchasePopup) {
  // Tests the stock without spending from it. The popup is requested when no ticket is left, and
  // even then the answer is false.
  const int tickets = arenaPlayTicket();
  if (tickets < 1 && showPurchasePopup) ToggleBuyPopupOfShownScreen();
  return tickets > 0;
}

// Tests first, without a popup, so a stock of zero is refused and never becomes negative.
bool ArenaPVPManager::ConsumeArenaPlayTicket() {
  if (!CheckArenaPlayTicket(false)) return false;
  SetArenaPlayTicket(arenaPlayTicket() - 1);
  return true;
}

bool ArenaPVPManager::PurchaseArenaPlayTickets() {
  const ArenaPVPConfig& config = Config();
  // A rechargesAmount of 0 or less means purchases are not limited: this test is skipped and the
  // count further down is not touched. From 1 upwards, each purchase uses one recharge until none
  // is left.
  if (config.rechargesAmount >= 1 && arenaRecharges() <= 0) return false;
  const bool inGold = Constants::VERSION == Constants::VERSIONS::PREMIUM;
  Profile& profile = LiveProfile();
  Profile::SaveScope commit;  // the charge, the tickets and the recharge count together
  // The charge comes before any other change, so a player who cannot pay gets the matching popup
  // and keeps tickets and recharges as they were.
  if (!profile.ChargeCurrency(inGold, config.rechargeCost, true, kRechargeItem)) {
    if (SetUpMatch* setUp = SetUpMatch::instance()) {
      if (inGold) {
        setUp->NotEnoughGoldPopUp();
      } else {
        setUp->NotEnoughCrystalsPopUp();
      }
    }
    return false;
  }
  // Bought tickets are added to the stock and may exceed the daily maximum: 2 held and 5 bought
  // make 7.
  SetArenaPlayTicket(arenaPlayTicket() + config.maxPlayTickets);
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->UpdateGold();
  ToggleBuyPopupOfShownScreen();
  if (config.rechargesAmount > 0) SetArenaRecharges(arenaRecharges() - 1);
  return true;
}

// The result

void ArenaPVPManager::OnMatchFinish(bool victory) {
  Profile::SaveScope commit;  // the play date and the new rank together
  // Written after a defeat as well, since a lost match also counts as having played that day.
  SetLastPlayedDate(ServerNow());
  const int before = myRank();
  if (victory) {
    const int opponent = MapInfoLoader::opponentRank;
    // An opponent with a smaller number stands higher, and the winner takes that rank. An unset
    // rank below 1, or an opponent at or below the player's own place, leads to the small climb
    // instead.
    if (opponent >= 1 && opponent < before) {
      SetMyRank(opponent);
    } else {
      // The climb grows with the distance from the top: at rank 1000 the product is 8.4, rounded
      // up to 9, and as the draw excludes 9 the player gains 1 to 8 ranks. At rank 1 the draw is
      // 1, and the clamp turns the resulting 0 back into 1.
      const int steps = static_cast<int>(std::ceil(static_cast<double>(before) * 0.0084));
      SetMyRank(before - ArenaPVP::DrawBetween(1, steps));
    }
    // A win clears the opponents so that new ones are drawn; after a defeat the same teams remain.
    SetDrawnTeams(std::nullopt);
  }
  Engine::Debug::Log("Ladder result: " + std::string(victory ? "victory" : "defeat") + " rank " + std::to_string(before) +
                         " -> " + std::to_string(myRank()),
                     kLogContext);
}

void ArenaPVPManager::ClearStatics() {
  lastGemReward = lastGoldReward = 0;
  // Drops the cached teams if there is an instance, but leaves the saved ones, so drawnTeams reads
  // them from the profile again.
  if (hasInstance()) instance().m_drawnTeams.reset();
}
