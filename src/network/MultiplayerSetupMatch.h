#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/HeroStats.h"
#include "network/PlayerData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "units/SkinTemplate.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UIPanelManager;
class UIScrollList;
}  // namespace Engine
class LobbyClient;
class MultiplayerLobbyState;
class MultiplayerSelectHero;
class MultiplayerSelectTeam;
class PopUpFrame;

// The controller of the networked mode's set-up screens in the menu scene: from the lobby panel
// through the search popup to the selection screen (team, hero, skin, ready), with the six lobby
// player slots, the hero rows, the skin list and its button, the purse, and four timers that
// repeat each second: the search clock, the countdown to the match, the lobby connection
// time-out and the invited-match search. The lobby service is absent: its notifications are the
// public operations with a lobby id or lobby counts, and nothing calls them in this build.
class MultiplayerSetupMatch : public Engine::Behaviour {
 public:
  enum class MULTIPLAYER_STEPS : int32_t { LOBBY = 0, PICKUP_TEAM = 1, SELECT_HERO = 2, SELECT_SKIN = 3, READY = 4 };

  static constexpr const char* MENU_PANEL = "MainMenu";
  static constexpr const char* LOBBY_PANEL = "01LobbyScreen";
  static constexpr const char* SELECT_PANEL = "02SelectScreen";
  static constexpr const char* SELECT_TEAM_PANEL = "01SelectTeamPanel";
  static constexpr const char* SETUP_HERO_PANEL = "02SetupHeroPanel";
  static constexpr const char* SELECT_HERO_PANEL = "01SelectHeroPanel";
  static constexpr const char* SELECT_SKIN_PANEL = "02SelectSkinPanel";
  static constexpr float kNoCountdown = 9001;
  static constexpr int kSlots = 6;
  // The lobby's clock as its test log-in last set it.
  static inline std::optional<std::time_t> serverTime;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  // Simple operations.
  void SelectHero(const HeroStatsPtr& heroStats);
  std::string GetAccountID() const;
  int GetMatchesAvailable() const { return matchesAvailable; }
  void ChangeAccountID(const std::string& accountID);
  void ShowMessage(const std::string& msg);
  void SilentConnect(const std::string& accountID);
  void UpdateGold();
  void SetBackground(bool filled);
  void UpdateSelectedHero();
  void SetFreeHero(int index);
  void RepickTeam();
  void RemoveFromTeam(uint8_t lobbyId);
  void ResetCountdownTimeout();
  void ResetLobbyConnectionTimer();
  void PickUpTeam(PlayerData::TEAM_COLOR) {}
  void SwichToBlueTeam() {}
  void SwitchToRedTeam() {}
  void UpdateClientsServers(int, int, int, int) {}
  // The local player's lobby id: none without the player's lobby record.
  std::optional<uint8_t> GetLobbyId() const;

  // The hero catalogue's lists.
  void AddHeroStatsToList(const HeroStatsPtr& heroStats, const HeroStatsPtr& singlePlayerStats);
  void CreateList();

  // Connecting and the lobby panel.
  void StartClient(const std::string& accountID);
  void UpdateLobbyConnectionTimeout();
  void BringMultiplayerSetupMatch(int multiplayerPrice, int freeMatches);
  void BringMultiplayerSetupMatch();
  void SetupMultiplayer();
  void UpdateTimer();
  void CancelWaiting();

  // The selection screen.
  void BringSelectScreen();
  void ReadyButton();
  void HeroNotAvailable();
  void CheckHerosAvailable();
  void BringSkinScreen();
  void UpdateSnappedSkinCard(int snappedItem);
  // The skin list's item nearest the middle of its view, where the list comes to rest.
  int SnappedSkinItem() const;
  void SkinBtnSelect();
  void SkinBtnBuy();
  void BuyHero();
  void HeroSelected(uint8_t lobbyId, uint8_t heroIndex);

  // The countdown and the lobby's players.
  void AddToTeam(uint8_t lobbyId, PlayerData::TEAM_COLOR teamColor, float currentTimeout, float finalTimeout, float teamTimeout);
  void UpdateMatchMakingTime();
  void CheckToPauseTimeout();
  void UpdatePlayerData(uint8_t lobbyId);

  // Invited matches, the outdated game, and back to the menu.
  void StartedInvitedServer(const std::string& invitedIDs);
  void PlayNowInvited();
  void TrytoFindInvitedMatchServer();
  void AsfkForUpdateGame();
  void OpenLinkUpdateGame();
  void BackToMenu();
  void ResetMultiplayer();

