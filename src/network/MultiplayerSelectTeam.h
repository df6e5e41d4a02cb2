#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "network/PlayerData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
class Transform;
}  // namespace Engine
class MultiplayerSetupMatch;

// The team panel of the networked selection screen: six players waiting for a side, three places
// a side, and the counts per side that the set-up's countdown reads. The records themselves are
// the set-up controller's lobby slots.
class MultiplayerSelectTeam : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  int GetBluePlayersCount() const { return bluePlayersCount; }
  int GetRedPlayersCount() const { return redPlayersCount; }
  void ResetRoom();
  // The record of that lobby id takes a free place on the side (the lobby service's join).
  void AddToTeam(uint8_t lobbyId, PlayerData::TEAM_COLOR teamColor);
  void RemoveFromTeam(uint8_t lobbyId);
  void RemoveFromInterface(const std::pair<const uint8_t, PlayerDataPtr>& slot);
  void UpdatePlayers();
  void PickUpBlueTeam();
  void PickUpRedTeam();
  void ChangeTeam(PlayerData::TEAM_COLOR newTeamColor);
  void CheckRandomTeam();
  void RepickTeam();

  std::vector<Engine::Ref<Engine::SpriteText>> waitingPlayers;
  std::vector<Engine::Ref<Engine::Transform>> waitingPlayerParent;
  std::vector<Engine::Ref<Engine::SpriteText>> bluePlayers, redPlayers;
  std::vector<Engine::Ref<Engine::Transform>> bluePlayersParent, redPlayerParent;
  std::array<bool, 6> filledPlayers{};
  std::array<bool, 3> filledBlueTeam{}, filledRedTeam{};
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;
  Engine::Ref<Engine::SpriteText> tapHeroBlueTeam, tapHereRedTeam;
  bool teamPicked = false;
  int bluePlayersCount = 0, redPlayersCount = 0;
  bool randomPicked = false;

 private:
  void CollectParents();
};
