/*
 * Checks timed events from file text to screen. The plain tests cover the date window, the
 * countdown text and the JSON parser without a menu. The fixture tests put an event file into the
 * events component, open the screen through the menu and read tabs, labels, log lines and item
 * stock. Dates are chosen around a server time of 27 December 2026, 15:30:20 UTC, so moving that
 * time means reworking the expected windows and countdowns. The last test covers the opposite
 * case, where the clock has not been synchronised.
 */
#include <memory>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "config/Constants.h"
#include "economy/NGEventPopup.h"
#include "economy/NGEvents.h"
#include "economy/NGEventsTabItem.h"
#include "economy/NGEventsTabPanel.h"
#include "localization/Strings.h"
#include "platform/base/Color.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"

namespace {

using Vantiry::DateTime;
using Vantiry::TimeSpan;

// Dereferences the parse result unchecked, so pass only dates that ParseIso8601 accepts.
DateTime At(const char* iso) { return *DateTime::ParseIso8601(iso); }

NGEvents::Event Window(std::string start, std::string end) {
  NGEvents::Event event;
  event.startDate = std::move(start);
  event.endDate = std::move(end);
  return event;
}

// The start is inclusive and the end exclusive, so an event ending at 15:30:20 is already over at
// 15:30:20. An empty or unreadable date on either side makes the event invalid.
TEST(EventsValidityTest, AnEventIsValidFromItsStartUntilJustBeforeItsEndInUtc) {
  const DateTime now = At("2026-12-27T15:30:20Z");
  struct Case {
    const char *start, *end;
    bool valid;
  } cases[] = {
      {"2026-12-27T15:29:20Z", "2026-12-28T15:30:20Z", true},   // started a minute ago, ends in a day
      {"2026-12-27T15:30:20Z", "2026-12-28T00:00:00Z", true},   // starts now
      {"2026-12-01T00:00:00Z", "2026-12-27T15:30:20Z", false},  // ends now
      {"2026-12-27T15:30:21Z", "2027-01-01T00:00:00Z", false},  // not started
      {"", "2030-01-01T00:00:00Z", false},
      {"2026-12-01T00:00:00Z", "", false},
      {"27/12/2026", "2030-01-01T00:00:00Z", false},  // not a date this game reads
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NGEventsTabPanel::IsEventValid(Window(c.start, c.end), now), c.valid) << c.start << " .. " << c.end;
  }
}

TEST(EventsValidityTest, TheCountdownReadsDaysHoursMinutesAndSecondsInTwoDigits) {
  EXPECT_EQ(NGEventPopup::CountdownText(TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(5) +
                                        TimeSpan::FromSeconds(6)),
            "ENDS: 03:04:05:06");
  EXPECT_EQ(NGEventPopup::CountdownText(TimeSpan::FromSeconds(10)), "ENDS: 00:00:00:10");
  // A span below zero shows as all zeros, so a label refreshed just after the end never displays
  // negative parts.
  EXPECT_EQ(NGEventPopup::CountdownText(TimeSpan::FromSeconds(-5)), "ENDS: 00:00:00:00");
}

TEST(EventsFileTest, TextsSplitAtTheFirstBarAndFallBackToPortugueseWhenEmpty) {
  // Only the first bar separates title from description; later bars stay in the description, as in
  // "Line one|two". Event b has an empty English text, so the Portuguese one is used, and having
  // no bar it is all title. Event c has no texts and yields an empty title.
  const NGEvents::EventList list = NGEvents::Parse(R"({"events": [
      {"eventId": "a", "localization": [{"EnUS": "Title|Line one|two", "PtBR": "Titulo|Linha"}]},
      {"eventId": "b", "localization": [{"EnUS": "", "PtBR": "Só título"}]},
      {"eventId": "c", "order": 4}]})",
                                                   "test");
  ASSERT_EQ(list.events.size(), 3u);
  EXPECT_EQ(list.events[0].Title(), "Title");
  EXPECT_EQ(list.events[0].Description(), "Line one|two");
  EXPECT_EQ(list.events[1].Title(), "Só título");
  EXPECT_EQ(list.events[1].Description(), "");
  EXPECT_EQ(list.events[2].Title(), "");
  EXPECT_EQ(list.events[2].order, 4);
}

