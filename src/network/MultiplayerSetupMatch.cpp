/*
 * Drives the networked set-up from connecting, through the lobby panel and the match search, back
 * to the main menu. StartClient resets the state and starts the connection time-out;
 * BringMultiplayerSetupMatch stops that time-out and shows the lobby, from where SetupMultiplayer
 * starts the search clock. The repeating timers are methods that re-arm themselves through Invoke
 * by name and end when their flag is cleared, so stopping one means clearing its flag.
 * ResetMultiplayer refills the player slots that the team panel reads, and BackToMenu runs it
 * after clearing both side panels.
 */
#include "network/MultiplayerSetupMatch.h"

#include <cstdio>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "menus/ConfirmationAction.h"
#include "menus/PopUpFrame.h"
#include "menus/PopUpManager.h"
#include "menus/URLOpener.h"
#include "network/LobbyClient.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerLobbyState.h"
#include "network/MultiplayerSelectHero.h"
#include "network/MultiplayerSelectTeam.h"
#include "network/NetworkedPurchases.h"
#include "network/OlderDepth.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIScrollList.h"
#include "services/GameCenter.h"

namespace {

constexpr const char* kLogContext = "MultiplayerSetupMatch";
constexpr int kRowPlaces = MultiplayerHeroIconTemplate::kPlaces;
constexpr float kSearchPopUpWidth = 200;

void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

PopUpManager* Popups() { return PopUpManager::hasInstance() ? PopUpManager::instance() : nullptr; }

// Applied to both backgrounds in Start, after which physics queries and pointer hits based on
// these colliders no longer find them.
void RemoveColliders(Engine::GameObject* object) {
  if (!object) return;
  for (Engine::Collider* collider : object->GetComponents<Engine::Collider>()) Engine::Object::DestroyImmediate(collider);
}

}  // namespace

// The manager's child panel of that name, brought in without its transition.
bool MultiplayerSetupMatch::BringInAtOnce(Engine::UIPanelManager* manager, const char* panel) {
  // A null manager and an unknown panel name end the same way, in a warning and false, so callers
  // may pass the result of a failed lookup.
  Engine::Transform* child = manager ? manager->transform()->Find(panel) : nullptr;
  if (!child) {
    Engine::Debug::LogWarning(std::string("no panel \"") + panel + "\" to bring in", kLogContext);
    return false;
  }
  manager->BringInImmediate(child->gameObject());
  return true;
}

// Runtime state such as the player slots, the timers and the hero lists is not registered here,
// and lobbyClient is looked up by object name in Start.
void MultiplayerSetupMatch::Reflect(Engine::Reflector& r) {
  r.Field("multiplayerSelectTeam", multiplayerSelectTeam);
  r.Field("multiplayerSelectHero", multiplayerSelectHero);
  r.Field("backText", backText);
  r.Field("playNowText", playNowText);
  r.Field("inviteText", inviteText);
  r.Field("blueTeamText", blueTeamText);
  r.Field("redTeamText", redTeamText);
  r.Field("listNameText", listNameText);
  r.Field("holdForInfoText", holdForInfoText);
  r.Field("connectedClients", connectedClients);
  r.Field("connectedServers", connectedServers);
  r.Field("menuPanelManager", menuPanelManager);
  r.Field("multiplayerPanelManager", multiplayerPanelManager);
  r.Field("pickUpPanelManager", pickUpPanelManager);
  r.Field("setupHeroPanelManager", setupHeroPanelManager);
  r.Field("flowTest", flowTest);
  r.Field("backgroundFilled", backgroundFilled);
  r.Field("backgroundHole", backgroundHole);
  r.Field("heroIconScrollList", heroIconScrollList);
  r.Field("heroIconTemplate", heroIconTemplate);
  r.Field("skinScrollList", skinScrollList);
  r.Field("skinBtnAvailable", skinBtnAvailable);
  r.Field("skinBtnBuy", skinBtnBuy);
  r.Field("skinBtnSelected", skinBtnSelected);
  r.Field("skinBtnCenterText", skinBtnCenterText);
  r.Field("skinBtnText", skinBtnText);
  r.Field("skinBtnPrice", skinBtnPrice);
  r.Field("skinBtnGold", skinBtnGold);
  r.Field("skinBtnCrystal", skinBtnCrystal);
  r.Field("readyButton", readyButton);
  r.Field("searchingMatchText", searchingMatchText);
  r.Field("cancelWaitingPopUp", cancelWaitingPopUp);
  r.Field("gold", gold);
  r.Field("crystals", crystals);
  r.Field("lobbyCrystals", lobbyCrystals);
  r.Field("promotionScrollList", promotionScrollList);
  r.Field("timeRemaning", timeRemaning);
  r.Field("timeoutTimerLimit", timeoutTimerLimit);
  r.Field("timeoutTeamTimerLimit", timeoutTeamTimerLimit);
  r.Field("lobbyState", lobbyState);
}

