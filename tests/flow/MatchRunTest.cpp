#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/DeveloperMatch.h"
#include "config/LiveProfile.h"
#include "control/InputController.h"
#include "items/ItemManager.h"
#include "config/HeroStats.h"
#include "localization/StringsRecords.h"
#include "menus/PauseCharacterStats.h"
#include "platform/ui/UILabel.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/script/ScriptedRun.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIScreenPlacement.h"
#include "platform/ui/UISystem.h"
#include "units/AttributesController.h"

namespace {

// Whole games on one save: the start-up with the developer option for stage 3 and a match
// script that plays the match to its end and leaves by the results screen's button.
class MatchRunTest : public FlowFixture {
 protected:
  MatchRunTest() { seed_ = kMatchSeed; }
  void AddSubsystems(Engine::EngineLoop& loop) override {
    FlowFixture::AddSubsystems(loop);
    if (script_.empty()) return;
    run_ = AddScriptedRun(loop, script_, "InitialScene", loadError_);
  }

  // Plays the stage with the script; the gold the match paid (the log's N) and the gold before it.
  void Play(const std::string& scriptName, int stage = 3) {
    PlayScript(std::filesystem::path(__FILE__).parent_path() / "scripts" / scriptName, stage);
  }
  void PlayScript(const std::filesystem::path& script, int stage) {
    script_ = script.string();
    Restart();
    ASSERT_NE(run_, nullptr) << loadError_;
    mark_ = log_->text().size();
    DeveloperMatch::Request(stage, std::nullopt);
    Engine::SceneManager::LoadScene("LogoScene");
    ASSERT_TRUE(FramesUntil([this] { return Logged().find("Match started:") != std::string::npos; }, 20000));
    goldBefore_ = LiveProfile().RestoreInt(SaveKey::GOLD);
    ASSERT_TRUE(FramesUntil([this] { return run_->finished() || run_->failed(); }, 20000)) << Logged();
    ASSERT_FALSE(run_->failed()) << Logged();
  }

  std::string Logged() const { return log_->text().substr(mark_); }
  // The N of the one "Match over: ... gold N (" line since the run began; -1 without one.
  int PaidGold(const std::string& result) const {
    const std::string text = Logged();
    const std::string head = "Match over: " + result + " stage 3 gold ";
    const size_t at = text.find(head);
    if (at == std::string::npos || text.find("Match over:", at + 1) != std::string::npos) return -1;
    return std::stoi(text.substr(at + head.size()));
  }
  static int Saved(const std::string& key) { return LiveProfile().RestoreInt(key); }

  std::string script_, loadError_;
  Engine::ScriptedRun* run_ = nullptr;
  size_t mark_ = 0;
  int goldBefore_ = 0;
};

TEST_F(MatchRunTest, AVictoryThenADefeatOnOneSave) {
  Play("stage3-victory.json");
  const int won = PaidGold("victory");
  ASSERT_GT(won, 0) << Logged();
  const std::string text = Logged();
  EXPECT_LT(text.find("Match over: victory"), text.find("Scene loaded: MainMenu_03"));
  EXPECT_EQ(Saved(SaveKey::GOLD), goldBefore_ + won);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_GOLD_AMOUNT), won);
  EXPECT_EQ(Saved("_map3_objective0"), 1);
  EXPECT_EQ(Saved("_wins"), 1);
  EXPECT_EQ(Saved("_map3_matchsPlayed"), 1);
  EXPECT_EQ(LiveProfile().RestoreString("_map3_gameMode"), "campaign");
  EXPECT_EQ(Saved("gameflow_fromCampaign"), 1);
  const auto chest = LiveProfile().GetChest(0);
  ASSERT_TRUE(chest) << "the match's chest waits in slot 0";
  EXPECT_EQ(chest->id, 1);

  // Both objective flags stored; a defeat pays by source only.
  LiveProfile().Save("_map3_objective1", 1, true);
  LiveProfile().Save("_map3_objective2", 1, true);
  Play("stage3-defeat.json");
  const int lost = PaidGold("defeat");
  ASSERT_GE(lost, 0) << Logged();
  EXPECT_NE(Logged().find("objectives 0 0)"), std::string::npos) << Logged();
  EXPECT_EQ(Saved(SaveKey::GOLD), goldBefore_ + lost);
  EXPECT_EQ(Saved("_defeats"), 1);
  EXPECT_EQ(Saved("_map3_matchsPlayed"), 2);
}

