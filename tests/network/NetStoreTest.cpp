// The networked item store: the altar rule, the kept items and their counts by store index, the
// row's button faces and the hand-over of a bought or kept item into the hero's slots.
#include <gtest/gtest.h>

#include "NetFixtures.h"
#include "localization/LanguageLoader.h"
#include "network/ItemTemplateInGame_MP.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/MultiplayerItemStoreButton.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "network/OlderDepth.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

namespace NetTest {
namespace {

// Runs the item store against one player hero: when it serves, how counts are kept, what a button
// shows and how a request is answered. The fixture sells Boots, Potion and Ring at store indexes
// 0, 1 and 2, and the tests read results back from the hero's slots, the kept counts and the
// labels. Slot buttons count from 1 while the hero's slots count from 0. A purchase request sets
// waitForShopResponse, and a refusal or a grant clears it.
std::string NetSceneInitializerLabel() { return NetSceneInitializer::instance->feedbackMessagesLabel->text(); }

class NetStoreTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    // Fixes the language, since tests compare captions and tips with their English text.
    LanguageLoader::RunTable(Language::ENGLISH, false);
    hero = MakeUnit({.name = "Player", .isPlayer = true});
    input()->heroInfo = hero;
    auto* spawn = Engine::GameObject::Create("BlueSpawn1");
    hero->spawnPoint = spawn->transform();
    auto* storeObject = Engine::GameObject::Create("Store");
    // Kept inactive until the hero, its spawn point and the three items are in place, so the store
    // wakes up with its full stock. The frame after activation lets it start.
    storeObject->SetActive(false);
    store = storeObject->AddComponent<MultiPlayerStoreManager>();
    for (const char* name : {"Boots", "Potion", "Ring"}) {
      NetSkill* item = MakeSkill({.name = name, .isItem = true});
      item->sName = name;
      // One price for each level; the last-level test relies on there being three.
      item->itemOrbs = {100, 200, 300};
      store->inGameStoreItems.emplace_back(item->gameObject());
    }
    storeObject->SetActive(true);
    Frames(1);
  }

  // A hero's own copy of store item `index`, put into slot `slot`.
  NetSkill* Give(int index, int slot, int maxLevel = 1) {
    const NetSkill* sold = store->inGameStoreItems[index]->GetComponentInChildren<NetSkill>(true);
    // The object gets a name of its own, but sName stays that of the sold item. The swap test
    // depends on this: the store has to file the held potion's count under Potion's index.
    NetSkill* copy = MakeSkill({.name = sold->sName + "Held", .isItem = true});
    copy->sName = sold->sName;
    copy->itemMaxLevel = maxLevel;
    hero->skillController->SetItemSlot(slot, copy->gameObject());
    return copy;
  }

  // The fillers have names the store doesn't sell, so they take up each slot without counting as a
  // copy of any store item.
  void FillAllSlots() {
    for (int slot = 0; slot < NetSkillController::kItems; ++slot) {
      NetSkill* filler = MakeSkill({.name = "Filler" + std::to_string(slot), .isItem = true});
      filler->sName = "Filler" + std::to_string(slot);
      hero->skillController->SetItemSlot(slot, filler->gameObject());
    }
  }

  NetAttributesController* hero = nullptr;
  MultiPlayerStoreManager* store = nullptr;
};

TEST_F(NetStoreTest, TheStoreServesAtTheAltarBelowThreeUnitsOrADeadHeroAnywhere) {
  // The limit itself is outside: 2.9 is served and 3.0 is not.
  const std::pair<float, bool> cases[] = {{0, true}, {2.9f, true}, {3.0f, false}, {40, false}};
  for (const auto& [distance, open] : cases) {
    hero->transform()->SetPosition(hero->spawnPoint->position() + Engine::Vector3{distance, 0, 0});
    EXPECT_EQ(store->StoreButtonEnabled(), open) << distance;
  }
  // The loop left the hero 40 away, so being dead is the one reason the store opens here. A
  // missing spawn point still closes it, even for a dead hero.
  hero->isDead = true;
  EXPECT_TRUE(store->StoreButtonEnabled()) << "dead, 40 units away";
  hero->spawnPoint = nullptr;
  EXPECT_FALSE(store->StoreButtonEnabled()) << "no spawn point";
}

TEST_F(NetStoreTest, TheFirstSlotButtonSelectsSlotZeroAndANeverSavedIndexKeepsNothing) {
  store->OnSelectItemSlot(1);
  EXPECT_EQ(store->iSelectedSlot, 0);
  EXPECT_EQ(store->GetQuantity(2), 0);
}

// The item leaving the selected slot keeps its count under its own index; the incoming item's
// kept count is what it brings back.
TEST_F(NetStoreTest, SelectingAKeptItemKeepsTheOutgoingCountUnderTheOutgoingItemsIndex) {
  Give(1, 0);  // Potion held once...
  // Written directly to differ from the 2 kept for the boots. If the swap filed the outgoing count
  // under the incoming item, index 0 would read 3.
  hero->skillController->itemQuantity[0] = 3;
  store->SaveItemQuantity(0, 2);  // ...and Boots kept with 2
  store->usedItems.emplace_back(0, store->inGameStoreItems[0]);
  store->OnSelectItemSlot(1);
  store->SelectStoredItem(0);
  EXPECT_EQ(store->GetQuantity(1), 3) << "the potion's count is kept under the potion";
  EXPECT_EQ(store->GetQuantity(0), 2) << "the incoming boots' kept count is untouched";
  ASSERT_NE(hero->skillController->itemOf(0), nullptr);
  EXPECT_EQ(hero->skillController->itemOf(0)->sName, "Boots");
}