TEST(EventsFileTest, EveryEventIsCountedAndABrokenFileGivesNone) {
  std::string many = R"({"events": [)";
  // 300 is more than a byte can count: an 8-bit counter would wrap to 44 and lose events.
  for (int i = 0; i < 300; ++i) many += std::string(i ? "," : "") + R"({"order": )" + std::to_string(i) + "}";
  EXPECT_EQ(NGEvents::Parse(many + "]}", "many").events.size(), 300u);
  EXPECT_TRUE(NGEvents::Parse("{\"events\": [", "cut").events.empty());
  // A value of the wrong type is treated like cut-off text: the result is an empty list, not an
  // event with a default order.
  EXPECT_TRUE(NGEvents::Parse(R"({"events": [{"order": "first"}]})", "wrong kind").events.empty());
}

// The hub's events screen on the real menu, on a clock synchronised to a server on this machine.
class EventsTest : public StoreFixture {
 protected:
  // The server date is assigned before the base set-up so that it is in place when the base runs.
  // A failed assertion here keeps the test body from running, which lets the helpers below
  // dereference eventsUI unchecked.
  void SetUp() override {
    serverDate_ = "Sun, 27 Dec 2026 15:30:20 GMT";
    StoreFixture::SetUp();
    ASSERT_NE(hub().eventsUI.get(), nullptr);
  }
  NGEvents& events() const { return *hub().eventsUI->GetComponent<NGEvents>(); }
  // The search includes inactive objects, which matters because the tab row deactivates itself
  // when no event is running.
  NGEventsTabPanel& tabs() const { return *hub().eventsUI->GetComponentInChildren<NGEventsTabPanel>(true); }
  NGEventPopup& popup() const { return *hub().eventsUI->GetComponentInChildren<NGEventPopup>(true); }
  // What the screen says when it has no event to show.
  Engine::GameObject* notice() const {
    Engine::Transform* label = hub().eventsUI->transform()->Find("NoEvents");
    return label ? label->gameObject() : nullptr;
  }
  // The screen reads `file` when it first opens.
  void UseEvents(const std::string& file) {
    // Call this before Open, because a file put in place after the first opening would come too
    // late.
    events().textJson = std::make_shared<const Engine::TextAsset>(Engine::TextAsset{"Test/events", "events", file});
  }
  void Open() {
    setUp().OnEvents();
    Frames(2);
  }
  // The id doubles as the title, with "about" and the id as the description, so a label shows
  // which event is on screen. The tiers argument must be a complete JSON array.
  static std::string Event(const std::string& id, const std::string& start, const std::string& end,
                           const std::string& tiers = "[]") {
    return R"({"eventId": ")" + id + R"(", "startDate": ")" + start + R"(", "endDate": ")" + end +
           R"(", "tiers": )" + tiers + R"(, "localization": [{"EnUS": ")" + id + R"(|about )" + id + R"("}]})";
  }
  std::string Label(size_t index) const { return popup().m_offerDynamicLabels[index]->text(); }
  // The indices of the events the screen found running, of `count` in its file.
  std::vector<int> ValidEvents(int count) const {
    std::vector<int> valid;
    for (int i = 0; i < count; ++i)
      if (Logged("EVENT VALID I: " + std::to_string(i))) valid.push_back(i);
    return valid;
  }
  // Reads the stored quantity under the prefix plus the item's name. The name is dereferenced
  // unchecked, so the item must have one.
  static int Stock(uint8_t item) {
    return LiveProfile().RestoreInt(std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + std::string(*Constants::ItemName(item)));
  }
};