  // The skin on the list item, or none.
  SkinTemplate* SkinAt(int item);
  // The search clock's text for that many seconds: minutes and seconds, two digits each.
  static std::string SearchClock(double seconds);

  std::map<uint8_t, PlayerDataPtr> playersDataDict;
  Engine::Ref<MultiplayerSelectTeam> multiplayerSelectTeam;
  Engine::Ref<MultiplayerSelectHero> multiplayerSelectHero;
  Engine::Ref<Engine::SpriteText> backText, playNowText, inviteText, blueTeamText, redTeamText, listNameText, holdForInfoText;
  Engine::Ref<Engine::SpriteText> connectedClients, connectedServers;
  Engine::Ref<Engine::UIPanelManager> menuPanelManager, multiplayerPanelManager, pickUpPanelManager, setupHeroPanelManager;
  bool flowTest = false;
  Engine::Ref<Engine::GameObject> backgroundFilled, backgroundHole;
  Engine::Ref<Engine::UIScrollList> heroIconScrollList;
  std::vector<HeroStatsPtr> heroStatList, singlePlayerheroStatList;
  Engine::Ref<Engine::GameObject> heroIconTemplate;
  HeroStatsPtr selectedHero;
  Engine::Ref<Engine::UIScrollList> skinScrollList;
  Engine::Ref<Engine::Transform> skinBtnAvailable, skinBtnBuy, skinBtnSelected;
  Engine::Ref<Engine::SpriteText> skinBtnCenterText, skinBtnText, skinBtnPrice;
  Engine::Ref<Engine::Transform> skinBtnGold, skinBtnCrystal;
  Engine::Ref<Engine::GameObject> readyButton;
  bool heroRandom = false;
  bool autoReady = false;
  MULTIPLAYER_STEPS multiplayerStep = MULTIPLAYER_STEPS::LOBBY;
  Engine::Ref<LobbyClient> lobbyClient;
  double searchingTime = 0;
  bool searchingMatch = false;
  Engine::Ref<Engine::SpriteText> searchingMatchText;
  Engine::Ref<PopUpFrame> cancelWaitingPopUp;
  PlayerData::TEAM_COLOR myTeamColor = PlayerData::TEAM_COLOR::NONE;
  Engine::Ref<Engine::SpriteText> gold, crystals, lobbyCrystals;
  bool heroSelected = false;
  Engine::Ref<Engine::UIScrollList> promotionScrollList;
  Engine::Ref<Engine::SpriteText> timeRemaning;
  bool timeoutPaused = false, timeoutCounterStarted = false;
  float timeoutTimer = kNoCountdown;
  float timeoutTimerLimit = 0, timeoutTeamTimerLimit = 0;
  int crystalsPrice = 0, matchesAvailable = 0;
  Engine::Ref<MultiplayerLobbyState> lobbyState;
  bool autoSelectTeam = false;
  std::string myAccountID;
  // The skins listed for the chosen hero, one per list item in order.
  std::vector<SkinTemplate> skinCards;
  std::optional<int> skinInFocus, selectedSkin;
  bool timeoutRunning = false, didTimeout = false;
  float lobbyConnectionTimer = 0;
  float lobbyConnectionTimeoutLimit = 25;
  bool foundInvitedMatchServer = false, tryingToFindInvitedMatchServer = false;
  float tryToFindinvitedServerTimer = 0, tryToFindinvitedServerTimerLimit = 5;

 private:
  // The manager's child panel of that name, brought in without its transition.
  static bool BringInAtOnce(Engine::UIPanelManager* manager, const char* panel);
  void DrawRandomHero();
  bool HeroTaken(size_t index) const;
  void SetSkinBtnSelected();
  void SetSkinBtnAvailable();
  void SetSkinBtnBuyable(const SkinTemplate& skin);
  void StopConnectionTimeOut() { ResetLobbyConnectionTimer(); }
  void DismissSearchPopUp(bool withClick);
  bool TeamPickingOver() const { return timeoutTimer < timeoutTimerLimit - timeoutTeamTimerLimit; }
  int BlueCount() const;
  int RedCount() const;
  int skinSnapListener_ = -1;
};

template <>
struct Engine::EnumNames<MultiplayerSetupMatch::MULTIPLAYER_STEPS> {
  using T = MultiplayerSetupMatch::MULTIPLAYER_STEPS;
  static constexpr std::pair<std::string_view, T> values[] = {
      {"LOBBY", T::LOBBY}, {"PICKUP_TEAM", T::PICKUP_TEAM}, {"SELECT_HERO", T::SELECT_HERO}, {"SELECT_SKIN", T::SELECT_SKIN}, {"READY", T::READY}};
};
