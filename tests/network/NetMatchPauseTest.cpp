// The networked pause screen's hero panel and the networked store's list.
#include <gtest/gtest.h>

#include "NetFixtures.h"
#include "network/ItemTemplateInGame_MP.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetItemInformationInGame.h"
#include "network/NetPauseCharacterStats.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "platform/engine/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIScrollList.h"

namespace NetTest {
namespace {

// The fixture's hero is also the input controller's heroInfo, so values a test writes to hero
// before it calls the panel are the ones the labels are checked against.
class NetMatchPauseTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    hero = MakeUnit({.name = "Player", .isPlayer = true});
    input()->heroInfo = hero;
    panel = Engine::GameObject::Create("CharacterStats")->AddComponent<NetPauseCharacterStats>();
    for (auto* label : {&panel->heroLevelNextRange, &panel->heroLevelNextArmor, &panel->heroLevelCurrentRange}) {
      *label = Engine::GameObject::Create("Label", panel->transform())->AddComponent<Engine::SpriteText>();
    }
    // The test reads this arrow back as heroNextLevelArrows[0], so it has to be the first entry in
    // the list.
    panel->heroNextLevelArrows.emplace_back(Engine::GameObject::Create("Arrow", panel->transform())->AddComponent<Engine::MeshRenderer>());
    panel->skillLevelUp = Engine::GameObject::Create("LevelUp", panel->transform());
    // The frame runs after the labels, the arrow and the level-up object are assigned, so the
    // panel's first update finds them in place.
    Frames(1);
  }

  NetAttributesController* hero = nullptr;
  NetPauseCharacterStats* panel = nullptr;
};

TEST_F(NetMatchPauseTest, NextValuesShowBelowTheLevelCapAndTheNextRangeIsOneLevelsIncreaseMore) {
  hero->attackRange = 3;
  hero->attackIncreasePerLevel = 0.5f;
  hero->armor = 4;
  hero->armorIncreasePerLevel = 1;
  // Level 39 is the last one below the cap, so next values still show: the range is 3 + 0.5 = 3.5
  // and the armor 4 + 1 = 5. At level 40 the same labels must go blank and the arrow must switch
  // off.
  hero->levelCurrent = 39;
  panel->ShowCharacterStats();
  EXPECT_EQ(panel->heroLevelNextRange->text(), "3.5") << "not twice the range";
  EXPECT_EQ(panel->heroLevelNextArmor->text(), "5");
  EXPECT_TRUE(panel->heroNextLevelArrows[0]->enabled());
  hero->levelCurrent = 40;
  // The panel stays open here: a refresh alone has to clear what the earlier show wrote.
  panel->RefreshCharacterStatus();
  EXPECT_EQ(panel->heroLevelNextRange->text(), "");
  EXPECT_EQ(panel->heroLevelNextArmor->text(), "");
  EXPECT_FALSE(panel->heroNextLevelArrows[0]->enabled());
  // Shown and hidden are told apart by the panel's height, 0 while it is open and -2000 once it is
  // put away.
  EXPECT_EQ(panel->transform()->position().y, 0);
  panel->HideCharacterStats();
  EXPECT_EQ(panel->transform()->position().y, -2000);
}

TEST_F(NetMatchPauseTest, APointCanGoToASecondSkillAtLevelOneButNotTheFourthAtZeroOnLevelFour) {
  hero->levelCurrent = 4;
  hero->skillPoints = 1;
  NetSkillController& slots = *hero->skillController;
  // SelectSkill counts slots from 1 while these lists count from 0, so SelectSkill(2) meets the
  // level 1 stored at index 1. Each level lies below its maximum, so the maximum decides none of
  // the three answers.
  slots.skillLevels = {0, 1, 0, 0};
  slots.maxSkillLevels = {4, 4, 4, 3};
  panel->ShowCharacterStats();
  panel->SelectSkill(2);
  EXPECT_TRUE(panel->skillLevelUp->activeSelf()) << "4 >= 2 x 1 + 1";
  panel->SelectSkill(4);
  EXPECT_FALSE(panel->skillLevelUp->activeSelf()) << "4 < 5 x 0 + 5";
  hero->skillPoints = 0;
  // The first skill at level 0 would pass the level rule, as 4 is at least 2 x 0 + 1. The missing
  // skill point is therefore what keeps the level-up object hidden.
  panel->SelectSkill(1);
  EXPECT_FALSE(panel->skillLevelUp->activeSelf()) << "no point to spend";
}

TEST_F(NetMatchPauseTest, TheStoreListStartsAndEndsWithASpacerAlsoWithoutItems) {
  auto* storeObject = Engine::GameObject::Create("Store");
  auto* store = storeObject->AddComponent<MultiPlayerStoreManager>();
  auto* listObject = Engine::GameObject::Create("List", storeObject->transform());
  Engine::GameObject::Create("Items", listObject->transform());
  auto* list = listObject->AddComponent<Engine::UIScrollList>();
  auto* filler = listObject->AddComponent<NetItemInformationInGame>();
  filler->lstStoreItems = list;
  filler->emptySpace = Engine::GameObject::Create("Spacer");
  auto* row = Engine::GameObject::Create("Row");
  row->AddComponent<ItemTemplateInGame_MP>();
  // The row and the spacer serve as templates and are inactive before the list is filled, so they
  // do not take part in the scene themselves.
  row->SetActive(false);
  filler->itemTemplate = row;
  filler->emptySpace->SetActive(false);
  Frames(1);

  filler->StartInGameItems();
  EXPECT_EQ(list->Count(), 2) << "two spacers around no items";
  // The list is emptied before the second fill, so the count of 4 is two items plus two spacers
  // with nothing left from the first fill.
  list->ClearList();
  for (const char* name : {"Boots", "Potion"}) {
    NetSkill* item = MakeSkill({.name = name, .isItem = true});
    item->sName = name;
    // The first of the two numbers is the one expected back as the row's price.
    item->itemOrbs = {100, 200};
    store->inGameStoreItems.emplace_back(item->gameObject());
  }
  filler->StartInGameItems();
  ASSERT_EQ(list->Count(), 4);
  // A spacer is recognised by having no item component, which is checked at both ends of the list.
  EXPECT_EQ(list->GetItem(0)->GetComponent<ItemTemplateInGame_MP>(), nullptr);
  EXPECT_EQ(list->GetItem(3)->GetComponent<ItemTemplateInGame_MP>(), nullptr);
  // List index 2 is the second item because the spacer takes index 0. The item's own index does
  // not count the spacer, so it is 1.
  const auto* second = list->GetItem(2)->GetComponent<ItemTemplateInGame_MP>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->indexStoreItem, 1);
  EXPECT_EQ(second->sName, "Potion");
  EXPECT_EQ(second->iPrice, 100);
}

}  // namespace
}  // namespace NetTest