TEST_F(EventsTest, OnlyValidEventsGetTabsOneCellApartAndTheFirstIsShown) {
  UseEvents(R"({"events": [)" + Event("E1", "2026-12-01T00:00:00Z", "2030-01-01T00:00:00Z") + "," +
            Event("E2", "2026-11-01T00:00:00Z", "2026-12-01T00:00:00Z") + "," +
            Event("E3", "2026-12-27T00:00:00Z", "2026-12-30T18:34:25Z") + "]}");
  Open();
  EXPECT_TRUE(Logged("EVENTS LENGTH: 3"));
  // E2 ended on 1 December, leaving file positions 0 and 2. Tabs are numbered by what is shown, so
  // E3 gets EventTab02 and there is no third tab.
  EXPECT_EQ(ValidEvents(3), (std::vector<int>{0, 2}));
  Engine::GameObject* first = Engine::GameObject::Find("EventTab01");
  Engine::GameObject* second = Engine::GameObject::Find("EventTab02");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Engine::GameObject::Find("EventTab03"), nullptr);
  const float cell = first->transform()->parent()->gameObject()->GetComponent<Engine::UIGrid>()->cellWidth;
  EXPECT_EQ(first->transform()->localPosition().x, 0);
  EXPECT_EQ(second->transform()->localPosition().x, cell);
  EXPECT_EQ(Label(0), "E1");
  EXPECT_EQ(Label(1), "about E1");
  EXPECT_EQ(Label(2).rfind("ENDS: ", 0), 0u) << Label(2);
  EXPECT_FALSE(notice()->activeSelf()) << "no word of missing events";

  auto* tab1 = first->GetComponent<NGEventsTabItem>();
  auto* tab2 = second->GetComponent<NGEventsTabItem>();
  // The selected tab is the disabled one. Clicking the second tab must disable it and enable the
  // first again.
  EXPECT_FALSE(tab1->enabled());
  Click("EventTab02");
  Frames(1);
  EXPECT_TRUE(tab1->enabled());
  EXPECT_FALSE(tab2->enabled());
  EXPECT_EQ(tab1->m_label->color(), Engine::Color::white());
  EXPECT_EQ(Label(0), "E3");
  // The countdown follows the trusted clock to E3's end, within the half second of its step.
  Frames(40);
  // At the server's time 3 days, 3 hours, 4 minutes and 5 seconds remain. The label may lag the
  // clock by one step, so the text for one second more is accepted too.
  const TimeSpan left = At("2026-12-30T18:34:25Z") - DateTimeLogic::instance().UtcNow();
  EXPECT_TRUE(Label(2) == NGEventPopup::CountdownText(left) ||
              Label(2) == NGEventPopup::CountdownText(left + TimeSpan::FromSeconds(1)))
      << Label(2);
  // The 13 characters stop at the tens digit of the minutes, so the check holds while the minutes
  // fall from 04 to 00, leaving about four minutes for a slow run.
  EXPECT_EQ(Label(2).substr(0, 13), "ENDS: 03:03:0") << "about 3 days 3 hours";
}

// With no event running the tab row hides itself; the screen says so rather than stand empty.
TEST_F(EventsTest, WithNoEventRunningTheScreenSaysSo) {
  UseEvents(R"({"events": [)" + Event("E2", "2026-11-01T00:00:00Z", "2026-12-01T00:00:00Z") + "]}");
  Open();
  ASSERT_NE(notice(), nullptr);
  EXPECT_TRUE(notice()->activeInHierarchy());
  EXPECT_EQ(notice()->GetComponent<Engine::UILabel>()->text(), Strings::ADCOLONY_NOTAVAILABLE.str());
  EXPECT_FALSE(tabs().gameObject()->activeSelf());
}

// The event file's dates carry no zone and are UTC; a zoned one is read as well.
TEST_F(EventsTest, DatesWithoutAZoneAreReadAsUtc) {
  // Covers a T or a blank before the time, a date alone and an explicit offset. E2 ended at 15:00
  // UTC; read as local time three hours behind UTC, it would end at 18:00 UTC and wrongly count as
  // running.
  UseEvents(R"({"events": [)" + Event("E1", "2026-12-01T00:00:00", "2026-12-30 18:34:25") + "," +
            Event("E2", "2026-11-01 00:00:00", "2026-12-27T15:00:00") + "," +
            Event("E3", "2026-12-27", "2030-01-01T00:00:00+02:00") + "]}");
  Open();
  EXPECT_EQ(ValidEvents(3), (std::vector<int>{0, 2})) << "the second ended half an hour ago";
  EXPECT_FALSE(Logged("unreadable date"));
  EXPECT_EQ(Label(0), "E1");
  EXPECT_EQ(Label(2).substr(0, 13), "ENDS: 03:03:0") << Label(2);
}

