// The selection screen of the networked set-up: team, hero, skin and ready, the countdown to the
// match and the lobby's players.
#include <cmath>
#include <limits>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/LoadingManager.h"
#include "localization/Strings.h"
#include "menus/ConfirmationAction.h"
#include "menus/PopUpFrame.h"
#include "menus/PopUpManager.h"
#include "network/LobbyClient.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerLobbyState.h"
#include "network/MultiplayerSelectHero.h"
#include "network/MultiplayerSelectTeam.h"
#include "network/MultiplayerSetupMatch.h"
#include "network/NetworkedPurchases.h"
#include "network/OlderDepth.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UIScrollView.h"

namespace {

constexpr const char* kLogContext = "MultiplayerSetupMatch";

void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowAt(const Engine::Ref<Engine::Transform>& element, bool shown, float depth) {
  if (shown) OlderDepth::At(element.get(), depth);
  else OlderDepth::Hide(element.get());
}

bool HeroOwned(const HeroStats& hero) {
  const Profile* profile = Profile::instance();
  return hero.playable || (profile && profile->RestoreInt(hero.sName + SaveKey::HERO_UNLOCKED) == 1);
}

// A whole number of seconds, as the lobby's countdown counts them.
float Whole(float seconds) { return std::trunc(seconds + 0.5f); }

}  // namespace

// The selection screen

void MultiplayerSetupMatch::BringSelectScreen() {
  if (PopUpManager::hasInstance()) PopUpManager::instance()->DismissWaiting();
  if (readyButton) OlderDepth::At(readyButton->transform(), 0);
  searchingTime = 0;
  searchingMatch = false;
  DismissSearchPopUp(false);
  BringInAtOnce(multiplayerPanelManager.get(), SELECT_PANEL);
  BringInAtOnce(pickUpPanelManager.get(), SELECT_TEAM_PANEL);
  multiplayerStep = MULTIPLAYER_STEPS::PICKUP_TEAM;
  Write(listNameText, Strings::MULTIPLAYER_PLAYER_LIST.str());
  Write(backText, Strings::MENU_QUIT.str());
  Write(inviteText, Strings::MENU_NEXT_AUTO.str());
  SetBackground(true);
  if (lobbyState) lobbyState->BringBackInvite();
  // UpdateMatchMakingTime sets this flag when team picking is over. The press comes last because
  // ReadyButton goes by multiplayerStep: with PICKUP_TEAM set above, it leads straight on to the
  // hero panel.
  if (autoSelectTeam) {
    autoSelectTeam = false;
    ReadyButton();
  }
}

// Moves the set-up on by at most one step a press: PICKUP_TEAM, SELECT_HERO, SELECT_SKIN, READY.
// The countdown and SkinBtnSelect call it too, not just the player's button.
void MultiplayerSetupMatch::ReadyButton() {
  switch (multiplayerStep) {
    case MULTIPLAYER_STEPS::PICKUP_TEAM:
      if (multiplayerSelectTeam) multiplayerSelectTeam->CheckRandomTeam();
      CheckHerosAvailable();
      if (lobbyClient) lobbyClient->SetCharacterSelection();
      SetBackground(false);
      BringInAtOnce(pickUpPanelManager.get(), SETUP_HERO_PANEL);
      BringInAtOnce(setupHeroPanelManager.get(), SELECT_HERO_PANEL);
      multiplayerStep = MULTIPLAYER_STEPS::SELECT_HERO;
      Write(listNameText, Strings::MULTIPLAYER_HEROES_LIST.str());
      Write(inviteText, Strings::MENU_NEXT_AUTO.str());
      return;
    case MULTIPLAYER_STEPS::SELECT_HERO:
      if (heroSelected) {
        BringSkinScreen();
      } else if (!heroRandom) {
        heroRandom = true;
        selectedHero = nullptr;
        DrawRandomHero();
        if (selectedHero) BringSkinScreen();
      }
      Write(inviteText, Strings::MULTIPLAYER_READY.str());
      return;
    case MULTIPLAYER_STEPS::SELECT_SKIN:
      if (readyButton) OlderDepth::Hide(readyButton->transform());
      Write(inviteText, Strings::MULTIPLAYER_PLAYERNAME_WAITING.str());
      if (lobbyClient) lobbyClient->SetReady();
      multiplayerStep = MULTIPLAYER_STEPS::READY;
      return;
    case MULTIPLAYER_STEPS::LOBBY:
    case MULTIPLAYER_STEPS::READY:
      return;
  }
}

