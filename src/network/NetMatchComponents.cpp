/*
 * Binds the classes of a networked match to the text names under which the registry knows them,
 * together with the methods that may be called by name. The work is split by subject into scene
 * and results, lanes and structures, server and client, lobby and chat, and the store with its
 * panels. Each group only adds entries to the registry it is handed and keeps no state of its own.
 * No type appears in two groups, so within this list no entry replaces another.
 */
#include "network/NetMatchComponents.h"

#include "network/ChatClient.h"
#include "network/ChatServer.h"
#include "network/DatabaseGUI.h"
#include "network/EndGameEffect.h"
#include "network/GameClient.h"
#include "network/GameClientGUI.h"
#include "network/GameServer.h"
#include "network/ItemInformationPopUp.h"
#include "network/ItemTemplateInGame_MP.h"
#include "network/KeepOnSceneMultiplayer.h"
#include "network/LobbyClient.h"
#include "network/LobbyGameServer.h"
#include "network/MasterServerQZ.h"
#include "network/MessageList.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/MultiplayerItemStoreButton.h"
#include "network/NetAIStats.h"
#include "network/NetItemInformation.h"
#include "network/NetItemInformationInGame.h"
#include "network/NetLaneWaypoint.h"
#include "network/NetNexus.h"
#include "network/NetPauseCharacterStats.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSpawnMinion.h"
#include "network/NetTowerBehaviour.h"
#include "network/NetTriggerControllers.h"
#include "network/NetTriggerPlayer.h"
#include "network/PingObject.h"
#include "network/PostMatchMP.h"
#include "network/RemoteCallHolders.h"