void MultiplayerSetupMatch::Start() {
  // The slots stay empty until ResetMultiplayer fills them; until then the team panel's loops over
  // this map do nothing.
  playersDataDict.clear();
  if (Engine::GameObject* lobby = Engine::GameObject::Find("Lobby Client")) lobbyClient = lobby->GetComponent<LobbyClient>();
  Write(backText, Strings::MENU_BACK.str());
  Write(playNowText, Strings::MENU_PLAY_NOW.str());
  Write(blueTeamText, Strings::MULTIPLAYER_BLUE_TEAM.str());
  Write(redTeamText, Strings::MULTIPLAYER_RED_TEAM.str());
  Write(holdForInfoText, Strings::MULTIPLAYER_HOLD_FOR_INFO.str());
  RemoveColliders(backgroundFilled.get());
  RemoveColliders(backgroundHole.get());
}

// Simple operations

void MultiplayerSetupMatch::SelectHero(const HeroStatsPtr& heroStats) {
  selectedHero = heroStats;
  heroSelected = true;
}

// Asks the lobby client and not myAccountID, so the two can differ; without a client the result is
// an empty string.
std::string MultiplayerSetupMatch::GetAccountID() const { return lobbyClient ? lobbyClient->GetAccountID() : std::string(); }

std::optional<uint8_t> MultiplayerSetupMatch::GetLobbyId() const {
  return lobbyClient ? lobbyClient->GetLobbyId() : std::nullopt;
}

void MultiplayerSetupMatch::ChangeAccountID(const std::string& accountID) {
  myAccountID = accountID;
  // The new id is held in memory even when there is no profile to save it to.
  if (Profile* profile = Profile::instance()) profile->Save(SaveKey::MULTIPLAYER_CURRENT_ACCOUNT_ID, accountID, true);
}

void MultiplayerSetupMatch::ShowMessage(const std::string& msg) { NetworkedPurchases::Tell(msg); }

// Unlike StartClient, this resets no state, shows no waiting popup and starts no time-out; the
// client is told so by the true flag.
void MultiplayerSetupMatch::SilentConnect(const std::string& accountID) {
  if (lobbyClient) lobbyClient->StartClient(accountID, true);
}

// Without a profile both amounts show as 0. The crystal amount goes to two labels, which have to
// change together.
void MultiplayerSetupMatch::UpdateGold() {
  const Profile* profile = Profile::instance();
  const int goldAmount = profile ? profile->RestoreInt(SaveKey::GOLD) : 0;
  const int crystalAmount = profile ? profile->RestoreInt(SaveKey::CRYSTALS) : 0;
  Write(gold, std::to_string(goldAmount));
  Write(crystals, std::to_string(crystalAmount));
  Write(lobbyCrystals, std::to_string(crystalAmount));
}

void MultiplayerSetupMatch::SetBackground(bool filled) {
  if (backgroundFilled) backgroundFilled->SetActive(filled);
  if (backgroundHole) backgroundHole->SetActive(!filled);
}

void MultiplayerSetupMatch::UpdateSelectedHero() {
  if (multiplayerSelectHero) multiplayerSelectHero->UpdateSelectedHero();
}

void MultiplayerSetupMatch::SetFreeHero(int index) {
  if (index < 0 || index >= static_cast<int>(heroStatList.size())) return;
  // Dereferenced without a test because AddHeroStatsToList turns null heroes away; other code that
  // fills heroStatList must do the same.
  const HeroStats& hero = *heroStatList[index];
  if (hero.myIconTemplate) hero.myIconTemplate->SetFreeHero(hero.myIconTemplateIndex);
}

void MultiplayerSetupMatch::RepickTeam() {
  if (multiplayerSelectTeam) multiplayerSelectTeam->RepickTeam();
}

void MultiplayerSetupMatch::RemoveFromTeam(uint8_t lobbyId) {
  // The hero board goes first, while the record still holds its side and place; the team panel's
  // removal sets them to NONE and -1. The pause check comes last so that it runs after the counts
  // have changed.
  if (multiplayerSelectHero) multiplayerSelectHero->RemoveFromHeroSelection(lobbyId);
  if (multiplayerSelectTeam) multiplayerSelectTeam->RemoveFromTeam(lobbyId);
  CheckToPauseTimeout();
}