// The caller must have checked that the entry is not null, as DrawRandomHero does. A hero without
// an icon template counts as free.
bool MultiplayerSetupMatch::HeroTaken(size_t index) const {
  const HeroStats& hero = *heroStatList[index];
  return hero.myIconTemplate && hero.myIconTemplate->CheckHeroPickup(hero.myIconTemplateIndex);
}

// A uniform draw among the heroes not taken by a teammate. With none left (or none listed) no
// hero is selected and the player picks one, rather than the draw going on for ever.
void MultiplayerSetupMatch::DrawRandomHero() {
  // Gathering the free indices first makes a single draw enough. With five heroes and 1 and 3
  // taken, open holds 0, 2 and 4, and a draw of 1 selects hero 2.
  std::vector<size_t> open;
  for (size_t i = 0; i < heroStatList.size(); ++i) {
    if (heroStatList[i] && !HeroTaken(i)) open.push_back(i);
  }
  if (open.empty()) {
    Engine::Debug::Log("no hero left to draw: none selected", kLogContext);
    return;
  }
  SelectHero(heroStatList[open[Engine::Random::Range(0, static_cast<int>(open.size()))]]);
}

// Drops the current hero and draws another if the choice had been left to chance; otherwise the
// player has to pick again.
void MultiplayerSetupMatch::HeroNotAvailable() {
  selectedHero = nullptr;
  heroSelected = false;
  if (heroRandom) DrawRandomHero();
}

// Marks the heroes held by records of the player's own team; those of the other team stay open. It
// adds marks and takes none away.
void MultiplayerSetupMatch::CheckHerosAvailable() {
  for (const auto& [key, record] : playersDataDict) {
    if (!record || record->TeamColor != myTeamColor || !record->MyHeroStats) continue;
    const HeroStats& hero = *record->MyHeroStats;
    if (hero.myIconTemplate) hero.myIconTemplate->SetHeroUnavailable(hero.myIconTemplateIndex);
  }
}

// An index past the list is ignored. The record has to be updated before the calls at the end,
// because CheckHerosAvailable reads MyHeroStats to find what to mark.
void MultiplayerSetupMatch::HeroSelected(uint8_t lobbyId, uint8_t heroIndex) {
  if (heroIndex >= heroStatList.size()) return;
  for (auto& [key, record] : playersDataDict) {
    if (record && record->lobbyId == lobbyId) record->MyHeroStats = heroStatList[heroIndex];
  }
  UpdateSelectedHero();
  CheckHerosAvailable();
}

// The skin step

SkinTemplate* MultiplayerSetupMatch::SkinAt(int item) {
  // The pointer leads into the skinCards vector, so it must not be kept across a push_back. An
  // index without a card gives null.
  return item >= 0 && item < static_cast<int>(skinCards.size()) ? &skinCards[item] : nullptr;
}