// The pause menu by its button and by the back key, its hero stats, resume, and the way back to
// the menu through the confirmation.
TEST_F(MatchRunTest, ThePauseMenuResumesAndLeadsBackToTheMenu) {
  PlayScript(std::filesystem::path(__FILE__).parent_path().parent_path() / "menus" / "input" / "pause-to-menu.json", 3);
  const std::string text = Logged();
  EXPECT_LT(text.find("Match resumed"), text.find("Back to the menu from the match"));
  EXPECT_NE(text.find("Scene loaded: MainMenu_03"), std::string::npos);
}

class MatchRunTouchTest : public MatchRunTest {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    MatchRunTest::AddSubsystems(loop);
    // As in the game: the script's touches reach the HUD's widgets in the same frame, and the
    // sensors the hero's AI looks with run.
    loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
  // The start-up with the developer option for stage 3 and the match script of this folder.
  void StartStage3With(const std::string& scriptName) {
    script_ = (std::filesystem::path(__FILE__).parent_path() / "scripts" / scriptName).string();
    Restart();
    ASSERT_NE(run_, nullptr) << loadError_;
    mark_ = log_->text().size();
    DeveloperMatch::Request(3, std::nullopt);
    Engine::SceneManager::LoadScene("LogoScene");
  }
};

// The HUD's auto toggle, pressed as a finger would: the AI walks the hero down the lane on its own,
// the item slots and the stick stay away, a pause and resume included, and a second press of the
// toggle, still on the screen, gives the hero and that HUD back.
TEST_F(MatchRunTouchTest, TheAutoToggleHandsTheHeroToItsAiAndBack) {
  ASSERT_NO_FATAL_FAILURE(StartStage3With("auto-mode.json"));
  const auto shown = [](const char* name) {
    const Engine::GameObject* object = Engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
  };
  const auto logged = [this](const char* text) { return Logged().find(text) != std::string::npos; };
  ASSERT_TRUE(FramesUntil([&] { return logged("Auto mode on:"); }, 20000)) << Logged();
  InputController* input = InputController::instance();
  ASSERT_TRUE(input && input->heroInfo);
  AttributesController& hero = *input->heroInfo;
  const Engine::Vector3 handedOverAt = hero.transform()->position();
  EXPECT_TRUE(input->autoMode);
  EXPECT_FALSE(hero.isPlayer);
  EXPECT_EQ(hero.behavior(), hero.behaviorAI.get());
  for (const char* moment : {"Auto mode on:", "Match resumed"}) {
    ASSERT_TRUE(FramesUntil([&] { return logged(moment); }, 20000)) << Logged();
    EXPECT_FALSE(shown(ItemManager::kGridPath)) << moment;
    EXPECT_FALSE(shown("JoystickPanel")) << moment;
    EXPECT_TRUE(shown("AutoModeBtn")) << moment;
  }

  ASSERT_TRUE(FramesUntil([&] { return logged("Auto mode off:"); }, 20000)) << Logged();
  const std::string text = Logged();
  EXPECT_LT(text.find("Auto mode on:"), text.find("% of the way to the enemy base")) << text;
  EXPECT_GT(Engine::Vector3::Distance(hero.transform()->position(), handedOverAt), 1.0f) << "the AI never walked the hero";
  EXPECT_FALSE(input->autoMode);
  EXPECT_TRUE(hero.isPlayer);
  EXPECT_EQ(hero.behavior(), hero.behaviorPlayer.get());
  EXPECT_TRUE(shown(ItemManager::kGridPath));
  EXPECT_EQ(shown("JoystickPanel"), input->m_joystickInput);
  EXPECT_EQ(text.find("has no variable"), std::string::npos) << "both graphs take the hand-over's variables";
  ASSERT_TRUE(FramesUntil([this] { return run_->finished() || run_->failed(); }, 600));
  EXPECT_FALSE(run_->failed()) << Logged();
}