TEST_F(NetStoreTest, AKeptItemWithNoFreeSlotShowsSelectAndSwapsInWithoutARequest) {
  FillAllSlots();
  store->SaveItemQuantity(2, 2);
  store->usedItems.emplace_back(2, store->inGameStoreItems[2]);
  auto* rowObject = Engine::GameObject::Create("Row");
  auto* row = rowObject->AddComponent<ItemTemplateInGame_MP>();
  row->indexStoreItem = 2;
  row->attributes = store->inGameStoreItems[2]->GetComponentInChildren<NetSkill>(true);
  auto* button = Engine::GameObject::Create("Button", rowObject->transform())->AddComponent<MultiplayerItemStoreButton>();
  button->templateRow = row;
  for (const char* face : {"Blue", "Orange", "Green"}) Engine::GameObject::Create(face, button->transform());
  button->buttonBlue = button->transform()->Find("Blue");
  button->buttonOrange = button->transform()->Find("Orange");
  button->buttonGreen = button->transform()->Find("Green");
  button->buttonText = Engine::GameObject::Create("Caption", button->transform())->AddComponent<Engine::SpriteText>();
  button->UpdateButton();
  EXPECT_EQ(button->buttonText->text(), "select");
  // Faces are shown and hidden by depth, not by switching objects off: 0 is in view and kAwayDepth
  // is out of it.
  EXPECT_EQ(button->buttonBlue->position().z, 0);
  EXPECT_EQ(button->buttonGreen->position().z, MultiplayerItemStoreButton::kAwayDepth);

  // Button 3 stands for slot 2, which is where the ring has to land. The filler there makes way,
  // and no request is sent because the item is already kept.
  store->OnSelectItemSlot(3);
  button->ButtonPress();
  EXPECT_FALSE(hero->waitForShopResponse) << "no purchase request";
  ASSERT_NE(hero->skillController->itemOf(2), nullptr);
  EXPECT_EQ(hero->skillController->itemOf(2)->sName, "Ring");
}

TEST_F(NetStoreTest, AwayFromTheAltarOnlyTheTipShowsAndAnAnswerLetsTheNextRequestGo) {
  auto* row = Engine::GameObject::Create("Row")->AddComponent<ItemTemplateInGame_MP>();
  row->indexStoreItem = 0;
  // The spawn point was never moved from where it was made, so 10 is beyond the limit of 3 and the
  // row shows the tip without sending anything.
  hero->transform()->SetPosition({10, 0, 0});
  row->BuyProduct();
  EXPECT_FALSE(hero->waitForShopResponse);
  EXPECT_EQ(NetSceneInitializerLabel(), "RETURN TO YOUR ALTAR TO BUY ITEMS");

  hero->transform()->SetPosition(hero->spawnPoint->position());
  row->BuyProduct();
  EXPECT_TRUE(hero->waitForShopResponse) << "a free slot: a request";
  store->NotEnoughOrbsPopUp();
  EXPECT_FALSE(hero->waitForShopResponse) << "the refusal answers the request";
  // A new request after the refusal, so that the grant is seen to clear the flag by itself.
  row->BuyProduct();
  EXPECT_TRUE(hero->waitForShopResponse);
  EXPECT_TRUE(store->ConfirmPurchase(0, 100));
  EXPECT_FALSE(hero->waitForShopResponse) << "the grant answers the request";
}

TEST_F(NetStoreTest, AnItemAtItsLastLevelShowsMaxAndHidesItsPriceParts) {
  auto* row = Engine::GameObject::Create("Row")->AddComponent<ItemTemplateInGame_MP>();
  NetSkill* item = store->inGameStoreItems[0]->GetComponentInChildren<NetSkill>(true);
  item->itemMaxLevel = 3;
  // Levels count from zero, so 2 is the last of 3. A price for the next level would be entry 3 of
  // a list that ends at 2; the row stays on entry 2, which is 300.
  item->indexLevel = 2;
  row->attributes = item;
  // Set by hand because the price, icon and button parts are filled in by the test.
  row->instanceCreated = true;
  row->price = Engine::GameObject::Create("Price")->AddComponent<Engine::SpriteText>();
  row->orbIcon = Engine::GameObject::Create("Orb")->transform();
  row->buttonParent = Engine::GameObject::Create("Buttons")->transform();
  row->UpdateButton();
  EXPECT_EQ(row->price->text(), "MAX");
  EXPECT_EQ(row->iPrice, 300) << "the last entry, not past the prices";
  EXPECT_TRUE(OlderDepth::Hidden(row->orbIcon.get()));
  EXPECT_TRUE(OlderDepth::Hidden(row->buttonParent.get()));
}

}  // namespace
}  // namespace NetTest
