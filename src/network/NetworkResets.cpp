/*
 * Puts the networked mode's process-wide statics into the reset list under four names. Three
 * namespace-scope sets name the statics they cover, and each registered callback restores one set;
 * the role is cleared by its own callback. The callbacks need no captures, since the sets live as
 * long as the process.
 */
#include "network/NetworkResets.h"

#include "network/ChatClient.h"
#include "network/ChatServer.h"
#include "network/GameClient.h"
#include "network/KeepOnSceneMultiplayer.h"
#include "network/LobbyClient.h"
#include "network/MasterServerQZ.h"
#include "network/NetPauseCharacterStats.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/MultiplayerSetupMatch.h"
#include "network/NetHealthBar.h"
#include "network/NetInputController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkillEffect.h"
#include "network/Network.h"
#include "network/PostMatchMP.h"

namespace {

// Built during static initialization, before a match can change the statics. A new static of the
// networked units needs its own Keep in one of these sets, or a reset leaves the last match's
// value in it.
const auto kStart = Engine::ProcessResets::StartValues()
                        .Keep(NetHealthBar::deactiveBar)
                        .Keep(NetSkillEffect::global_effect_index)
                        .Keep(NetInputController::instance)
                        .Keep(NetSceneInitializer::instance)
                        .Keep(PostMatchMP::instance)
                        .Keep(MultiPlayerStoreManager::instance);

// The networked match around the units: its overlay and the game server and client.
const auto kMatchStart =
    Engine::ProcessResets::StartValues().Keep(KeepOnSceneMultiplayer::instance).Keep(NetPauseCharacterStats::instance);
// The lobby's choices, such as team, hero and server address, are class statics, so changing scene
// does not clear them; this set does.
const auto kLobbyStart = Engine::ProcessResets::StartValues()
                             .Keep(GameClient::isQuitingMatch)
                             .Keep(MasterServerQZ::m_instance)
                             .Keep(LobbyClient::gameServerHostName)
                             .Keep(LobbyClient::gameServerPort)
                             .Keep(LobbyClient::playerName)
                             .Keep(LobbyClient::SkinIndex)
                             .Keep(LobbyClient::playerTeam)
                             .Keep(LobbyClient::heroIndex)
                             .Keep(LobbyClient::isMatchActive)
                             .Keep(LobbyClient::maxPlayersPerTeam)
                             .Keep(MultiplayerSetupMatch::serverTime)
                             .Keep(ChatClient::isEnabled)
                             .Keep(ChatServer::isEnabled);

}  // namespace

void RegisterNetworkResets(Engine::ProcessResets& resets) {
  // The role has no start value to restore: clearing the override is enough, because
  // Network::role() then answers Client again.
  resets.Register("Network.Role", [] { Network::OverrideRole(std::nullopt); })
      .Register("Network.Statics", [] { kStart.Restore(); });
  resets.Register("Network.MatchStatics", [] { kMatchStart.Restore(); });
  resets.Register("Network.LobbyStatics", [] { kLobbyStart.Restore(); });
}