void MultiplayerSetupMatch::ResetCountdownTimeout() {
  // At 9001 TeamPickingOver stays false as long as timeoutTimerLimit minus timeoutTeamTimerLimit
  // is no more than 9001.
  timeoutTimer = kNoCountdown;
  timeoutPaused = false;
  timeoutCounterStarted = false;
}

void MultiplayerSetupMatch::ResetLobbyConnectionTimer() {
  // Clearing this flag is what stops the time-out: a call of UpdateLobbyConnectionTimeout still
  // pending finds it false and returns without re-arming.
  timeoutRunning = false;
  didTimeout = false;
  lobbyConnectionTimer = 0;
}

// The hero catalogue's lists

void MultiplayerSetupMatch::AddHeroStatsToList(const HeroStatsPtr& heroStats, const HeroStatsPtr& singlePlayerStats) {
  if (!heroStats) return;
  heroStatList.push_back(heroStats);
  // Pushed even when null, so that index i means the same hero in both lists, as CreateList
  // expects.
  singlePlayerheroStatList.push_back(singlePlayerStats);
  const Profile* profile = Profile::instance();
  // The profile key is the hero's sName followed by HERO_UNLOCKED, and only the value 1 counts.
  // Without a profile a hero that is not playable is treated as locked and gets a card.
  const bool unlocked = profile && profile->RestoreInt(heroStats->sName + SaveKey::HERO_UNLOCKED) == 1;
  if (!heroStats->playable && !unlocked && lobbyState) lobbyState->AddHeroCard(heroStats, singlePlayerStats);
}

// Fills rows of kRowPlaces from the last hero to the first. If a row held four, seven heroes would
// give one row with indexes 6 to 3 and a second with 2 to 0, whose last frame is destroyed.
void MultiplayerSetupMatch::CreateList() {
  if (heroStatList.empty()) return;
  if (!heroIconTemplate || !heroIconScrollList) {
    Engine::Debug::LogWarning("no hero row template or hero list: the lobby lists no hero", kLogContext);
    return;
  }
  MultiplayerHeroIconTemplate* row = nullptr;
  int place = 0;
  // Finishes the current row: SetIcons runs on it a second later, and place 0 makes the next hero
  // start a new row. Row must be set before this is called.
  const auto close = [&] {
    row->Invoke("SetIcons", 1);
    heroIconScrollList->AddItem(row->gameObject());
    place = 0;
  };
  // The test comes before the decrement, so the body sees size - 1 down to 0 and the unsigned
  // index never wraps inside it.
  for (size_t i = heroStatList.size(); i-- > 0;) {
    if (place == 0) {
      Engine::GameObject* object = Engine::Object::Instantiate(heroIconTemplate.get());
      object->SetActive(true);
      row = object->GetComponent<MultiplayerHeroIconTemplate>();
      // Each row is a copy of the same template, so a missing component would recur; the copy is
      // removed and the list is given up.
      if (!row) {
        Engine::Debug::LogWarning("the hero row template has no MultiplayerHeroIconTemplate", kLogContext);
        Engine::Object::DestroyImmediate(object);
        return;
      }
    }
    row->SetTemplate(heroStatList[i], i < singlePlayerheroStatList.size() ? singlePlayerheroStatList[i] : nullptr, place);
    if (++place == kRowPlaces) close();
  }
  // Zero here means the last row was filled and already added.
  if (place == 0) return;
  // Must come before close, which sets place back to 0.
  for (int empty = place; empty < kRowPlaces; ++empty) row->DestroyFrame(empty);
  close();
}

// Connecting and the lobby panel

void MultiplayerSetupMatch::StartClient(const std::string& accountID) {
  // Runs before the account id and the time-out are set, so the new connection starts with empty
  // slots and no old search or countdown.
  ResetMultiplayer();
  myAccountID = accountID;
  lobbyConnectionTimer = 0;
  // Needed before the call below, which returns at once while this is false.
  timeoutRunning = true;
  didTimeout = false;
  UpdateLobbyConnectionTimeout();
  if (PopUpManager* popups = Popups()) popups->WaitingPopUp(Strings::MULTIPLAYER_MSG_CONNECTING.str());
  if (lobbyClient) lobbyClient->StartClient(accountID, false);
}

