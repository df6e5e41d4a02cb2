// The feedback form: its rating, its checks before sending, the post to a local form and what a
// sent or failed answer leaves behind.
#include <chrono>
#include <filesystem>
#include <thread>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "economy/ChestUI.h"
#include "config/LiveProfile.h"
#include "localization/LanguageLoader.h"
#include "localization/Strings.h"
#include "menus/FeedbackPopup.h"
#include "menus/FeedbackSettings.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "support/GameFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

namespace {

using Server = TestSupport::LocalHttpServer;

// Builds a FeedbackPopup by hand and plays it against a server on this machine. SetUp wires labels
// and stars into the popup, UseForm points it at the server, and Answer rates, sends and runs
// frames until the popup's finish callback fires. Tests that expect a post call UseForm first,
// then read the outcome from the server's requests, the saved values and `finished_`.
class FeedbackTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    dataDir_ = TestSupport::MakeTempFolder("brightmarch-feedback");
    ASSERT_FALSE(dataDir_.empty()) << "no temporary folder";
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDir_.string()));
    LanguageLoader::RunTable(Language::ENGLISH, false);
    LiveProfile();
    // The reward test relies on these values: it expects 30 more crystals and a first card entry
    // of {4, 2}, so change both together.
    Constants::feedbackConfig = Constants::FeedbackConfig::Build("2,30|2,4");
    Constants::feedbackConfig->lastHeroId = 4;
    Engine::GameObject* object = Engine::GameObject::Create("Feedback");
    for (int i = 0; i < 8; ++i) {
      Engine::GameObject* child = Engine::GameObject::Create("Label" + std::to_string(i), object->transform());
      labels_.push_back(child->AddComponent<Engine::UILabel>());
    }
    popup_ = object->AddComponent<FeedbackPopup>();
    // The popup gets the labels in the order of `labels_`, so `labels_[0]`, where the tests write
    // the suggestion, is also its first label.
    for (Engine::UILabel* label : labels_) popup_->m_labels.emplace_back(label);
    for (int i = 0; i < 5; ++i)
      popup_->m_stars.emplace_back(Engine::GameObject::Create("Star" + std::to_string(i), object->transform()));
    Frames(2);
  }
  void TearDown() override {
    // The run ends before the folder that holds its preferences is removed.
    EndRun();
    TestSupport::RemoveTempFolder(dataDir_);
  }
  void BeforeFrame() override { Engine::Http::Poll(); }

  // The server answers each post to the form with `status`. The handler copies it, since it runs
  // after this call has returned.
  void UseForm(int status) {
    server_.On("/form", [status](const Server::Request&) { return Server::Reply{status, "OK", {}, ""}; });
    FeedbackSettings settings;
    settings.formAddress = server_.Url("/form");
    settings.storePage = "https://store.brightmarch.example/app";
    FeedbackSettings::Use(settings);
  }
  // Meant for one call per test: `finished_` is not reset, so a second call would not wait. After
  // ten seconds without an answer it returns with `finished_` still -1, which fails the caller's
  // check of 0 or 1.
  void Answer(int rate, const std::string& suggestion) {
    popup_->Rate(rate);
    labels_[0]->SetText(suggestion);
    // Added before sending, so that an immediate finish is not missed.
    popup_->onFinish.Add([this](bool sent) { finished_ = sent ? 1 : 0; });
    popup_->SendFeedback();
    // The local server answers on its own thread, in real time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (finished_ < 0 && std::chrono::steady_clock::now() < until) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  std::filesystem::path dataDir_;
  Server server_;
  FeedbackPopup* popup_ = nullptr;
  std::vector<Engine::UILabel*> labels_;
  // -1 until the popup reports, then 1 for a sent answer and 0 for a failed one.
  int finished_ = -1;
};

TEST_F(FeedbackTest, RatingIsClampedAndFillsTheFirstStars) {
  for (const auto& [asked, kept] : {std::pair{7, 5}, {-1, 0}, {3, 3}}) {
    popup_->Rate(asked);
    EXPECT_EQ(popup_->rate(), kept) << asked;
  }
  popup_->Rate(3);
  // The marks are the empty ones, so a rating of 3 hides marks 0 to 2 and leaves 3 and 4 active.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(popup_->m_stars[i]->activeSelf(), i >= 3) << "empty mark " << i;
}

TEST_F(FeedbackTest, NothingIsSentWithoutARatingOrWithThePlaceholder) {
  UseForm(200);
  // Each attempt breaks one condition only: first no rating with a real text, then a rating of 4
  // with the placeholder.
  popup_->Rate(0);
  labels_[0]->SetText("more heroes");
  popup_->SendFeedback();
  popup_->Rate(4);
  labels_[0]->SetText(Strings::FEEDBACK_SUGESTION.str());
  popup_->SendFeedback();
  Frames(30);
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(FeedbackTest, ASentAnswerRewardsOnceAndAHighRatingOpensTheStorePage) {
  UseForm(200);
  const int crystals = LiveProfile().RestoreInt(SaveKey::CRYSTALS);
  // An unescaped & would end the form field early, so the body must carry %26 and %3D, with blanks
  // as +.
  Answer(4, "more maps & heroes = fun");
  ASSERT_EQ(server_.requests().size(), 1u);
  const std::string body = server_.requests()[0].body;
  EXPECT_NE(body.find("entry.975739526=4"), std::string::npos) << body;
  EXPECT_NE(body.find("maps+%26+heroes+%3D+fun"), std::string::npos) << "the suggestion keeps its & and =";
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(Constants::FeedbackConfig::kAnsweredKey), 1);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CRYSTALS), crystals + 30);
  const ChestUI::CardList cards = ChestUI::rewardedCards();
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.front(), (std::pair<uint16_t, int>{4, 2}));
  EXPECT_EQ(Engine::Application::lastOpenedURL(), "https://store.brightmarch.example/app");
  EXPECT_EQ(finished_, 1);
}

TEST_F(FeedbackTest, AFailedPostGrantsNothingAndSaysSo) {
  UseForm(500);
  const int crystals = LiveProfile().RestoreInt(SaveKey::CRYSTALS);
  Answer(3, "slow menus");
  // The post did reach the server, so the missing reward comes from the 500 reply and not from a
  // check before sending.
  EXPECT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(Constants::FeedbackConfig::kAnsweredKey), 0);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CRYSTALS), crystals);
  EXPECT_TRUE(ChestUI::rewardedCards().empty());
  EXPECT_EQ(finished_, 0);
}

TEST(FeedbackSettingsTest, TheFormGoesOverHttpsOrToTheLocalMachineOnly) {
  for (const auto& [address, accepted] :
       {std::pair<std::string, bool>{"https://forms.example/answer", true}, {"http://127.0.0.1:8080/form", true},
        {"http://127.0.0.1", true}, {"http://forms.example/answer", false}, {"http://127.0.0.10/form", false},
        {"http://127.0.0.1:1@forms.example/", false}, {"ftp://forms.example/", false}, {"", false},
        {"https://", false}}) {
    EXPECT_EQ(FeedbackSettings::AcceptedFormAddress(address), accepted) << address;
  }
}

}  // namespace
