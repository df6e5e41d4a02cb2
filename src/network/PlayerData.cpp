/*
 * Splits a player's shown name out of the lobby's account id.
 */
#include "network/PlayerData.h"

PlayerData::PlayerData(const std::string& accountID, uint8_t id, TEAM_COLOR teamColor, int indexTeam)
    : lobbyId(id), TeamColor(teamColor), MyIndexTeam(indexTeam) {
  SetAccountID(accountID);
}

void PlayerData::SetAccountID(const std::string& accountID) {
  // The whole text is the name until a separator is found.
  AccountID = UserName = accountID;
  const std::string separator = kNameSeparator;
  const size_t first = accountID.find(separator);
  if (first == std::string::npos) return;
  const size_t start = first + separator.size();
  const size_t second = accountID.find(separator, start);
  // "7_||||||_Ann_||||||_x" gives "Ann"; without the second separator the name runs to the end,
  // and it may be empty.
  UserName = accountID.substr(start, second == std::string::npos ? std::string::npos : second - start);
}