namespace {

// Covers the classes that run a match from its start to the results. A method left out of its
// chain still works for direct C++ calls but cannot be found by name, so a new delayed call,
// message or graph step needs its line here as well.
void RegisterSceneAndStatistics(Engine::ComponentRegistry& registry) {
  // The casts pick one overload by its exact signature, since the bare address of an overloaded
  // method does not tell the compiler which one is meant. ShowMessage is bound in the form taking
  // a string, HideMessage and OnMatchOver in the form taking a bool. If one of these signatures
  // changes, its cast has to change with it.
  registry.Register<NetSceneInitializer>("NetSceneInitializer")
      .Method("ShowMessage", static_cast<void (NetSceneInitializer::*)(std::string)>(&NetSceneInitializer::ShowMessage))
      .Method("HideMessage", static_cast<void (NetSceneInitializer::*)(bool)>(&NetSceneInitializer::HideMessage))
      .Method("OnTimeOver", &NetSceneInitializer::OnTimeOver)
      .Method("OnMatchOver", static_cast<void (NetSceneInitializer::*)(bool)>(&NetSceneInitializer::OnMatchOver))
      .Method("OnSurvive", &NetSceneInitializer::OnSurvive)
      .Method("OnDestroyNexus", &NetSceneInitializer::OnDestroyNexus)
      .Method("StartXPOrbPerSecond", &NetSceneInitializer::StartXPOrbPerSecond)
      .Method("CleanScene", &NetSceneInitializer::CleanScene)
      .Method("QuitMatch", &NetSceneInitializer::QuitMatch);
  registry.Register<NetAIStats>("NetAIStats")
      .Method("OnStartMatch", &NetAIStats::OnStartMatch)
      .Method("SubTimer", &NetAIStats::SubTimer)
      .Method("XpOrbOverTime", &NetAIStats::XpOrbOverTime)
      .Method("StartXpOrbOvertime", &NetAIStats::StartXpOrbOvertime)
      .Method("DecreaseFreeMatchOrCrystals", &NetAIStats::DecreaseFreeMatchOrCrystals)
      .Method("SetSkillCast", &NetAIStats::SetSkillCast)
      .Method("SetMatchWin", &NetAIStats::SetMatchWin)
      .Method("RemoveTimerText", &NetAIStats::RemoveTimerText);
  // MatchEnded is bound in the form taking an int, the same kind of value that
  // NetNexus::DestroyNexus passes when a base falls: 1 for the blue base, 0 otherwise.
  registry.Register<PostMatchMP>("PostMatchMP")
      .Method("MatchEnded", static_cast<void (PostMatchMP::*)(int)>(&PostMatchMP::MatchEnded))
      .Method("ClientPostMatch", &PostMatchMP::ClientPostMatch)
      .Method("UpdateLabels", &PostMatchMP::UpdateLabels)
      .Method("UpdateIcons", &PostMatchMP::UpdateIcons)
      .Method("ShowStats", &PostMatchMP::ShowStats)
      .Method("LeaveGame", &PostMatchMP::LeaveGame);
  // Dismiss is registered here and again on KeepOnSceneMultiplayer below; a method name only has
  // to be unique within its own type.
  registry.Register<EndGameEffect>("EndGameEffect").Method("Dismiss", &EndGameEffect::Dismiss);
  registry.Register<KeepOnSceneMultiplayer>("KeepOnSceneMultiplayer")
      .Method("BringIn", &KeepOnSceneMultiplayer::BringIn)
      .Method("Adjust", &KeepOnSceneMultiplayer::Adjust)
      .Method("Dismiss", &KeepOnSceneMultiplayer::Dismiss)
      .Method("MoveAway", &KeepOnSceneMultiplayer::MoveAway)
      .Method("HideItems", &KeepOnSceneMultiplayer::HideItems)
      .Method("ShowLoading", &KeepOnSceneMultiplayer::ShowLoading);
}

// Covers what stands on the map or spawns there. The structures expose the calls that bring them
// down, so that a graph can start the fall by name.
void RegisterLanesAndStructures(Engine::ComponentRegistry& registry) {
  registry.Register<NetSpawnMinion>("NetSpawnMinion")
      .Method("OnStartMatch", &NetSpawnMinion::OnStartMatch)
      .Method("CreateMinionsMP", &NetSpawnMinion::CreateMinionsMP)
      .Method("EnableSpawn", &NetSpawnMinion::EnableSpawn)
      .Method("DelaySpawn", &NetSpawnMinion::DelaySpawn);
  // The waypoint needs no named methods: its work happens in Start and OnTriggerStay, which it
  // overrides from Behaviour.
  registry.Register<NetLaneWaypoint>("NetLaneWaypoint");
  registry.Register<NetTowerBehaviour>("NetTowerBehaviour")
      .Method("AwakeCharacter", &NetTowerBehaviour::AwakeCharacter)
      .Method("DestroyTower", &NetTowerBehaviour::DestroyTower)
      .Method("Finish", &NetTowerBehaviour::Finish);
  // DestroyNexus is the step the base's graph enters by name. Finish has an empty body but is
  // still bound, so a call by that name finds a method and does nothing.
  registry.Register<NetNexus>("NetNexus").Method("DestroyNexus", &NetNexus::DestroyNexus).Method("Finish", &NetNexus::Finish);
  registry.Register<NetTriggerControllers>("NetTriggerControllers").Method("StartMe", &NetTriggerControllers::StartMe);
  registry.Register<NetTriggerPlayer>("NetTriggerPlayer").Method("StartLayer", &NetTriggerPlayer::StartLayer);
}

// Covers both ends of the game connection, the hosting side and the joining side. StartMatch is
// bound on GameServer and on GameClient, so a caller using text must address the right type to get
// the intended one.
void RegisterServer(Engine::ComponentRegistry& registry) {
  registry.Register<GameServer>("GameServer")
      .Method("StartMatch", &GameServer::StartMatch)
      .Method("CheckTeamDisconnection", &GameServer::CheckTeamDisconnection)
      .Method("Disconnect", &GameServer::Disconnect)
      .Method("UpdatePlayerReferences", &GameServer::UpdatePlayerReferences)
      .Method("OnServerInitialized", &GameServer::OnServerInitialized);
  registry.Register<GameClient>("GameClient")
      .Method("ConnectToGameServer", &GameClient::ConnectToGameServer)
      .Method("StartMatch", &GameClient::StartMatch)
      .Method("DisconnectionEvent", &GameClient::DisconnectionEvent);
  registry.Register<GameClientGUI>("GameClientGUI");
  registry.Register<LobbyGameServer>("LobbyGameServer")
      .Method("OnLobbyConnected", &LobbyGameServer::OnLobbyConnected)
      .Method("OnLobbyDisconnected", &LobbyGameServer::OnLobbyDisconnected)
      .Method("OnServerUninitialized", &LobbyGameServer::OnServerUninitialized)
      .Method("DeregisterActiveMatchserver", &LobbyGameServer::DeregisterActiveMatchserver)
      .Method("ConfirmMatchSpend", &LobbyGameServer::ConfirmMatchSpend)
      .Method("Espere", &LobbyGameServer::Espere);
}

// Covers buying during a match and the panels opened from it. UpdateButtons and UpdateButton
// differ by one letter and sit on different types, so check the type before reusing either string.
void RegisterStore(Engine::ComponentRegistry& registry) {
  registry.Register<MultiPlayerStoreManager>("MultiPlayerStoreManager")
      .Method("OnSelectItemSlot", &MultiPlayerStoreManager::OnSelectItemSlot)
      .Method("UpdateCash", &MultiPlayerStoreManager::UpdateCash)
      .Method("UpdateStoreSlots", &MultiPlayerStoreManager::UpdateStoreSlots)
      .Method("UpdateButtons", &MultiPlayerStoreManager::UpdateButtons)
      .Method("NotEnoughOrbsPopUp", &MultiPlayerStoreManager::NotEnoughOrbsPopUp);
  registry.Register<ItemTemplateInGame_MP>("ItemTemplateInGame_MP")
      .Method("BuyProduct", &ItemTemplateInGame_MP::BuyProduct)
      .Method("ShowInfo", &ItemTemplateInGame_MP::ShowInfo)
      .Method("UpdateButton", &ItemTemplateInGame_MP::UpdateButton);
  registry.Register<MultiplayerItemStoreButton>("MultiplayerItemStoreButton")
      .Method("UpdateButton", &MultiplayerItemStoreButton::UpdateButton)
      .Method("ButtonPress", &MultiplayerItemStoreButton::ButtonPress);
  // StartInGameItems arrives as a message, so its string has to stay equal to the message name the
  // store sends.
  registry.Register<NetItemInformationInGame>("NetItemInformationInGame")
      .Method("StartInGameItems", &NetItemInformationInGame::StartInGameItems)
      .Method("UpdateButtons", &NetItemInformationInGame::UpdateButtons);
  registry.Register<NetItemInformation>("NetItemInformation");
  // ConfirmQuit is named as text by QuitMatch of the same class when it builds its confirmation.
  // Both strings must change together, or the answer to that popup no longer finds its method.
  registry.Register<NetPauseCharacterStats>("NetPauseCharacterStats")
      .Method("ShowCharacterStats", &NetPauseCharacterStats::ShowCharacterStats)
      .Method("HideCharacterStats", &NetPauseCharacterStats::HideCharacterStats)
      .Method("ShowGameStats", &NetPauseCharacterStats::ShowGameStats)
      .Method("SelectHero", &NetPauseCharacterStats::SelectHero)
      .Method("SelectSkill", &NetPauseCharacterStats::SelectSkill)
      .Method("IncreaseSkillLevel", &NetPauseCharacterStats::IncreaseSkillLevel)
      .Method("QuitMatch", &NetPauseCharacterStats::QuitMatch)
      .Method("ConfirmQuit", &NetPauseCharacterStats::ConfirmQuit);
  registry.Register<ItemInformationPopUp>("ItemInformationPopUp")
      .Method("Show", &ItemInformationPopUp::Show)
      .Method("Hide", &ItemInformationPopUp::Hide)
      .Method("BuyUpgrade", &ItemInformationPopUp::BuyUpgrade);
}

// Covers the lobby, the remote call holders, the chat and the pings. Several types here are
// registered by name only and offer no method to callers that use text.
void RegisterLobby(Engine::ComponentRegistry& registry) {
  registry.Register<LobbyClient>("LobbyClient")
      .Method("BringMenu", &LobbyClient::BringMenu)
      .Method("PlayNow", &LobbyClient::PlayNow)
      .Method("SetReady", &LobbyClient::SetReady)
      .Method("SetCharacterSelection", &LobbyClient::SetCharacterSelection)
      .Method("SelectSkin", &LobbyClient::SelectSkin)
      .Method("QuitServer", &LobbyClient::QuitServer)
      .Method("ResetToMainMenuState", &LobbyClient::ResetToMainMenuState)
      .Method("UpdateLobbyStatus", &LobbyClient::UpdateLobbyStatus);
  registry.Register<MasterServerQZ>("MasterServerQZ");
  registry.Register<LobbyClientRPC>("LobbyClientRPC");
  registry.Register<GameClientRPC>("GameClientRPC");
  registry.Register<PlayerRPC>("PlayerRPC");
  // The letters of "ServerRCPs" differ in order from the "RPC" names above it. The string follows
  // the class name exactly, and a lookup has to use the same spelling.
  registry.Register<ServerRCPs>("ServerRCPs");
  // Client and server chat each bind their own BlinkCursor, so a call by that name reaches the one
  // on the addressed component.
  registry.Register<ChatClient>("ChatClient").Method("BlinkCursor", &ChatClient::BlinkCursor);
  registry.Register<ChatServer>("ChatServer").Method("BlinkCursor", &ChatServer::BlinkCursor);
  registry.Register<MessageList>("MessageList");
  registry.Register<PingObject>("PingObject")
      .Method("ShowPing", &PingObject::ShowPing)
      .Method("ShowPingStructure", &PingObject::ShowPingStructure)
      .Method("HidePing", &PingObject::HidePing);
  registry.Register<DatabaseGUI>("DatabaseGUI");
}

}  // namespace

// The order of the five groups is free, since they share no type. What counts is when this
// function as a whole runs relative to the module's first list, because the later entry for a type
// is the one that stays.
void RegisterNetMatchComponents(Engine::ComponentRegistry& registry) {
  RegisterSceneAndStatistics(registry);
  RegisterLanesAndStructures(registry);
  RegisterServer(registry);
  RegisterLobby(registry);
  RegisterStore(registry);
}
