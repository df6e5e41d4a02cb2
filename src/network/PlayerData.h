#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/HeroStats.h"

// One player of a networked lobby, as the lobby screens and the networked loading overlay show it.
// The account id of the lobby holds the shown name after its separator "_||||||_".
class PlayerData {
 public:
  enum class TEAM_COLOR : uint8_t { NONE = 0, BLUE = 1, RED = 2 };
  static constexpr const char* kNameSeparator = "_||||||_";

  PlayerData() = default;
  PlayerData(const std::string& accountID, uint8_t id, TEAM_COLOR teamColor, int indexTeam);

  // The account id, and as the name the piece after the first separator (up to a second one);
  // a text without the separator is its own name.
  void SetAccountID(const std::string& accountID);
  const std::string& GetAccountID() const { return AccountID; }
  const std::string& GetUserName() const { return UserName; }
  uint8_t GetLobbyId() const { return lobbyId; }

  std::string AccountID;
  std::string UserName;
  uint8_t lobbyId = 0;
  TEAM_COLOR TeamColor = TEAM_COLOR::NONE;
  int MyIndexTeam = -1;
  HeroStatsPtr MyHeroStats;
  std::string matchRoomName;
};

using PlayerDataPtr = std::shared_ptr<PlayerData>;
