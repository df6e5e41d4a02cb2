/*
 * Keeps the team panel in step with the lobby records that the set-up controller holds in
 * playersDataDict. A join frees the record's old place, takes the lowest free one and writes side
 * and place back into the record; UpdatePlayers then redraws the labels from the records. The fill
 * flags and counts mirror those records, so a change of side has to go through AddToTeam or
 * RemoveFromTeam. Taps and the random draw move no record themselves: they send a request to the
 * lobby client.
 */
#include "network/MultiplayerSelectTeam.h"

#include "localization/Strings.h"
#include "network/LobbyClient.h"
#include "network/MultiplayerSetupMatch.h"
#include "network/OlderDepth.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

namespace {

constexpr float kShownDepth = -1;
constexpr int kSidePlaces = 3;

void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Gives an empty value for an index off either end, so a place of -1 or a list that is too short
// yields a null reference instead of a read out of range.
template <typename List>
auto At(const List& list, int index) -> typename List::value_type {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : typename List::value_type{};
}

Engine::Transform* ParentOf(const Engine::Ref<Engine::SpriteText>& label) {
  return label ? label->transform()->parent() : nullptr;
}

}  // namespace

void MultiplayerSelectTeam::Reflect(Engine::Reflector& r) {
  r.Field("waitingPlayers", waitingPlayers);
  r.Field("bluePlayers", bluePlayers);
  r.Field("redPlayers", redPlayers);
  r.Field("tapHeroBlueTeam", tapHeroBlueTeam);
  r.Field("tapHereRedTeam", tapHereRedTeam);
}

void MultiplayerSelectTeam::Start() {
  if (Engine::GameObject* controller = Engine::GameObject::Find("MultiplayerSetupMatch"))
    multiplayerSetupMatch = controller->GetComponent<MultiplayerSetupMatch>();
  // Parents come first: ResetRoom hides the rows through the lists gathered here and would find
  // them empty.
  CollectParents();
  ResetRoom();
}

void MultiplayerSelectTeam::CollectParents() {
  waitingPlayerParent.clear();
  bluePlayersParent.clear();
  redPlayerParent.clear();
  for (const auto& label : waitingPlayers) waitingPlayerParent.emplace_back(ParentOf(label));
  // The blue list's length drives both sides, and a missing red label adds a null parent, which
  // keeps index i the same place in both lists.
  for (size_t i = 0; i < bluePlayers.size(); ++i) {
    bluePlayersParent.emplace_back(ParentOf(bluePlayers[i]));
    redPlayerParent.emplace_back(ParentOf(At(redPlayers, static_cast<int>(i))));
  }
}

void MultiplayerSelectTeam::ResetRoom() {
  teamPicked = randomPicked = false;
  bluePlayersCount = redPlayersCount = 0;
  Write(tapHeroBlueTeam, Strings::MULTIPLAYER_TAP_CHOOSE.str() + Strings::MULTIPLAYER_BLUE_TEAM.str());
  Write(tapHereRedTeam, Strings::MULTIPLAYER_TAP_CHOOSE.str() + Strings::MULTIPLAYER_RED_TEAM.str());
  for (const auto* parents : {&waitingPlayerParent, &bluePlayersParent, &redPlayerParent}) {
    for (const auto& parent : *parents) OlderDepth::Hide(parent.get());
  }
  filledPlayers.fill(false);
  filledBlueTeam.fill(false);
  filledRedTeam.fill(false);
}

void MultiplayerSelectTeam::AddToTeam(uint8_t lobbyId, PlayerData::TEAM_COLOR teamColor) {
  if (!multiplayerSetupMatch || teamColor == PlayerData::TEAM_COLOR::NONE) return;
  const bool blue = teamColor == PlayerData::TEAM_COLOR::BLUE;
  std::array<bool, 3>& places = blue ? filledBlueTeam : filledRedTeam;
  for (auto& [key, record] : multiplayerSetupMatch->playersDataDict) {
    // A record already on the wanted side is passed over, so a repeated join neither takes a
    // second place nor raises the count.
    if (!record || record->lobbyId != lobbyId || record->TeamColor == teamColor) continue;
    // With places 0 and 2 taken, the scan stops at 1.
    int free = 0;
    while (free < kSidePlaces && places[free]) ++free;
    // A full side ends the join before anything is released, so the player keeps the old place.
    if (free == kSidePlaces) return;
    // Has to run before the record is rewritten, since it reads the old TeamColor and MyIndexTeam
    // to free the place and lower the count.
    RemoveFromInterface({key, record});
    places[free] = true;
    record->TeamColor = teamColor;
    record->MyIndexTeam = free;
    ++(blue ? bluePlayersCount : redPlayersCount);
    if (key < filledPlayers.size()) filledPlayers[key] = true;
    break;
  }
  UpdatePlayers();
}

