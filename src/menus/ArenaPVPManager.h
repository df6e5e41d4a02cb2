#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/StaticInstance.h"
#include "menus/ArenaPVPTeam.h"
#include "menus/ArenaPVPTeamsSerializable.h"

namespace RemoteConfig {
struct ArenaPVPConfig;
}

// The rules of the offline arena ladder: a rank of 1..50,000, play tickets, a daily reward by
// rank band for a player who played, idle demotion, and the computer opponents drawn just above
// the player. Its state lives in the profile and is reached through static members; the one
// instance only caches the drawn teams.
class ArenaPVPManager : public Vantiry::StaticInstance<ArenaPVPManager> {
 public:
  using Teams = std::vector<ArenaPVP::ArenaPVPTeam>;
  // No array when the name generator could not be made.
  using DrawCallback = std::function<void(std::optional<Teams>)>;

  static constexpr const char* PP_RANK_KEY = "arenaPVPMyRank";
  static constexpr const char* PP_LASTRANK_KEY = "arenaPVPMyLastRank";
  static constexpr const char* PP_PLAYTICKET_KEY = "arenaPVPPlayTicket";
  static constexpr const char* PP_RECHARGES_KEY = "arenaPVPRecharges";
  static constexpr const char* PP_LASTCHECKEDDATE_KEY = "arenaPVPLastCheckedDate";
  static constexpr const char* PP_LASTDATE_KEY = "arenaPVPLastPlayedDate";
  static constexpr const char* PP_LASTDEMOTEDDATE_KEY = "arenaPVPLastDemotedDate";
  static constexpr const char* PP_LASTREWARDEDDATE_KEY = "arenaPVPLastPlayedRewardedDate";
  static constexpr const char* PP_DRAWNTEAMS_KEY = "arenaPVPDrawnTeams";
  static constexpr const char* kRechargeItem = "arenaPVPRecharge";

  static constexpr int MAX_PLAY_TICKET = 5;
  static constexpr int BASE_RANK = 50000;

  // The first read on a fresh save draws a start rank in 49,000..50,000 and stores it as both.
  static int myRank();
  static void SetMyRank(int rank);  // clamped to 1..50,000, as every rank write
  static int myLastRank();
  static void SetMyLastRank(int rank);
  static int arenaPlayTicket();
  static void SetArenaPlayTicket(int tickets);
  static int arenaRecharges();
  static void SetArenaRecharges(int recharges);

  // Absent when the key is missing or its text is not a date; writing none deletes the key.
  static std::optional<Vantiry::DateTime> lastCheckeddDate();
  static void SetLastCheckeddDate(std::optional<Vantiry::DateTime> date);
  static std::optional<Vantiry::DateTime> lastPlayedDate();
  static void SetLastPlayedDate(std::optional<Vantiry::DateTime> date);
  static std::optional<Vantiry::DateTime> lastDemotedDate();
  static void SetLastDemotedDate(std::optional<Vantiry::DateTime> date);
  static std::optional<Vantiry::DateTime> lastRewardedDate();
  static void SetLastRewardedDate(std::optional<Vantiry::DateTime> date);

  // The cache, read from the profile on first use; a stored text that does not read is dropped
  // with a log line.
  static std::optional<ArenaPVP::ArenaPVPTeamsSerializable> drawnTeams();
  static void SetDrawnTeams(std::optional<ArenaPVP::ArenaPVPTeamsSerializable> teams);

  // The reward just paid, kept until the ladder screen has shown it.
  inline static int lastGemReward = 0;
  inline static int lastGoldReward = 0;

  static void CheckDayCycle();
  // Calls back later with `amount` opponents (fewer when the bands leave gaps); never without
  // a ladder configuration.
  static void DrawFakeTeams(int amount, DrawCallback onDraw);
  static bool CheckArenaPlayTicket(bool showPurchasePopup);
  static bool ConsumeArenaPlayTicket();
  static bool PurchaseArenaPlayTickets();
  static void OnMatchFinish(bool victory);

  static void ClearStatics();

 private:
  friend class Vantiry::StaticInstance<ArenaPVPManager>;
  ArenaPVPManager() = default;

  static void OnDayCycle(const RemoteConfig::ArenaPVPConfig& config, Vantiry::DateTime now);
  // The crystals and gold paid, or none.
  static std::pair<int, int> PayDailyReward(const RemoteConfig::ArenaPVPConfig& config, Vantiry::DateTime now);
  static void DemoteIdle(const RemoteConfig::ArenaPVPConfig& config, Vantiry::DateTime now);
  static Teams MakeTeams(const RemoteConfig::ArenaPVPConfig& config, int amount, const std::vector<std::string>& names);
  static int DrawStartRank();

  std::optional<ArenaPVP::ArenaPVPTeamsSerializable> m_drawnTeams;
};
