#include <string>
#include <vector>

#include "StoreFixture.h"
#include "economy/NGStoreTabItem.h"
#include "selection/NGItemSelectionUI.h"
#include "platform/base/Color.h"
#include "platform/ui/UIButton.h"

namespace {

const Engine::Color kAmber{245 / 255.0f, 175 / 255.0f, 0, 1};

// On a trusted clock, so the deals tab has its button.
class StoreFrameTest : public StoreFixture {
 protected:
  void SetUp() override {
    serverDate_ = "Sun, 27 Dec 2026 15:30:20 GMT";
    StoreFixture::SetUp();
  }
};

// A tab that cannot be opened gives way to the first entry, counting from 0, that has a panel and
// a tab button.
TEST_F(StoreFrameTest, AnUnopenableTabOpensTheFirstEntryWithAPanelAndAButton) {
  struct Case {
    const char* what;
    int asked;
    bool disableEntry2;
    bool dropPanel0;
    int opened;
  };
  const Case cases[] = {
      {"entry 2 disabled", 2, true, false, 0},
      {"beyond the list", 40, false, false, 0},
      {"entry 0 without a panel, entry 2 disabled", 2, true, true, 3},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    CountOn(3);
    if (c.disableEntry2) store().m_tabData[2].enabled = false;
    if (c.dropPanel0) store().m_tabData[0].targetTab = nullptr;
    Open(c.asked);
    ASSERT_NE(NGStoreTabItem::current(), nullptr);
    EXPECT_EQ(NGStoreTabItem::current()->data(), &store().m_tabData[c.opened]);
    EXPECT_TRUE(CurrentPanel()->activeSelf());
  }
}

// The store remembers its tab when closed: a negative tab reopens it, hiding and showing its panel
// once each; the selected caption is amber and cannot be pressed again.
TEST_F(StoreFrameTest, ANegativeTabReopensTheLastTabOnce) {
  CountingPanel* chests = CountOn(3);
  Open(3);
  EXPECT_EQ(chests->inits, 1);
  EXPECT_EQ(CurrentPanel(), chests);
  Close();
  EXPECT_FALSE(store().gameObject()->activeSelf());
  chests->shown = chests->hidden = 0;

  Open(-1);
  EXPECT_EQ(CurrentPanel(), chests);
  EXPECT_EQ(chests->hidden, 1);
  EXPECT_EQ(chests->shown, 1);
  NGStoreTabItem* selected = NGStoreTabItem::current();
  EXPECT_EQ(selected->gameObject()->name(), "StoreTab03");
  EXPECT_EQ(selected->m_label->color(), kAmber);
  EXPECT_FALSE(selected->m_btn->isEnabled());
  EXPECT_EQ(store().m_tabData[0].tabButton->m_label->color(), Engine::Color::white());
}

// A disabled entry gets no button but its panel is initialised; a panel-less tab runs its actions
// and leaves the selection alone; the currency buttons open the crystals.
TEST_F(StoreFrameTest, EntriesWithoutButtonOrPanelAndTheCurrencyButtons) {
  CountingPanel* hidden = CountOn(1);
  store().m_tabData.resize(4);
  store().m_tabData[3] = {};
  int ran = 0;
  Engine::EventDelegate::Add(store().m_tabData[3].targetEvent, [&ran] { ++ran; });
  Open(0);
  EXPECT_EQ(hidden->inits, 1);
  EXPECT_EQ(store().m_tabData[1].tabButton.get(), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("StoreTab01"), nullptr);
  NGStoreTabItem* before = NGStoreTabItem::current();
  Click("StoreTab03");
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(NGStoreTabItem::current(), before);

  store().m_currencyButtons[1]->OnClick();
  EXPECT_EQ(NGStoreTabItem::current()->data(), &store().m_tabData[2]);
}

// The labels show what the set-up formats, not what the store reads.
TEST_F(StoreFrameTest, TheCurrencyLabelsFollowTheSetUp) {
  SetCrystals(1234);
  Open(2);
  EXPECT_EQ(store().m_currencyLabels[1]->text(), "1234");
  store().UpdateCurrency("a", "b");
  EXPECT_EQ(store().m_currencyLabels[0]->text(), "a");
  EXPECT_EQ(store().m_currencyLabels[1]->text(), "b");
}

}  // namespace

// The store opened by the item panel's "+" is in front of the whole set-up: a tap on an item icon
// or on Next lands on the store and changes nothing beneath it; the back key closes the store and
// leaves the item panel as it was.
TEST_F(StoreFrameTest, AStoreOverTheItemPanelTakesEveryTapAndTheBackKeyClosesIt) {
  setUp().OnCampaining();
  setUp().Next();
  setUp().Next();
  Frames(5);
  NGItemSelectionUI& items = *hub().itemSelectionUI;
  ASSERT_TRUE(items.inScreen());
  const int8_t focused = items.selectedItemAutoID();
  const std::string icon = focused == 4 ? "ItemIcon08" : "ItemIcon04";
  EXPECT_EQ(Press("GoldPlus"), "");
  ASSERT_TRUE(store().gameObject()->activeSelf());

  EXPECT_NE(Press(icon), "") << "the icon lies under the store";
  EXPECT_EQ(items.selectedItemAutoID(), focused);
  EXPECT_NE(Press("BtnNext"), "");
  EXPECT_TRUE(items.inScreen()) << "the set-up stays on the item panel";
  EXPECT_FALSE(Logged("Match launch"));

  PressBackKey();
  EXPECT_FALSE(store().gameObject()->activeSelf());
  EXPECT_TRUE(items.inScreen());
  EXPECT_EQ(Press(icon), "") << "the icon is on top again";
  EXPECT_NE(items.selectedItemAutoID(), focused);
}
