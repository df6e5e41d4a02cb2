/*
 * Switches the lobby between free and paid matches and fills its promotion list. StartPanel
 * prepares the panel once, putting the paid match card first in the list, and AddHeroCard appends
 * hero cards behind it. UpdateLobby reads the free match count from the setup controller and shows
 * or hides the buttons to suit. In the beta the list gets no cards from here and a message popup
 * is shown instead.
 */
#include "network/MultiplayerLobbyState.h"

#include "config/Constants.h"
#include "localization/Strings.h"
#include "network/MultiplayerPurchaseTemplate.h"
#include "network/MultiplayerSetupMatch.h"
#include "network/OlderDepth.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIScrollList.h"

namespace {

constexpr const char* kLogContext = "MultiplayerLobbyState";

int IndexInList(const Engine::UIScrollList& list, const Engine::GameObject* item) {
  for (int i = 0; i < list.Count(); ++i) {
    if (list.GetItem(i) == item) return i;
  }
  return -1;
}

}  // namespace

void MultiplayerLobbyState::Reflect(Engine::Reflector& r) {
  r.Field("matchState", matchState);
  r.Field("promotionList", promotionList);
  r.Field("oneMatch", oneMatch);
  r.Field("betaPopUp", betaPopUp);
  r.Field("heroCardTemplate", heroCardTemplate);
  r.Field("betaMessage", betaMessage);
  r.Field("informationText", informationText);
  r.Field("playNowBtn", playNowBtn);
  r.Field("inviteBtn", inviteBtn);
}

void MultiplayerLobbyState::Start() { StartPanel(); }

// Runs its body for whichever comes first, Start or AddHeroCard. The flag is set before the work,
// so a second call returns even if the first one stopped early.
void MultiplayerLobbyState::StartPanel() {
  if (started_) return;
  started_ = true;
  if (Engine::GameObject* controller = Engine::GameObject::Find("MultiplayerSetupMatch"))
    multiplayerSetupMatch = controller->GetComponent<MultiplayerSetupMatch>();
  if (Constants::MULTIPLAYER_BETA) {
    if (betaPopUp) betaPopUp->SetActive(true);
    if (betaMessage) betaMessage->SetText(Strings::MULTIPLAYER_BETA_MESSAGE.str());
    return;
  }
  if (betaPopUp) Engine::Object::DestroyImmediate(betaPopUp.get());
  if (!oneMatch || !promotionList) {
    Engine::Debug::LogWarning("no single-match card or promotion list: the lobby offers no paid match", kLogContext);
    return;
  }
  // From here on oneMatch means the copy in the list and not the template, so UpdateLobby removes,
  // and UpdateMatchPrice addresses, the card the player sees.
  Engine::GameObject* card = Engine::Object::Instantiate(oneMatch.get());
  card->SetActive(true);
  promotionList->InsertItem(card, 0);
  oneMatch = card;
}

void MultiplayerLobbyState::AddHeroCard(const HeroStatsPtr& heroSats, const HeroStatsPtr& singlePlayer) {
  if (Constants::MULTIPLAYER_BETA) return;
  // The catalogue fills the list while the menu scene starts, before the panel itself may have.
  StartPanel();
  if (!heroCardTemplate || !promotionList) {
    Engine::Debug::LogWarning("no hero card template or promotion list: no card for " + (heroSats ? heroSats->sName : std::string("a hero")), kLogContext);
    return;
  }
  Engine::GameObject* card = Engine::Object::Instantiate(heroCardTemplate.get());
  card->SetActive(true);
  promotionList->AddItem(card);
  // SetHeroStats starts the card itself, so its title and price are written within this call.
  if (MultiplayerPurchaseTemplate* purchase = card->GetComponent<MultiplayerPurchaseTemplate>())
    purchase->SetHeroStats(heroSats, singlePlayer);
}

void MultiplayerLobbyState::UpdateLobby() {
  // A missing controller counts as no free matches.
  const int freeMatches = multiplayerSetupMatch ? multiplayerSetupMatch->matchesAvailable : 0;
  if (freeMatches < 1) {
    matchState = STATE::NO_MATCHES;
    if (informationText) informationText->SetText("");
    OlderDepth::Hide(playNowBtn.get());
    OlderDepth::Hide(inviteBtn.get());
    return;
  }
  matchState = STATE::FREE_MATCHES;
  if (informationText) informationText->SetText(Strings::MULTIPLAYER_FREE_MATCHES_AVAILABLE.str() + std::to_string(freeMatches));
  OlderDepth::At(playNowBtn.get(), 0);
  OlderDepth::At(inviteBtn.get(), 0);
  // With a free match at hand the paid card goes. Once oneMatch is null, later calls stop here and
  // UpdateMatchPrice does nothing.
  if (!oneMatch) return;
  // In the beta the card was never put in the list, so the search gives -1 and the object is
  // destroyed directly.
  const int index = promotionList ? IndexInList(*promotionList, oneMatch.get()) : -1;
  if (index >= 0) promotionList->RemoveItem(index, true);
  else Engine::Object::DestroyImmediate(oneMatch.get());
  oneMatch = nullptr;
}

void MultiplayerLobbyState::BringBackInvite() { OlderDepth::At(inviteBtn.get(), 0); }

// Sent by method name, so the lobby needs no knowledge of the card's component, and a card without
// such a method is no error.
void MultiplayerLobbyState::UpdateMatchPrice() {
  if (oneMatch) oneMatch->SendMessage("UpdateMatchPrice", Engine::SendMessageOptions::DontRequireReceiver);
}