void MultiplayerSetupMatch::BringSkinScreen() {
  BringInAtOnce(setupHeroPanelManager.get(), SELECT_SKIN_PANEL);
  multiplayerStep = MULTIPLAYER_STEPS::SELECT_SKIN;
  Write(listNameText, Strings::MULTIPLAYER_SKIN_LIST.str());
  // Cards are built once. If the list or skinCards already holds some, the method ends here with
  // the panel shown and the earlier focus and selection untouched.
  if ((skinScrollList && skinScrollList->Count() > 0) || !skinCards.empty() || !selectedHero || !selectedHero->skinList) return;
  Engine::Transform* skinObjects = selectedHero->skinList->transform();
  for (const HeroStats::SkinEntry& entry : selectedHero->skins) {
    skinCards.push_back(SkinTemplate::FromRecord(entry));
    if (!skinScrollList) continue;
    // skinCards was empty at the start, so its last index is also the skin's place among the
    // children. With three skins and two children, the third gets a new object named by its
    // skinID.
    const int child = static_cast<int>(skinCards.size()) - 1;
    Engine::GameObject* card = child < skinObjects->childCount()
                                   ? Engine::Object::Instantiate(skinObjects->GetChild(child)->gameObject())
                                   : Engine::GameObject::Create(entry.skinID);
    card->SetActive(true);
    skinScrollList->AddItem(card);
  }
  if (skinScrollList) skinScrollList->ScrollToItem(0);
  // Puts card 0 in focus, which SkinBtnSelect below needs: it selects whatever skinInFocus names.
  UpdateSnappedSkinCard(0);
  Engine::UIScrollView* view = skinScrollList ? skinScrollList->scrollView() : nullptr;
  if (view && skinSnapListener_ < 0) {
    const Engine::Ref<MultiplayerSetupMatch> self = this;
    skinSnapListener_ = view->onStoppedMoving.Add([self] {
      if (self) self->UpdateSnappedSkinCard(self->SnappedSkinItem());
    });
  }
  // With autoReady still true, SkinBtnSelect would press ReadyButton, and as the step is already
  // SELECT_SKIN the player would be ready before choosing a skin. Clearing it makes this a plain
  // default selection.
  autoReady = false;
  SkinBtnSelect();
}