// A stage started by the developer option, the menu never seen: the pause's hero page, opened by a
// press of the pause button, shows the hero's description and skill texts as after the menu.
TEST_F(MatchRunTouchTest, AStageRunsHeroPageShowsTheHerosTexts) {
  ASSERT_NO_FATAL_FAILURE(StartStage3With("pause-hero-page.json"));
  ASSERT_TRUE(FramesUntil([this] { return run_->finished() || run_->failed(); }, 20000)) << Logged();
  ASSERT_FALSE(run_->failed()) << Logged();
  Engine::GameObject* object = Engine::GameObject::Find("PauseCharacter");
  const PauseCharacterStats* page = object ? object->GetComponent<PauseCharacterStats>() : nullptr;
  ASSERT_NE(page, nullptr);
  const AttributesController& hero = *InputController::instance()->myHeroes.front();
  ASSERT_TRUE(hero.heroStats && hero.heroStats->heroStrings) << hero.sName;
  const HeroStrings& texts = *hero.heroStats->heroStrings;
  EXPECT_FALSE(texts.Description.str().empty());
  EXPECT_EQ(page->heroDescription->text(), texts.Description.str());
  EXPECT_EQ(page->heroName->text(), texts.HeroName.str());
  ASSERT_FALSE(texts.SkillsDescriptions.empty());
  EXPECT_EQ(page->skillName->text(), texts.SkillsDescriptions[static_cast<size_t>(page->selectedSkill)].SkillName.str());
  EXPECT_FALSE(page->skillDescription->text().empty());
  // The mark stands round the frame of the skill whose texts show.
  ASSERT_TRUE(page->skillSelectionMark);
  EXPECT_LT(Engine::Vector3::Distance(page->skillSelectionMark->transform()->position(),
                                      page->skillBorders[static_cast<size_t>(page->selectedSkill)]->position()),
            1.0f);
}

using MatchRunDrawTest = Unseeded<MatchRunTest>;

// The developer match keeps the stored team, and gives the slots the set-up never wrote (or that
// repeat a hero) heroes of their own: never one hero fielded twice.
TEST_F(MatchRunDrawTest, ADeveloperMatchFieldsTheStoredTeamWithoutRepeats) {
  LiveProfile().Save(SaveKey::PLAYER_HERO_1, 4, true);
  LiveProfile().Save(SaveKey::PLAYER_HERO_2, 4, true);
  Play("match-start.json", 16);
  std::vector<std::string> blue;
  int red = 0;
  std::istringstream lines(Logged());
  for (std::string line; std::getline(lines, line);) {
    if (const size_t at = line.find("Team: blue "); at != std::string::npos) blue.push_back(line.substr(at + 13));
    if (line.find("Team: red ") != std::string::npos) ++red;
  }
  ASSERT_EQ(static_cast<int>(blue.size()), red) << Logged();
  ASSERT_EQ(red, 3) << "stage 16 is a match of three heroes a side";
  std::sort(blue.begin(), blue.end());
  EXPECT_EQ(std::adjacent_find(blue.begin(), blue.end(), [](const std::string& a, const std::string& b) {
              return a.substr(0, a.find(" level")) == b.substr(0, b.find(" level"));
            }),
            blue.end())
      << Logged();
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::PLAYER_HERO_1), 4);
  EXPECT_NE(LiveProfile().RestoreInt(SaveKey::PLAYER_HERO_2), 4);
}

}  // namespace