void MultiplayerSetupMatch::UpdateLobbyConnectionTimeout() {
  if (!timeoutRunning) return;
  lobbyConnectionTimer += 1;
  // StartClient makes the first call itself, so the timer reads 1 at once. With the limit of 25
  // the message comes on the 25th call, about 24 seconds after the start.
  if (lobbyConnectionTimer < lobbyConnectionTimeoutLimit) {
    Invoke("UpdateLobbyConnectionTimeout", 1);
    return;
  }
  ShowMessage(Strings::MULTIPLAYER_MSG_CANT_CONNECT.str());
  timeoutRunning = false;
  didTimeout = true;
  lobbyConnectionTimer = 0;
}

void MultiplayerSetupMatch::BringMultiplayerSetupMatch(int multiplayerPrice, int freeMatches) {
  // Price and free matches are stored first, so they are current when the overload below has the
  // lobby state update the match price.
  crystalsPrice = multiplayerPrice;
  matchesAvailable = freeMatches;
  BringMultiplayerSetupMatch();
}

void MultiplayerSetupMatch::BringMultiplayerSetupMatch() {
  // Reaching the lobby ends the wait for a connection; otherwise the time-out would go on and
  // report a failed connection.
  StopConnectionTimeOut();
  if (lobbyState) lobbyState->UpdateMatchPrice();
  if (PopUpManager* popups = Popups()) popups->DismissWaiting();
  Engine::GameObject* menu = Engine::GameObject::Find("Menu");
  BringInAtOnce(menu ? menu->GetComponent<Engine::UIPanelManager>() : nullptr, "MultiplayerSetupMatch");
  if (promotionScrollList) promotionScrollList->ScrollListTo(0);
  if (lobbyState) lobbyState->UpdateLobby();
}

void MultiplayerSetupMatch::SetupMultiplayer() {
  // The flow test skips the search and goes to the selection screen after two seconds.
  if (flowTest) {
    Invoke("BringSelectScreen", 2);
    return;
  }
  // A second press during a search would start another UpdateTimer chain, and the clock would run
  // at double speed.
  if (searchingMatch) return;
  if (cancelWaitingPopUp) {
    // The text starts at 00:00, the same form SearchClock gives for 0, since the first tick comes
    // a second later.
    cancelWaitingPopUp->CreatePopUpButtons(" ", Strings::MULTIPLAYER_SEARCH_MATCH.str() + "00:00", kSearchPopUpWidth, 0, 0);
    cancelWaitingPopUp->OnSelect();
  }
  searchingTime = 0;
  searchingMatch = true;
  Invoke("UpdateTimer", 1);
}