int MultiplayerSetupMatch::SnappedSkinItem() const {
  const Engine::UIScrollList* list = skinScrollList.get();
  const Engine::UIPanel* panel = list && list->scrollView() ? list->scrollView()->panel() : nullptr;
  if (!panel) return 0;
  const Engine::Vector4 clip = panel->finalClipRegion();
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < list->Count(); ++i) {
    const Engine::Transform* item = list->GetItem(i)->transform();
    // The parent's own offset is added so that both positions can be compared with the clip. With
    // clip.x 200 and cards at 0, 180 and 360 the distances are 200, 20 and 160, giving card 1; on
    // a tie the lower index stays.
    const Engine::Vector3 at = item->parent()->localPosition() + item->localPosition();
    const float distance = list->horizontal ? std::abs(at.x - clip.x) : std::abs(at.y - clip.y);
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

// Moves the focus and picks one of three button states. The selected test comes first, since a
// selected skin may also be free or unlocked and would otherwise be offered for selection again.
void MultiplayerSetupMatch::UpdateSnappedSkinCard(int snappedItem) {
  SkinTemplate* skin = SkinAt(snappedItem);
  if (!skin) return;
  skinInFocus = snappedItem;
  if (skin->isSelected) SetSkinBtnSelected();
  else if (skin->isFree || skin->unlocked() || Constants::MULTIPLAYER_BETA) SetSkinBtnAvailable();
  else SetSkinBtnBuyable(*skin);
}

// The three button states set the same elements, the empty ones too, so nothing from the state
// before is left showing. An element added to one has to be set in the others.
void MultiplayerSetupMatch::SetSkinBtnSelected() {
  ShowAt(skinBtnBuy, false, 0);
  ShowAt(skinBtnSelected, true, 0);
  ShowAt(skinBtnAvailable, false, 0);
  Write(skinBtnPrice, "");
  Write(skinBtnCenterText, Strings::MENU_SELECTED.str());
  Write(skinBtnText, "");
  ShowAt(skinBtnGold, false, -1);
  ShowAt(skinBtnCrystal, false, -1);
}

void MultiplayerSetupMatch::SetSkinBtnAvailable() {
  ShowAt(skinBtnBuy, false, 0);
  ShowAt(skinBtnSelected, false, 0);
  ShowAt(skinBtnAvailable, true, 0);
  Write(skinBtnPrice, "");
  Write(skinBtnCenterText, Strings::MULTIPLAYER_SELECT_SKIN.str());
  Write(skinBtnText, "");
  ShowAt(skinBtnGold, false, -1);
  ShowAt(skinBtnCrystal, false, -1);
}

void MultiplayerSetupMatch::SetSkinBtnBuyable(const SkinTemplate& skin) {
  ShowAt(skinBtnBuy, true, 0);
  ShowAt(skinBtnSelected, false, 0);
  ShowAt(skinBtnAvailable, false, 0);
  Write(skinBtnPrice, std::to_string(skin.price));
  Write(skinBtnCenterText, "");
  Write(skinBtnText, Strings::MENU_BUY.str());
  ShowAt(skinBtnGold, skin.isGold, -1);
  ShowAt(skinBtnCrystal, !skin.isGold, -1);
}

// A completed selection leaves autoReady true, so the next press, or a purchase, also presses
// ready before it selects.
void MultiplayerSetupMatch::SkinBtnSelect() {
  if (autoReady) ReadyButton();
  // The old card is cleared before the new one is marked; the other way round, choosing the same
  // card twice would leave it unselected.
  if (SkinTemplate* previous = selectedSkin ? SkinAt(*selectedSkin) : nullptr) previous->isSelected = false;
  SkinTemplate* focused = skinInFocus ? SkinAt(*skinInFocus) : nullptr;
  if (!focused || !selectedHero) return;
  focused->isSelected = true;
  selectedSkin = skinInFocus;
  if (LoadingManager* loading = LoadingManager::instance()) {
    loading->multiplayerCharacterChosen = selectedHero->sName;
    const HeroStats::SkinEntry* entry = selectedHero->GetSkin(focused->intIndex);
    loading->multiplayerSkinChosen = entry ? entry->skinID : std::string();
  }
  if (lobbyClient) lobbyClient->SelectSkin(focused->intIndex);
  SetSkinBtnSelected();
  autoReady = true;
}

void MultiplayerSetupMatch::SkinBtnBuy() {
  SkinTemplate* skin = skinInFocus ? SkinAt(*skinInFocus) : nullptr;
  if (!skin || !selectedHero) return;
  if (!HeroOwned(*selectedHero)) {
    // A hero priced below 1 crystal sells for gold: crystals 0 and gold 500 ask for 500 gold,
    // while crystals 30 asks for 30 crystals. The confirmation gets "BuyHero" by name, so the
    // string must follow a renaming of the method.
    const bool inGold = selectedHero->crystals < 1;
    if (PopUpManager::hasInstance())
      PopUpManager::instance()->ShowConfirmationPurchasePopUp(
          inGold ? selectedHero->gold : selectedHero->crystals, inGold,
          ConfirmationAction(gameObject(), "BuyHero", "", Strings::MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE.str()));
    return;
  }
  Profile* profile = Profile::instance();
  if (!profile) return;
  // Unlocking waits for a successful charge; on failure the skin stays locked and the message
  // names the currency that fell short.
  if (!profile->ChargeCurrency(skin->isGold, skin->price, true, "")) {
    ShowMessage(skin->isGold ? Strings::GOLD_NOTENOUGH.str() : Strings::CRYSTALS_NOTENOUGH.str());
    return;
  }
  skin->SetUnlocked(true);
  SkinBtnSelect();
  UpdateGold();
}

void MultiplayerSetupMatch::BuyHero() {
  const HeroStatsPtr hero = selectedHero;
  if (!hero || !NetworkedPurchases::BuyHero(hero)) return;
  // The two lists are paired by position, so they must keep the same order; the length test covers
  // a shorter single-player list.
  for (size_t i = 0; i < heroStatList.size(); ++i) {
    if (heroStatList[i] == hero && i < singlePlayerheroStatList.size())
      NetworkedPurchases::MarkBoughtOnOlderCard(singlePlayerheroStatList[i]);
  }
  UpdateGold();
}

// The countdown and the lobby's players

int MultiplayerSetupMatch::BlueCount() const { return multiplayerSelectTeam ? multiplayerSelectTeam->GetBluePlayersCount() : 0; }
int MultiplayerSetupMatch::RedCount() const { return multiplayerSelectTeam ? multiplayerSelectTeam->GetRedPlayersCount() : 0; }

void MultiplayerSetupMatch::AddToTeam(uint8_t lobbyId, PlayerData::TEAM_COLOR teamColor, float currentTimeout, float finalTimeout,
                                      float teamTimeout) {
  if (multiplayerSelectHero) multiplayerSelectHero->RemoveFromHeroSelection(lobbyId);
  // A negative current or final time leaves the countdown as it is. Otherwise the times are
  // rounded to the nearest second: 12.4 becomes 12 and 12.5 becomes 13.
  if (currentTimeout >= 0 && finalTimeout >= 0) {
    timeoutTimer = Whole(currentTimeout);
    timeoutTimerLimit = Whole(finalTimeout);
    timeoutTeamTimerLimit = Whole(teamTimeout);
    // Later joins adjust the clock but do not start it: another start would add a second chain of
    // one-second calls and the time would run down faster.
    if (!timeoutCounterStarted) {
      timeoutCounterStarted = true;
      UpdateMatchMakingTime();
    }
  }
  if (multiplayerSelectTeam) multiplayerSelectTeam->AddToTeam(lobbyId, teamColor);
  if (multiplayerSelectHero) multiplayerSelectHero->AddToHeroSelection(lobbyId);
  CheckToPauseTimeout();
}

void MultiplayerSetupMatch::UpdateMatchMakingTime() {
  if (!timeoutCounterStarted) return;
  // Queued before the pause test, so a paused clock keeps calling itself and can go on once the
  // pause is lifted.
  Invoke("UpdateMatchMakingTime", 1);
  if (timeoutPaused) return;
  timeoutTimer -= 1;
  CheckToPauseTimeout();
  // The press is made for the player here, and the flag stays set for BringSelectScreen to act on
  // if that screen is brought in afterwards.
  if (multiplayerStep == MULTIPLAYER_STEPS::PICKUP_TEAM && TeamPickingOver() && !autoSelectTeam) {
    autoSelectTeam = true;
    ReadyButton();
  }
  if (timeoutTimer <= 0) {
    timeoutCounterStarted = false;
    timeoutTimer = 0;
    CancelInvoke("UpdateMatchMakingTime");
    Write(timeRemaning, Strings::MULTIPLAYER_GAME_STARTING.str());
    // One press may not be enough. From the hero step, with a hero to take, the first leads to the
    // skin panel and the second, a second later, to READY. From the skin step the first gets
    // there, and READY ignores the other.
    ReadyButton();
    Invoke("ReadyButton", 1);
    return;
  }
  Write(timeRemaning, Strings::MULTIPLAYER_TIME_REMAINING.str() + "\n" + std::to_string(static_cast<int>(timeoutTimer)));
}

void MultiplayerSetupMatch::CheckToPauseTimeout() {
  if (!TeamPickingOver()) return;
  // Both sides need the same number and at least one player: 2 against 2 runs, 2 against 1 and 0
  // against 0 pause.
  if (BlueCount() < 1 || BlueCount() != RedCount()) {
    timeoutPaused = true;
    Write(timeRemaning, Strings::MULTIPLAYER_PAUSED.str());
  } else {
    timeoutPaused = false;
  }
}

void MultiplayerSetupMatch::Update() {
  // Even sides lift the pause within a frame, without waiting for the next one-second tick.
  if (BlueCount() == RedCount()) timeoutPaused = false;
  else if (timeoutPaused) Write(timeRemaning, Strings::MULTIPLAYER_PAUSED.str());
}

void MultiplayerSetupMatch::UpdatePlayerData(uint8_t lobbyId) {
  for (uint8_t slot = 0; slot < kSlots; ++slot) {
    PlayerDataPtr& record = playersDataDict[slot];
    // A slot is free when it has no record or a lobbyId of 0. The reference leads into the
    // dictionary, so assigning to it fills the slot; with every slot in use nothing is recorded.
    if (record && record->lobbyId != 0) continue;
    record = std::make_shared<PlayerData>(LobbyClient::kTestAccount, lobbyId, PlayerData::TEAM_COLOR::NONE, -1);
    return;
  }
}