void MultiplayerSelectTeam::RemoveFromTeam(uint8_t lobbyId) {
  if (multiplayerSetupMatch) {
    for (auto& slot : multiplayerSetupMatch->playersDataDict) {
      PlayerData* record = slot.second.get();
      if (!record || record->lobbyId != lobbyId) continue;
      RemoveFromInterface(slot);
      if (slot.first < filledPlayers.size()) filledPlayers[slot.first] = false;
      record->SetAccountID(Strings::MULTIPLAYER_PLAYERNAME_WAITING.str());
      record->TeamColor = PlayerData::TEAM_COLOR::NONE;
      record->MyIndexTeam = -1;
    }
  }
  UpdatePlayers();
}

// Leaves the record itself unchanged, so the caller must change its side afterwards; a second call
// with the same side would lower the count twice.
void MultiplayerSelectTeam::RemoveFromInterface(const std::pair<const uint8_t, PlayerDataPtr>& slot) {
  const PlayerData* record = slot.second.get();
  if (!record || record->TeamColor == PlayerData::TEAM_COLOR::NONE) return;
  const bool red = record->TeamColor == PlayerData::TEAM_COLOR::RED;
  std::array<bool, 3>& places = red ? filledRedTeam : filledBlueTeam;
  if (record->MyIndexTeam >= 0 && record->MyIndexTeam < kSidePlaces) places[record->MyIndexTeam] = false;
  --(red ? redPlayersCount : bluePlayersCount);
  OlderDepth::Hide(At(red ? redPlayerParent : bluePlayersParent, record->MyIndexTeam).get());
}

void MultiplayerSelectTeam::UpdatePlayers() {
  if (!multiplayerSetupMatch) return;
  for (const auto& [key, record] : multiplayerSetupMatch->playersDataDict) {
    if (!record) continue;
    const int k = key;
    // Waiting rows go by lobby slot, side rows by MyIndexTeam: slot 4 on blue place 1 fills
    // bluePlayers[1] and hides waiting row 4.
    if (record->TeamColor == PlayerData::TEAM_COLOR::NONE) {
      Write(At(waitingPlayers, k), record->GetUserName());
      OlderDepth::At(At(waitingPlayerParent, k).get(), kShownDepth);
      continue;
    }
    const bool blue = record->TeamColor == PlayerData::TEAM_COLOR::BLUE;
    Write(At(blue ? bluePlayers : redPlayers, record->MyIndexTeam), record->GetUserName());
    OlderDepth::At(At(blue ? bluePlayersParent : redPlayerParent, record->MyIndexTeam).get(), kShownDepth);
    OlderDepth::Hide(At(waitingPlayerParent, k).get());
  }
}

void MultiplayerSelectTeam::PickUpBlueTeam() {
  if (teamPicked) ChangeTeam(PlayerData::TEAM_COLOR::BLUE);
}

void MultiplayerSelectTeam::PickUpRedTeam() {
  if (teamPicked) ChangeTeam(PlayerData::TEAM_COLOR::RED);
}

void MultiplayerSelectTeam::ChangeTeam(PlayerData::TEAM_COLOR newTeamColor) {
  if (!multiplayerSetupMatch || newTeamColor == multiplayerSetupMatch->myTeamColor) return;
  LobbyClient* lobby = multiplayerSetupMatch->lobbyClient.get();
  if (!lobby) return;
  if (newTeamColor == PlayerData::TEAM_COLOR::BLUE) lobby->SwichToBlueTeam();
  else lobby->SwitchToRedTeam();
}

// The side the player joins is the lobby's call (its join is empty in this build); an even room
// with space on both sides draws one at random.
void MultiplayerSelectTeam::CheckRandomTeam() {
  if (teamPicked || randomPicked) return;
  // Set before the lobby client is tested, so a call without a client also uses up the draw until
  // RepickTeam or ResetRoom clears the flag.
  randomPicked = true;
  LobbyClient* lobby = multiplayerSetupMatch ? multiplayerSetupMatch->lobbyClient.get() : nullptr;
  // The smaller side is chosen: 2 blue against 1 red gives red. At 3 against 3 no draw follows and
  // blue stands.
  bool blue = bluePlayersCount <= redPlayersCount;
  if (bluePlayersCount < kSidePlaces && redPlayersCount < kSidePlaces && bluePlayersCount == redPlayersCount)
    blue = Engine::Random::Range(0, 2) == 0;
  if (!lobby) return;
  if (blue) lobby->JoinBlueTeam();
  else lobby->JoinRedTeam();
}

void MultiplayerSelectTeam::RepickTeam() {
  if (!randomPicked) return;
  randomPicked = false;
  CheckRandomTeam();
}
