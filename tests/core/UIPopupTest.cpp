/*
 * Exercises the popup through an instance of its real template: a test opens a kind, reads the
 * labels and active panels, then presses a button or calls Action1 or Action2 directly. The
 * current type and the on-screen flag are static, as is the services table, whose function slots
 * the tests fill with lambdas for just the calls they need. Those lambdas and the button actions
 * capture test locals by reference, so counters and flags can be read or flipped after the popup
 * has been opened. Timed behaviour is driven by stepping frames, not by waiting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CoreLibComponents.h"
#include "core/DebugU.h"
#include "core/UIPopup.h"
#include "core/UIPopupFeedbackForm.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

using Vantiry::UIPopup;
using Type = UIPopup::PopupType;

// The popup made from its content template, with no game services installed.
class UIPopupTest : public CoreTest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto popupTemplate = Engine::Resources::LoadTemplate("UI/UIPopup");
    ASSERT_NE(popupTemplate, nullptr);
    root_ = Engine::Object::Instantiate(popupTemplate.get());
    popup_ = root_->GetComponent<UIPopup>();
    ASSERT_NE(popup_, nullptr);
  }

  // The name must be a direct child path of the popup, since the result of Find is used at once.
  Engine::GameObject* Kind(const std::string& name) const {
    return root_->transform()->Find(name)->gameObject();
  }
  // A label of a kind, on the kind's panel or on one of its buttons.
  std::string Label(const std::string& kind, const std::string& label) const {
    // The kind's own panel is tried first, then its buttons in order, and the first match wins.
    // "ButtonText" of "Message" is looked up as Message/ButtonText, then as
    // Message/Button1/ButtonText, and so on. The label has to exist in one of these places.
    Engine::Transform* found = root_->transform()->Find(kind + "/" + label);
    for (const char* button : {"Button1", "Button2", "DailyRewardClaim"}) {
      if (found == nullptr) found = root_->transform()->Find(kind + "/" + button + "/" + label);
    }
    return found->gameObject()->GetComponent<Engine::UILabel>()->text();
  }
  // Goes through the template's UIButton instead of calling Action1 or Action2, so the wiring
  // between button and popup is tested too. Buttons count from 1.
  void Click(const std::string& kind, int button) {
    root_->transform()
        ->Find(kind + "/Button" + std::to_string(button))
        ->gameObject()
        ->GetComponent<Engine::UIButton>()
        ->OnClick();
  }

  Engine::GameObject* root_ = nullptr;
  UIPopup* popup_ = nullptr;
};

TEST_F(UIPopupTest, StartsClosedWithEveryKindHidden) {
  EXPECT_FALSE(UIPopup::inScreen());
  EXPECT_EQ(UIPopup::type(), Type::None);
  for (const char* kind : {"Message", "TwoOptions", "Waiting", "HelpIndonesia", "Shade"}) {
    EXPECT_FALSE(Kind(kind)->activeSelf()) << kind;
  }
}

TEST_F(UIPopupTest, AMessageFillsItsLabelsAndItsButtonClosesAndRunsTheAction) {
  int pressed = 0;
  // The arguments are the text, the button caption, the action and the title; the label checks
  // below pin that order.
  popup_->Message(
      "Saved", "OK", [&pressed] { ++pressed; }, "Done");
  EXPECT_EQ(UIPopup::type(), Type::Message);
  EXPECT_TRUE(Kind("Message")->activeSelf());
  EXPECT_TRUE(Kind("Shade")->activeSelf());
  EXPECT_EQ(Label("Message", "Text"), "Saved");
  EXPECT_EQ(Label("Message", "ButtonText"), "OK");
  EXPECT_EQ(Label("Message", "Title"), "Done");
  Click("Message", 1);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(UIPopup::inScreen());
  EXPECT_FALSE(Kind("Message")->activeSelf());
}

TEST_F(UIPopupTest, TwoOptionsRunsTheActionOfThePressedButton) {
  std::vector<int> pressed;
  popup_->TwoOptions(
      "Quit?", "Yes", "No", [&pressed] { pressed.push_back(1); }, [&pressed] { pressed.push_back(2); },
      "Quit");
  EXPECT_EQ(Label("TwoOptions", "Button2Text"), "No");
  Click("TwoOptions", 2);
  // Comparing the whole list proves that the first action stayed silent, not just that the second
  // one ran.
  EXPECT_EQ(pressed, std::vector<int>{2});
}

TEST_F(UIPopupTest, AMessageOverAQuestionClearsTheQuestionsActions) {
  std::vector<int> pressed;
  popup_->TwoOptions(
      "Quit?", "Yes", "No", [&pressed] { pressed.push_back(1); }, [&pressed] { pressed.push_back(2); },
      "Quit");
  // Replaces the question without a Hide in between. The new popup has no action, so anything that
  // fires below would be left over from the question.
  popup_->Message("Offline", "OK", nullptr, "Error");
  EXPECT_FALSE(Kind("TwoOptions")->activeSelf());
  popup_->Action2();  // the back key
  EXPECT_TRUE(pressed.empty());
  // Shown again so that Action1 has an open popup to act on, whatever Action2 did to the previous
  // one.
  popup_->Message("Offline", "OK", nullptr, "Error");
  popup_->Action1();
  EXPECT_TRUE(pressed.empty());
}

TEST_F(UIPopupTest, ALaterPopupNeverFiresAnEarlierPopupsAction) {
  int earlier = 0;
  popup_->TwoOptions(
      "Buy?", "Yes", "No", [&earlier] { ++earlier; }, [&earlier] { ++earlier; }, "Store");
  // Hide closes the question without running either of its actions; the kinds opened next must not
  // inherit them.
  popup_->Hide();
  popup_->UnlockedHero("New hero!", "OK", {"Orc", "OrcSkins"}, 0);  // sets no action of its own
  popup_->Action1();
  popup_->StatsDetails({"1", "13", "88", "120", "21"});
  popup_->Action2();
  popup_->Action1();  // nothing on screen
  EXPECT_EQ(earlier, 0);
}

TEST_F(UIPopupTest, TextsThatDoNotMatchTheLabelsShowNothing) {
  // A reference into the popup's own list, so removing a label changes the live Message kind.
  // OnStart is called again afterwards so that the element works with its reduced list.
  auto& message = popup_->popupElements()[0];
  message.labels.pop_back();
  message.OnStart();  // a two-label kind
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  int pressed = 0;
  // Three texts (text, caption and title) meet two labels, which gives the one extra argument
  // named in the log.
  popup_->Message(
      "a", "b", [&pressed] { ++pressed; }, "c");
  // Logging is a global switch, so it is turned off before the checks and does not carry over into
  // other tests.
  Vantiry::DebugU::SetEnabled(false);
  // Matched character for character as part of the log, so a change to the popup's wording has to
  // be repeated here.
  EXPECT_TRUE(log.Contains(
      "PopupMan: arguments count and required arguments cound mismatch, there is 1extra arguments"));
  EXPECT_FALSE(UIPopup::inScreen());
  EXPECT_FALSE(Kind("Message")->activeSelf());
  // The mismatch is found before anything is written: no label is filled in part, no panel opens,
  // and the action is not kept for a later press.
  EXPECT_EQ(Label("Message", "Text"), "");
  popup_->Action1();
  EXPECT_EQ(pressed, 0);
}

TEST_F(UIPopupTest, WaitingCallsBackAfterItsScaledTimeAndNeverOnceClosed) {
  int timedOut = 0;
  popup_->WaitingMessage("Connecting", 1, [&timedOut] { ++timedOut; });
  EXPECT_EQ(Label("Waiting", "Text"), "Connecting");
  // With the scale at 0, two seconds' worth of frames add nothing to the wait.
  Engine::Time::SetTimeScale(0);
  Frames(120);
  Engine::Time::SetTimeScale(1);
  // The fixture steps 60 frames a second, so 55 frames are about 0.92 s and ten more make 1.08 s.
  // The one-second callback must fall between the two checks.
  Frames(55);
  EXPECT_EQ(timedOut, 0);
  Frames(10);
  EXPECT_EQ(timedOut, 1);
  EXPECT_EQ(UIPopup::type(), Type::Waiting);  // the popup stays until something else shows
  Frames(120);
  EXPECT_EQ(timedOut, 1);

  // Two ways to end a wait halfway: Hide, and another popup taking its place. After each, 120
  // frames run well past the original deadline, and the count stays at the 1 from the first wait.
  popup_->WaitingMessage("Connecting", 1, [&timedOut] { ++timedOut; });
  Frames(30);
  popup_->Hide();
  Frames(120);
  popup_->WaitingMessage("Connecting", 1, [&timedOut] { ++timedOut; });
  Frames(30);
  popup_->Message("Connected", "OK", nullptr, "");
  Frames(120);
  EXPECT_EQ(timedOut, 1);
}

TEST_F(UIPopupTest, UnlockedHeroShowsTheSkinAndPlaysTheSound) {
  std::vector<std::string> played;
  UIPopup::services().playSound = [&played](const std::string& clip) { played.push_back(clip); };
  popup_->parameters()->newHeroSound = "NewHero";
  popup_->UnlockedHero("You got", "OK", {"Phoenix", "PhoenixSkins"}, 0);
  auto* skin = popup_->parameters()->heroSkinSprite.get();
  EXPECT_EQ(skin->atlasName(), "PhoenixSkins");
  // The last argument, 0, picks "skin01", while the atlas name comes from the hero data passed in.
  EXPECT_EQ(skin->spriteName(), "skin01");
  EXPECT_EQ(Label("UnlockedHero", "HeroName"), "Phoenix");
  EXPECT_EQ(played, std::vector<std::string>{"NewHero"});
}

TEST_F(UIPopupTest, ArenaDetailsListsTheArenasCards) {
  // A card belongs to the arena of its lowest set bit, so 6 (binary 110) counts as 2 and 3 (binary
  // 11) counts as 1. Arena 2 therefore lists the first two cards, and their portraits are numbered
  // by position in this list.
  UIPopup::services().heroCardTags = [] { return std::vector<uint32_t>{2, 6, 4, 3}; };
  UIPopup::services().text = [](const std::string& key) { return key == "POPUP_OK" ? "OK" : "new cards"; };
  popup_->AreanStatsDetails({"Forest", 2});
  Engine::Transform* grid = root_->transform()->Find("ArenaDetail/CardGrid");
  ASSERT_EQ(grid->childCount(), 2);  // lowest bits: 2, 2, 4, 1
  EXPECT_EQ(grid->GetChild(0)->gameObject()->GetComponent<Engine::UISprite>()->spriteName(), "portrait000");
  EXPECT_EQ(grid->GetChild(1)->gameObject()->GetComponent<Engine::UISprite>()->spriteName(), "portrait001");
  EXPECT_EQ(Label("ArenaDetail", "Title"), "Forest new cards");
  EXPECT_EQ(Label("ArenaDetail", "ButtonText"), "OK");

  popup_->AreanStatsDetails({"Volcano", 32});
  // No tag here has 32 as its lowest bit, so a full list can only come from the rule for later
  // arenas. The total is 4 and not 6, so the earlier two portraits are not kept beside it.
  EXPECT_EQ(grid->childCount(), 4);  // from the fourth arena on every card is listed
}

TEST_F(UIPopupTest, DailyRewardsOpensByPlanAndReadiness) {
  bool valid = false, ready = false;
  std::vector<bool> forced;
  UIPopup::services().dailyRewardsValid = [&valid] { return valid; };
  UIPopup::services().dailyRewardReady = [&ready] { return ready; };
  UIPopup::services().setDailyRewardsForcedOpen = [&forced](bool value) { forced.push_back(value); };
  // Wrapping each key in brackets shows which key was asked for and what the popup adds itself,
  // such as the colour prefix and the exclamation mark.
  UIPopup::services().text = [](const std::string& key) { return "<" + key + ">"; };
  EXPECT_FALSE(popup_->DailyRewards(false));
  EXPECT_FALSE(UIPopup::inScreen());
  valid = true;
  // With true the popup opens only when a reward is ready. With false, below, it opens regardless,
  // yet the result is still false because nothing can be claimed.
  EXPECT_FALSE(popup_->DailyRewards(true));
  EXPECT_FALSE(UIPopup::inScreen());
  EXPECT_FALSE(popup_->DailyRewards(false));
  EXPECT_EQ(UIPopup::type(), Type::DailyRewards);
  EXPECT_EQ(Label("DailyRewards", "Title"), "<POPUP_DAILYREWARDS>");
  EXPECT_EQ(Label("DailyRewards", "Description"), "[F07800]<POPUP_DAILYREWARDSDESC>");
  EXPECT_EQ(Label("DailyRewards", "ButtonText"), "<POPUP_CLAIM>!");
  ready = true;
  EXPECT_TRUE(popup_->DailyRewards(true));
  // Four calls leave only two entries, so the forced-open flag is not written by every call.
  EXPECT_EQ(forced, (std::vector<bool>{true, false}));
}

TEST_F(UIPopupTest, CharityEventShowsItsDatesAndStoresWhenItWasShown) {
  // No charityEvent service is installed yet, so the call refuses and reports false.
  EXPECT_FALSE(popup_->HelpIndonesia("Help", "Later", nullptr, nullptr));
  UIPopup::services().charityEvent = [] {
    // The first date appears in the description as month/day/year without padding, 3/9/2027. The
    // second appears in the sub text as short month and year, Feb 2027, and its day is dropped.
    return std::optional<Vantiry::UIPopupServices::CharityEventDates>({{2027, 3, 9}, {2027, 2, 1}});
  };
  UIPopup::services().text = [](const std::string& key) { return key + " {0}"; };
  // A large negative number, to show that the sign and all 19 digits survive being stored as text.
  UIPopup::services().nowBinary = [] { return int64_t{-8585000000000000000}; };
  std::vector<int> pressed;
  EXPECT_TRUE(popup_->HelpIndonesia(
      "Help", "Later", [&pressed] { pressed.push_back(1); }, [&pressed] { pressed.push_back(2); }));
  EXPECT_EQ(Label("HelpIndonesia", "Description"), "POPUP_HELPINDONESIA_DESC 3/9/2027");
  EXPECT_EQ(Label("HelpIndonesia", "SubText"), "POPUP_HELPINDONESIA_SUB Feb 2027");
  EXPECT_EQ(Label("HelpIndonesia", "CancelText"), "Later");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("helpIndonesiaInterval"), "-8585000000000000000");
  Click("HelpIndonesia", 1);
  EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(UIPopupTest, FeedbackSkipUnsubscribesTheFinishListener) {
  // The flag asks for inactive objects as well, which is needed because the form's panel is still
  // hidden here.
  auto* form = root_->GetComponentInChildren<Vantiry::UIPopupFeedbackForm>(true);
  ASSERT_NE(form, nullptr);
  int finished = 0, skipped = 0;
  popup_->Feedback([&finished](bool) { ++finished; }, [&skipped] { ++skipped; });
  EXPECT_EQ(UIPopup::type(), Type::Feedback);
  form->onFinish.Invoke(true);
  EXPECT_EQ(finished, 1);
  popup_->Action1();  // the first button has no action here
  EXPECT_EQ(skipped, 0);
  popup_->Feedback([&finished](bool) { ++finished; }, [&skipped] { ++skipped; });
  // Finishing and pressing the first button both left the earlier listener subscribed, so the
  // second Feedback makes two. Skipping then removes one of them, not both.
  EXPECT_EQ(form->onFinish.count(), 2u);
  popup_->Action2();
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(form->onFinish.count(), 1u);
}

}  // namespace
