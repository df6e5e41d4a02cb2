/*
 * Binds the lobby and set-up screen classes to the text names under which the registry knows them
 * and their methods. One function covers the set-up controller, a second the panels around it, and
 * the public function runs both.
 */
#include "network/NetLobbyScreensComponents.h"

#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerLobbyState.h"
#include "network/MultiplayerPurchaseTemplate.h"
#include "network/MultiplayerSelectHero.h"
#include "network/MultiplayerSelectTeam.h"
#include "network/MultiplayerSetupMatch.h"

namespace {

void RegisterSetupMatch(Engine::ComponentRegistry& registry) {
  using M = MultiplayerSetupMatch;
  // The names are plain strings, so the compiler does not compare them with the methods beside
  // them. Renaming a method in C++ leaves its string as it was, and whatever calls it by that text
  // goes on working; changing the string breaks such callers without a build error.
  registry.Register<M>("MultiplayerSetupMatch")
      .Method("SetupMultiplayer", &M::SetupMultiplayer)
      .Method("CancelWaiting", &M::CancelWaiting)
      .Method("ReadyButton", &M::ReadyButton)
      .Method("BackToMenu", &M::BackToMenu)
      .Method("RepickTeam", &M::RepickTeam)
      .Method("SkinBtnBuy", &M::SkinBtnBuy)
      .Method("SkinBtnSelect", &M::SkinBtnSelect)
      .Method("PlayNowInvited", &M::PlayNowInvited)
      .Method("UpdateGold", &M::UpdateGold)
      .Method("BuyHero", &M::BuyHero)
      .Method("OpenLinkUpdateGame", &M::OpenLinkUpdateGame)
      .Method("UpdateTimer", &M::UpdateTimer)
      .Method("UpdateMatchMakingTime", &M::UpdateMatchMakingTime)
      .Method("UpdateLobbyConnectionTimeout", &M::UpdateLobbyConnectionTimeout)
      .Method("TrytoFindInvitedMatchServer", &M::TrytoFindInvitedMatchServer)
      .Method("BringSelectScreen", &M::BringSelectScreen)
      .Method("UpdateSnappedSkinCard", &M::UpdateSnappedSkinCard);
}

void RegisterPanels(Engine::ComponentRegistry& registry) {
  registry.Register<MultiplayerSelectTeam>("MultiplayerSelectTeam")
      .Method("PickUpBlueTeam", &MultiplayerSelectTeam::PickUpBlueTeam)
      .Method("PickUpRedTeam", &MultiplayerSelectTeam::PickUpRedTeam)
      .Method("RepickTeam", &MultiplayerSelectTeam::RepickTeam);
  // Registered by type name alone: no method of this class can be reached by text through this
  // entry.
  registry.Register<MultiplayerSelectHero>("MultiplayerSelectHero");
  registry.Register<MultiplayerHeroIconTemplate>("MultiplayerHeroIconTemplate")
      .Method("SetIcons", &MultiplayerHeroIconTemplate::SetIcons)
      .Method("SelectHero", &MultiplayerHeroIconTemplate::SelectHero)
      .Method("StopTouch", &MultiplayerHeroIconTemplate::StopTouch);
  registry.Register<MultiplayerLobbyState>("MultiplayerLobbyState");
  // BuyHero is also a name on the set-up controller; the entries do not clash because each method
  // name belongs to its own type.
  registry.Register<MultiplayerPurchaseTemplate>("MultiplayerPurchaseTemplate")
      .Method("BuyHero", &MultiplayerPurchaseTemplate::BuyHero)
      .Method("PlayNow", &MultiplayerPurchaseTemplate::PlayNow)
      .Method("UpdateMatchPrice", &MultiplayerPurchaseTemplate::UpdateMatchPrice);
}

}  // namespace

void RegisterNetLobbyScreensComponents(Engine::ComponentRegistry& registry) {
  RegisterSetupMatch(registry);
  RegisterPanels(registry);
}