std::string MultiplayerSetupMatch::SearchClock(double seconds) {
  // Fractions are cut off and minutes wrap after an hour: 75.9 gives 01:15, and 3725 gives 02:05.
  const long long whole = static_cast<long long>(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
  return text;
}

void MultiplayerSetupMatch::UpdateTimer() {
  // Clearing searchingMatch, as CancelWaiting and ResetMultiplayer do, ends the chain here. The
  // time is a count of ticks, not a reading of a clock.
  if (!searchingMatch) return;
  Invoke("UpdateTimer", 1);
  searchingTime += 1;
  Write(searchingMatchText, Strings::MULTIPLAYER_SEARCH_MATCH.str() + SearchClock(searchingTime));
}

void MultiplayerSetupMatch::DismissSearchPopUp(bool withClick) {
  if (!cancelWaitingPopUp) return;
  if (withClick) cancelWaitingPopUp->OnDismissClickSound();
  else cancelWaitingPopUp->OnDismiss();
}

void MultiplayerSetupMatch::CancelWaiting() {
  searchingMatch = false;
  DismissSearchPopUp(true);
  if (lobbyClient) lobbyClient->ResetToMainMenuState();
}

// Invited matches and the outdated game

void MultiplayerSetupMatch::StartedInvitedServer(const std::string& invitedIDs) {
  if (PopUpManager* popups = Popups()) popups->WaitingPopUp(Strings::MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS.str());
  // The player's own id leads the list: own id 7 with invitedIDs 8 gives "7,8". Without a
  // GameCenter instance the part before the comma is empty.
  if (lobbyClient) lobbyClient->InviteGroup((GameCenter::instance() ? GameCenter::instance()->userID : std::string()) + "," + invitedIDs);
}

void MultiplayerSetupMatch::PlayNowInvited() {
  if (PopUpManager* popups = Popups()) popups->WaitingPopUp(Strings::MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS.str());
  // Cleared first so that a find left from an earlier search does not end this one at once.
  foundInvitedMatchServer = false;
  tryingToFindInvitedMatchServer = true;
  TrytoFindInvitedMatchServer();
}

void MultiplayerSetupMatch::TrytoFindInvitedMatchServer() {
  Engine::Debug::Log("TrytoFindInvitedMatchServer", kLogContext);
  if (!tryingToFindInvitedMatchServer) return;
  // Re-armed before the result is checked, so one more call follows a successful search; it finds
  // tryingToFindInvitedMatchServer false and stops.
  Invoke("TrytoFindInvitedMatchServer", 1);
  if (!foundInvitedMatchServer) return;
  Engine::Debug::Log("foundInvitedMatchServer!!!", kLogContext);
  foundInvitedMatchServer = tryingToFindInvitedMatchServer = false;
  BringMultiplayerSetupMatch();
  if (lobbyClient) lobbyClient->m_lobbyState = LobbyClient::LobbyClientState::QueuedToMatch;
}

void MultiplayerSetupMatch::AsfkForUpdateGame() {
  StopConnectionTimeOut();
  // The method to run is given by name as text, so renaming OpenLinkUpdateGame means changing this
  // string too.
  if (PopUpManager* popups = Popups()) popups->ShowConfirmation(ConfirmationAction(gameObject(), "OpenLinkUpdateGame", "", "Update the game"));
}

// The store page of the game is configuration: the links file's entry "updateGame".
void MultiplayerSetupMatch::OpenLinkUpdateGame() { URLOpener::OpenLink("updateGame"); }

// Back to the menu

void MultiplayerSetupMatch::BackToMenu() {
  StopConnectionTimeOut();
  if (readyButton) OlderDepth::At(readyButton->transform(), 0);
  // Done while the rows still belong to this match, so that heroes taken in it are open again for
  // the next one.
  for (const HeroStatsPtr& hero : heroStatList) {
    if (hero && hero->myIconTemplate) hero->myIconTemplate->SetAllHeroAvailable();
  }
  if (multiplayerSelectTeam) multiplayerSelectTeam->ResetRoom();
  if (multiplayerSelectHero) multiplayerSelectHero->ResetHeroes();
  ResetMultiplayer();
  if (lobbyClient) lobbyClient->ResetToMainMenuState();
  // Read before any panel is changed, because the block below puts the lobby panel in place of the
  // selection screen.
  const Engine::GameObject* current = multiplayerPanelManager ? multiplayerPanelManager->CurrentPanel() : nullptr;
  if (current && current->name() == SELECT_PANEL) {
    Write(backText, Strings::MENU_BACK.str());
    // The inner managers go back to their first hero step as well, so the next selection screen
    // does not open on the skin list.
    BringInAtOnce(pickUpPanelManager.get(), SETUP_HERO_PANEL);
    BringInAtOnce(setupHeroPanelManager.get(), SELECT_HERO_PANEL);
    BringInAtOnce(multiplayerPanelManager.get(), LOBBY_PANEL);
    if (skinScrollList && skinScrollList->Count() > 0) skinScrollList->ClearList(true);
    // The cards match the list items by position, and the two indexes point into them, so all are
    // dropped together with the list.
    skinCards.clear();
    skinInFocus = selectedSkin = std::nullopt;
  }
  DismissSearchPopUp(false);
  BringInAtOnce(menuPanelManager.get(), MENU_PANEL);
  OlderDepth::At(transform(), 400);
}

void MultiplayerSetupMatch::ResetMultiplayer() {
  // Clearing searchingMatch here also stops a running search clock at its next tick.
  timeoutPaused = timeoutCounterStarted = heroSelected = heroRandom = searchingMatch = autoSelectTeam = false;
  timeoutTimer = kNoCountdown;
  UpdateGold();
  OlderDepth::Hide(skinBtnGold.get());
  OlderDepth::Hide(skinBtnCrystal.get());
  for (uint8_t slot = 0; slot < kSlots; ++slot)
    playersDataDict[slot] = std::make_shared<PlayerData>(Strings::MULTIPLAYER_PLAYERNAME_WAITING.str(), 0, PlayerData::TEAM_COLOR::NONE, -1);
  // With NONE here either colour passes the team panel's ChangeTeam, which ignores a request for
  // the side already held.
  myTeamColor = PlayerData::TEAM_COLOR::NONE;
  multiplayerStep = MULTIPLAYER_STEPS::LOBBY;
  if (readyButton) OlderDepth::Hide(readyButton->transform());
  Write(inviteText, "");
}
