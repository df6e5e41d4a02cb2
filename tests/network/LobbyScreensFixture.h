/*
 * Builds the networked lobby, team and hero set-up screens from bare objects, so that tests can
 * run them without loading a scene. SetUp opens the preferences and the profile, creates the
 * controller, fills its references through the helper methods and only then runs two frames, in
 * which the components start. References that a component reads at its start must therefore be set
 * before those frames. The tests then work through the fixture's pointers, the purse and hero
 * helpers and the promotion list.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NetFixtures.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/LanguageTables.h"
#include "menus/HeroStatsPopUp.h"
#include "network/LobbyClient.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerLobbyState.h"
#include "network/MultiplayerPurchaseTemplate.h"
#include "network/MultiplayerSelectTeam.h"
#include "network/MultiplayerSetupMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UITexture.h"
#include "support/TempFolder.h"

// The networked set-up screens of the menu scene made in code, for the lobby screens' tests and
// the single-player calls into them.
namespace NetTest {

// The parent must exist, as its transform is used at once. The new object belongs to the engine's
// tree, so callers keep plain pointers.
inline Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
  return Engine::GameObject::Create(name, parent->transform());
}

// The text sits on a child object of its own, so one parent can hold several labels under
// different names.
inline Engine::SpriteText* Label(Engine::GameObject* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<Engine::SpriteText>();
}

// A panel manager with its named child panels.
inline Engine::UIPanelManager* Panels(Engine::GameObject* parent, const std::string& name, std::vector<std::string> panels) {
  // The panels are made before the manager is added, so they are already its children when it
  // starts.
  Engine::GameObject* object = Child(parent, name);
  for (const std::string& panel : panels) Child(object, panel);
  return object->AddComponent<Engine::UIPanelManager>();
}

// The name serves as both the internal and the displayed one, so a test can look for the same
// string in either place.
inline HeroStatsPtr Hero(const std::string& name, int gold, int crystals, bool playable) {
  auto hero = std::make_shared<HeroStats>();
  hero->sName = hero->displayName = name;
  hero->gold = gold;
  hero->crystals = crystals;
  hero->playable = playable;
  return hero;
}

// The menu scene's networked screens as the set-up reads them: the "Menu" panel manager holding
// the set-up controller, its panel managers and labels, a hero row template of four framed icons,
// the lobby panel with its promotion list and card templates, the team panel, the lobby client and
// the hero stats popup; the English texts and a fresh profile under a temporary preference folder.
class LobbyScreensFixture : public NetworkFixture {
 protected:
  // The order matters: the preferences are open in the temporary folder before the profile is
  // created, so a test's saves stay away from the real ones.
  void SetUp() override {
    NetworkFixture::SetUp();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path().string()));
    Profile::Create();
    LanguageTables::English().load();
    // The controller gets an object of its own at the root. The menu's child with the same name,
    // made below, is a bare panel for the panel manager to show.
    Engine::GameObject* object = Engine::GameObject::Create("MultiplayerSetupMatch");
    setup = object->AddComponent<MultiplayerSetupMatch>();
    lobby = Engine::GameObject::Create("Lobby Client")->AddComponent<LobbyClient>();
    Engine::GameObject* menu = Engine::GameObject::Create("Menu");
    Child(menu, "MainMenu");
    Child(menu, "MultiplayerSetupMatch");
    // Added after its two panels, for the same reason as in Panels().
    menu->AddComponent<Engine::UIPanelManager>();
    setup->menuPanelManager = menu->GetComponent<Engine::UIPanelManager>();
    setup->multiplayerPanelManager = Panels(object, "Screens", {"01LobbyScreen", "02SelectScreen"});
    setup->pickUpPanelManager = Panels(object, "PickUp", {"01SelectTeamPanel", "02SetupHeroPanel"});
    setup->setupHeroPanelManager = Panels(object, "SetupHero", {"01SelectHeroPanel", "02SelectSkinPanel"});
    // Each pair holds the address of one of the controller's fields and the name of the label made
    // for it; the loop writes the new label through that address. The first pair, spelled out in
    // full, settles the type for the rest, so the fields in the list must share one type.
    for (auto [label, name] : {std::pair{&setup->searchingMatchText, "Searching"}, {&setup->timeRemaning, "TimeRemaining"},
                               {&setup->listNameText, "ListName"}, {&setup->inviteText, "Invite"},
                               {&setup->gold, "Gold"}, {&setup->lobbyCrystals, "Crystals"}})
      *label = Label(object, name);
    setup->readyButton = Child(object, "Ready");
    setup->heroIconScrollList = Child(object, "HeroList")->AddComponent<Engine::UIScrollList>();
    setup->heroIconTemplate = RowTemplate(object);
    setup->skinScrollList = Child(object, "SkinList")->AddComponent<Engine::UIScrollList>();
    // The same scheme for the faces of the skin button, which are kept as transforms instead of
    // labels.
    for (auto [face, name] : {std::pair{&setup->skinBtnAvailable, "SkinAvailable"}, {&setup->skinBtnBuy, "SkinBuy"},
                              {&setup->skinBtnSelected, "SkinSelected"}, {&setup->skinBtnGold, "SkinGold"},
                              {&setup->skinBtnCrystal, "SkinCrystal"}})
      *face = Child(object, name)->transform();
    setup->skinBtnPrice = Label(object, "SkinPrice");
    // The two limits differ, so a test can tell which of the two timers has run out.
    setup->timeoutTimerLimit = 60;
    setup->timeoutTeamTimerLimit = 10;
    // Both panel makers write into the controller, so they must come after it is created, and
    // before the frames below.
    MakeLobbyPanel(object);
    MakeTeamPanel(object);
    popup = Engine::GameObject::Create("HeroStatsPopUp")->AddComponent<HeroStatsPopUp>();
    // The components start, then the single-match card the lobby panel made.
    Frames(2);
  }
  // Undoes SetUp in reverse: the profile goes while the preferences are still open, and the base
  // fixture comes last. The temporary folder is a member and outlasts all three steps.
  void TearDown() override {
    Profile::Destroy();
    Engine::PlayerPrefs::Close();
    NetworkFixture::TearDown();
  }

  // Builds the pattern for a row of heroes. The four lists grow together, so index i means the
  // same place in each: its icon, lock, taken shade and free mark.
  Engine::GameObject* RowTemplate(Engine::GameObject* parent) {
    Engine::GameObject* row = Child(parent, "RowTemplate");
    auto* icons = row->AddComponent<MultiplayerHeroIconTemplate>();
    for (int i = 0; i < MultiplayerHeroIconTemplate::kPlaces; ++i) {
      Engine::GameObject* frame = Child(row, "Frame" + std::to_string(i));
      icons->icon.emplace_back(Child(frame, "Icon")->AddComponent<Engine::UITexture>());
      icons->locked.emplace_back(Child(frame, "Lock")->transform());
      icons->blackScreen.emplace_back(Child(frame, "Taken")->transform());
      icons->explanationMark.emplace_back(Child(frame, "Free")->transform());
    }
    // Switched off once it is built, as it is a pattern to copy and not a row of the list.
    row->SetActive(false);
    return row;
  }
  // The kind tells the single-match card from a hero card; the title and price labels are made the
  // same way for both. Like the row, the card is left switched off.
  Engine::GameObject* CardTemplate(Engine::GameObject* parent, const std::string& name, MultiplayerPurchaseTemplate::KIND kind) {
    Engine::GameObject* card = Child(parent, name);
    auto* purchase = card->AddComponent<MultiplayerPurchaseTemplate>();
    purchase->kind = kind;
    purchase->titleText = Label(card, "Title");
    purchase->price = Label(card, "Price");
    card->SetActive(false);
    return card;
  }
  // Keeps the panel's state both in the fixture and in the controller, so the tests and the
  // screens work on the same object.
  void MakeLobbyPanel(Engine::GameObject* parent) {
    Engine::GameObject* panel = Child(parent, "Lobby");
    lobbyState = panel->AddComponent<MultiplayerLobbyState>();
    lobbyState->promotionList = Child(panel, "PromotionList")->AddComponent<Engine::UIScrollList>();
    lobbyState->oneMatch = CardTemplate(panel, "OneMatch", MultiplayerPurchaseTemplate::KIND::SINGLE_MATCH);
    lobbyState->heroCardTemplate = CardTemplate(panel, "HeroCard", MultiplayerPurchaseTemplate::KIND::HERO_CARD);
    lobbyState->informationText = Label(panel, "Information");
    lobbyState->playNowBtn = Child(panel, "PlayNow")->transform();
    lobbyState->inviteBtn = Child(panel, "Invite")->transform();
    setup->lobbyState = lobbyState;
  }
  // Makes six waiting places and three for each team. Every place is an object of its own with a
  // label called Name beneath it, and its number matches its index in the list.
  void MakeTeamPanel(Engine::GameObject* parent) {
    Engine::GameObject* panel = Child(parent, "Teams");
    team = panel->AddComponent<MultiplayerSelectTeam>();
    for (int i = 0; i < 6; ++i) team->waitingPlayers.emplace_back(Label(Child(panel, "Waiting" + std::to_string(i)), "Name"));
    for (int i = 0; i < 3; ++i) {
      team->bluePlayers.emplace_back(Label(Child(panel, "Blue" + std::to_string(i)), "Name"));
      team->redPlayers.emplace_back(Label(Child(panel, "Red" + std::to_string(i)), "Name"));
    }
    setup->multiplayerSelectTeam = team;
  }

  Profile& store() const { return *Profile::instance(); }
  // Sets both amounts outright instead of adding to them, so a test can call it again to start
  // from a known purse.
  void Purse(int gold, int crystals) const {
    store().Save(SaveKey::GOLD, gold, true);
    store().Save(SaveKey::CRYSTALS, crystals, true);
  }
  // The hero list as the catalogue hands it over, one card record per hero.
  std::vector<HeroStatsPtr> ListHeroes(const std::vector<HeroStatsPtr>& heroes) {
    // The same record is passed as both the stats and the card. The list is created once, after
    // all heroes are added; the heroes are returned so that a test can build and keep them in one
    // statement.
    for (const HeroStatsPtr& hero : heroes) setup->AddHeroStatsToList(hero, hero);
    setup->CreateList();
    return heroes;
  }
  // Gives null when the list has no item at the index or the item is not a purchase card, so a
  // test can also check that a card is absent.
  MultiplayerPurchaseTemplate* PromotionCard(int index) const {
    Engine::GameObject* item = lobbyState->promotionList->GetItem(index);
    return item ? item->GetComponent<MultiplayerPurchaseTemplate>() : nullptr;
  }
  float Now() const { return Engine::Time::time(); }

  // Declared first among these members, so it is destroyed last.
  const TestSupport::TempFolder folder{"brightmarch-net-lobby"};
  // These point at components owned by the engine's objects and are null until SetUp fills them.
  // Each test gets a new fixture, so nothing carries over from the test before.
  LobbyClient* lobby = nullptr;
  MultiplayerSetupMatch* setup = nullptr;
  MultiplayerLobbyState* lobbyState = nullptr;
  MultiplayerSelectTeam* team = nullptr;
  HeroStatsPopUp* popup = nullptr;
};

}  // namespace NetTest