TEST_F(EventsTest, TheStoredTierChoosesTheShownOneWithinTheList) {
  NGEvents::Event event;
  event.tiers = {{1, 100, {}}, {2, 300, {}}, {3, 600, {}}};
  // The stored value is a tier number counted from 1, the result an index from 0, held within the
  // list: 2 gives 1, while 5 gives the last index, 2, and 0 gives 0.
  struct Case {
    int stored, index;
  } cases[] = {{1, 0}, {2, 1}, {3, 2}, {5, 2}, {0, 0}};
  for (const Case& c : cases) {
    Engine::PlayerPrefs::SetInt(NGEventPopup::kLastTierKey, c.stored);
    EXPECT_EQ(NGEventPopup::GetTierIndex(event), c.index) << "stored " << c.stored;
  }
  // Removing the key also checks that a profile with no stored tier starts at the first one.
  Engine::PlayerPrefs::DeleteKey(NGEventPopup::kLastTierKey);
  EXPECT_EQ(NGEventPopup::GetTierIndex(event), 0);
}

TEST_F(EventsTest, HalfWayIsAWhiteHalfBarAndAReachedTargetIsCreditedOnce) {
  const std::string tiers = R"([{"tier": 1, "targetPoints": 300, "rewards": [{"itemId": 8, "amount": 3}, {"itemId": 3, "amount": 1},
                                {"itemId": 9, "amount": 2}]}])";
  UseEvents(R"({"events": [)" + Event("E1", "2026-12-01T00:00:00Z", "2030-01-01T00:00:00Z", tiers) + "]}");
  // The badges are set before opening, because the label and bar are filled in then: 150 of 300
  // gives 0.5. Below the target the fill stays white and the stock is unchanged.
  LiveProfile().SetBadges(150);
  const int potions = Stock(8);
  Open();
  EXPECT_EQ(Label(3), "150/300");
  EXPECT_FLOAT_EQ(popup().m_badgeProgress->value(), 0.5f);
  EXPECT_EQ(popup().m_badgeFill->color(), Engine::Color::white());
  EXPECT_EQ(Stock(8), potions);
  // Item 3 is no catalogue item: its slot hides, the others show.
  const auto& slots = popup().m_contentButtonsPossibleRewards;
  // A slot is hidden through its parent object, so the parent's active state is what has to be
  // checked.
  EXPECT_TRUE(slots[0]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(slots[1]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(slots[2]->transform()->parent()->gameObject()->activeSelf());

  LiveProfile().SetBadges(300);
  // Setting up the same event again picks up the new badge count. Reaching 300 turns the fill
  // green and adds the 3 of item 8.
  ASSERT_TRUE(popup().SetupEvent(popup()._event));
  EXPECT_EQ(Label(3), "300/300");
  EXPECT_EQ(popup().m_badgeFill->color(), (Engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(Stock(8), potions + 3);
  EXPECT_EQ(log_->Count("Event tier credited: event E1 tier 1"), 1);
  // Setup can run again while the badges still meet the target, so it must not pay the tier a
  // second time; the stock stays at the first credit.
  popup().SetupEvent(popup()._event);
  EXPECT_EQ(Stock(8), potions + 3);
}

// Runs in the program whose trusted clock was never anchored.
using StoreOfflineTest = StoreFixture;

// The window runs from 2000 to 2100, so the dates cannot be what hides the event; only the missing
// clock can.
TEST_F(StoreOfflineTest, WithoutATrustedClockNoEventIsShown) {
  // Guards the premise: with a synchronised clock the event would be valid and the checks below
  // would mean nothing.
  ASSERT_FALSE(DateTimeLogic::instance().synced());
  NGEvents& events = *hub().eventsUI->GetComponent<NGEvents>();
  events.textJson = std::make_shared<const Engine::TextAsset>(Engine::TextAsset{
      "Test/events", "events", R"({"events": [{"eventId": "E1", "startDate": "2000-01-01T00:00:00Z", "endDate": "2100-01-01T00:00:00Z"}]})"});
  setUp().OnEvents();
  Frames(2);
  EXPECT_TRUE(Logged("event E1: no trusted time, not shown"));
  EXPECT_EQ(Engine::GameObject::Find("EventTab01"), nullptr);
  // Instead of an empty frame, the screen says the server cannot be reached.
  const Engine::GameObject* notice = Engine::GameObject::Find("UI Root/Events/NoEvents");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetComponent<Engine::UILabel>()->text(), Strings::MULTIPLAYER_MSG_CANT_CONNECT.str());
}

}  // namespace
