// The match's pause screen: pausing and resuming, its refusals, the hero panel's figures and texts
// inside its frame, the statistics page and the way back to the menu.
#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "../flow/MatchFixture.h"
#include "ButtonSweep.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "flow/AIStats.h"
#include "config/LiveProfile.h"
#include "flow/SceneInitializer.h"
#include "flow/TimeManager.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "control/NGHealthBar.h"
#include "menus/Options.h"
#include "menus/PauseCharacterStats.h"
#include "menus/PopUpFrame.h"
#include "menus/PopUpManager.h"
#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreenPlacement.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "units/AttributesController.h"
#include "units/HealthBar.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;

class PauseTest : public MatchFixture {
 protected:
  void Start(int stage = 3, Language language = Language::ENGLISH) {
    if (language == Language::ENGLISH)
      LanguageLoader::RunTable(Language::ENGLISH, false);
    else
      LanguageLoader::SwitchLanguage(language);
    UseStage(stage);
    ASSERT_TRUE(StartMatch());
    Frames(10);
    ASSERT_NE(pause(), nullptr);
  }
  static Options* pause() {
    Engine::GameObject* object = Engine::GameObject::Find("Pause");
    return object ? object->GetComponent<Options>() : nullptr;
  }
  static PauseCharacterStats* heroPanel() {
    Engine::GameObject* object = Engine::GameObject::Find("PauseCharacter");
    return object ? object->GetComponent<PauseCharacterStats>() : nullptr;
  }
  static bool HudShown() {
    Engine::GameObject* hud = Engine::GameObject::Find("UI Root/MatchHUD");
    return hud && !HealthBar::deactiveBar && !Options::HideInterface;
  }
  static int Events(const std::string& name) {
    int count = 0;
    std::ifstream in(AnalyticsController::eventLogPath());
    for (std::string line; std::getline(in, line);)
      if (line.find("\"" + name + "\"") != std::string::npos) ++count;
    return count;
  }
};

TEST_F(PauseTest, PausingTwiceBringsTheMatchBackAsItWas) {
  Start();
  LiveProfile().Save(TimeManager::kStoredTimeScaleKey, 1.5f, true);
  pause()->Pause();
  EXPECT_TRUE(pause()->paused);
  EXPECT_EQ(Engine::Time::timeScale(), 0);
  EXPECT_TRUE(Options::HideInterface);
  EXPECT_TRUE(HealthBar::deactiveBar);
  EXPECT_EQ(heroPanel()->transform()->localPosition().y, 0) << "the hero panel is the first page";
  EXPECT_TRUE(log_->Contains("Match paused"));

  pause()->Pause();
  EXPECT_FALSE(pause()->paused);
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f) << "the match's own speed comes back";
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(log_->Contains("Match resumed"));
}

TEST_F(PauseTest, RefusedInAnUnfinishedTutorialAndWhileInputIsOff) {
  Start();
  struct Case {
    Objective objective;
    int tutorialCompleted;
    bool inputs;
    bool pauses;
  };
  const Case cases[] = {{Objective::tutorial, 0, true, false}, {Objective::tryHero, 0, true, false},
                        {Objective::tryHero, 1, true, true},   {Objective::tutorial, 1, true, true},
                        {Objective::source, 0, false, false},  {Objective::source, 0, true, true}};
  for (const Case& c : cases) {
    MapInfoLoader::primaryObjective = c.objective;
    LiveProfile().Save(SaveKey::TUTORIAL_COMPLETED, c.tutorialCompleted, true);
    InputController::instance()->EnableInputs = c.inputs;
    pause()->Pause();
    EXPECT_EQ(pause()->paused, c.pauses) << static_cast<int>(c.objective) << " " << c.tutorialCompleted << " " << c.inputs;
    InputController::instance()->EnableInputs = true;
    if (pause()->paused) pause()->Pause();
  }
}

TEST_F(PauseTest, TheHeroPanelClosesIntoTheRunningMatch) {
  Start();
  pause()->Pause();
  heroPanel()->HideCharacterStats();
  EXPECT_FALSE(pause()->paused);
  EXPECT_GT(Engine::Time::timeScale(), 0);
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(heroPanel()->transform()->localPosition().y, -2000);
}

TEST_F(PauseTest, StatisticsPageCountsTheEnemyLosses) {
  Start();
  pause()->Pause();
  pause()->aiStats->matchDeadRedMinion = 12;
  MapInfoLoader::primaryObjective = Objective::timedSource;
  heroPanel()->ShowGameStats();
  EXPECT_EQ(pause()->minionsKilled->text(), "12 Minions Killed");
  EXPECT_EQ(pause()->hint->text(), "") << "a timed stage has no hint";
  EXPECT_EQ(pause()->objective1->text(), "");
  EXPECT_TRUE(pause()->paused) << "the statistics page keeps the match paused";
}

TEST_F(PauseTest, GoingBackAsksFirstThenLeavesWithTheFlagsCleared) {
  FirebaseController::InitAsync({});
  Start();
  ASSERT_TRUE(FirebaseController::isAvailable());
  for (const std::string* key : {&SaveKey::GAMEFLOW_FROM_CAMPAIGN, &SaveKey::GAMEFLOW_FROM_TUTORIAL})
    LiveProfile().Save(*key, 1, true);
  pause()->Pause();
  pause()->AskToMainMenu();
  PopUpManager* popups = PopUpManager::instance();
  ASSERT_TRUE(popups->onScreen);
  EXPECT_EQ(popups->curFrame, popups->confirmationPopUp);
  popups->confirmationPopUp->Confirm();
  EXPECT_TRUE(log_->Contains("Back to the menu from the match"));
  for (const std::string* key : {&SaveKey::GAMEFLOW_FROM_CAMPAIGN, &SaveKey::GAMEFLOW_FROM_QUICKMATCH,
                                 &SaveKey::GAMEFLOW_FROM_ARENAMATCH, &SaveKey::GAMEFLOW_FROM_ARENAMATCHPVP,
                                 &SaveKey::GAMEFLOW_FROM_TUTORIAL})
    EXPECT_EQ(LiveProfile().RestoreInt(*key, -1), 0) << *key;
  EXPECT_GT(Engine::Time::timeScale(), 0);
  EXPECT_GE(Events("v3levelFinished"), 1);
  EXPECT_GE(Events("campaining_stage03_quit"), 1);
}

// The pause hides the bars over the units; leaving through "Menu" and starting the next match
// shows them again from its first frames.
TEST_F(PauseTest, TheNextMatchAfterPauseAndMenuShowsTheHealthBars) {
  Start();
  // As a player would: past the loading screen's dismissal, which waits for the first tap.
  ASSERT_TRUE(FramesUntil([] { return !Scene().IsInvoking("DismissLoading"); }, 600));
  pause()->Pause();
  ASSERT_TRUE(NGHealthBar::deactiveBar);
  pause()->AskToMainMenu();
  PopUpManager::instance()->confirmationPopUp->Confirm();
  ASSERT_TRUE(RunUntilScene("MainMenu_03", 4000)) << log_->text();
  Frames(10);

  log_ = std::make_unique<Engine::LogCapture>();
  UseStage(3);
  ASSERT_TRUE(StartMatch());
  Frames(30);
  const std::vector<NGHealthBar*> bars = Engine::GameObject::FindObjectsOfType<NGHealthBar>();
  ASSERT_FALSE(bars.empty());
  for (const NGHealthBar* bar : bars) EXPECT_TRUE(bar->visible()) << bar->gameObject()->name();
  EXPECT_FALSE(HealthBar::deactiveBar);
  EXPECT_FALSE(Options::HideInterface);
}

TEST_F(PauseTest, LeavingATryHeroMatchSendsNothing) {
  FirebaseController::InitAsync({});
  Start();
  MapInfoLoader::primaryObjective = Objective::tryHero;
  pause()->CallMainMenu();
  EXPECT_EQ(Events("v3levelFinished"), 0);
  EXPECT_EQ(Events("campaining_stage03_quit"), 0);
}

TEST_F(PauseTest, TheWindowGoingToTheBackgroundPausesOnce) {
  Start();
  Engine::Application::ReportPause(true);
  EXPECT_TRUE(pause()->paused);
  Engine::Application::ReportPause(false);
  Engine::Application::ReportPause(true);
  EXPECT_TRUE(pause()->paused) << "an already stopped match is not toggled back";
}

// The bars map the game's stat ranges onto 0..1; the level-up steps of the skills.
TEST(PauseCharacterFigures, BarsAndLevelUpSteps) {
  EXPECT_FLOAT_EQ(PauseCharacterStats::MovementBar(160), 1);
  EXPECT_FLOAT_EQ(PauseCharacterStats::ArmorBar(11), 0.5f);
  EXPECT_FLOAT_EQ(PauseCharacterStats::HealthBar(290), 0.5f);
  EXPECT_FLOAT_EQ(PauseCharacterStats::DamageBar(7), 0);
  EXPECT_FLOAT_EQ(PauseCharacterStats::RangeBar(12), 1);
  EXPECT_EQ(PauseCharacterStats::LevelForNextStep(3, 1), 10);
  EXPECT_EQ(PauseCharacterStats::LevelForNextStep(0, 3), 7);
  EXPECT_EQ(PauseCharacterStats::LevelForNextStep(2, 8), 17);
  EXPECT_EQ(PauseCharacterStats::ShortFloat(2.5f), "2.5");
  EXPECT_EQ(PauseCharacterStats::ShortFloat(0.1f), "0.1");
}

TEST_F(PauseTest, HeroPanelAtTheLevelCapShowsNoNextValues) {
  Start();
  AttributesController* hero = InputController::instance()->myHeroes.front().get();
  hero->levelCurrent = 40;
  pause()->Pause();
  PauseCharacterStats* panel = heroPanel();
  EXPECT_EQ(panel->heroLevelNextHealth->text(), "");
  EXPECT_EQ(panel->heroLevelNextRange->text(), "");
  for (const auto& arrow : panel->heroNextLevelArrows) EXPECT_FALSE(arrow->enabled());
  hero->levelCurrent = 10;
  hero->skillPoints = 1;
  panel->SelectSkill(4);
  EXPECT_TRUE(panel->skillLevelUp->activeSelf()) << "the ultimate at level 0 opens from hero level 5";
  hero->skillPoints = 0;
  panel->RefreshSkillPanel();
  EXPECT_FALSE(panel->skillLevelUp->activeSelf()) << "no point, no level-up";
}

// The hero page's frame: the panel's sprite, its drawn line and the rounding of its corners.
constexpr const char* kHeroPageFrame = "UI Root/PauseCharacter/Background";
constexpr float kHeroPageEdge = 8;

// The smallest text a player reads on the pause pages; a label may ask for less, never shrink below.
constexpr int kReadableSize = 16;

// The size the label's text is drawn at: its own, or smaller when shrunk into its box.
int DrawnSize(const Engine::UILabel& label) {
  if (label.overflowMethod != Engine::UILabel::Overflow::ShrinkContent) return label.fontSize();
  Engine::TextSettings settings;
  settings.font = Engine::UIFontSystem::instance().Resolve(label.font());
  settings.fontSize = static_cast<float>(label.fontSize());
  settings.maxWidth = static_cast<float>(label.width());
  settings.maxHeight = static_cast<float>(label.height());
  settings.shrinkToFit = true;
  return static_cast<int>(Engine::UIFontSystem::instance().layout().Layout(label.text(), settings).fontSize);
}

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return o.x1 > x0 + 0.5f && o.x0 < x1 - 0.5f && o.y1 > y0 + 0.5f && o.y0 < y1 - 0.5f; }
};
Box BoxOf(const Engine::UIWidget& widget) {
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Engine::Vector3& c : widget.worldCorners())
    box = {std::min(box.x0, c.x), std::min(box.y0, c.y), std::max(box.x1, c.x), std::max(box.y1, c.y)};
  return box;
}

// The labels on show below `page`, one line per fault: a text drawn below the readable size
// (shrunk into a box too small for it), a text that does not fit its own box, and two boxes with
// text that overlap, so that one label's lines run into its neighbour's column.
std::vector<std::string> UnreadableLabels(const std::string& page) {
  std::vector<std::pair<std::string, Engine::UILabel*>> shown;
  for (const auto& [path, label] : VisibleLabels())
    if (path.starts_with(page + "/")) shown.emplace_back(path, label);
  std::vector<std::string> faults;
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto& [path, label] = shown[i];
    const std::string quoted = path + " \"" + label->text() + "\"";
    if (const int size = DrawnSize(*label); size < std::min(kReadableSize, label->fontSize()))
      faults.push_back(quoted + " shrinks to " + std::to_string(size) + " px");
    if (!label->fits()) faults.push_back(quoted + " overruns its box");
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (BoxOf(*label).Overlaps(BoxOf(*shown[j].second))) faults.push_back(quoted + " lies on " + shown[j].first);
  }
  return faults;
}

// The hero's description prints within the stats column below it (the names' left edge to the next
// values' right edge): a full Persian line ran left past it. Empty when it does.
std::string DescriptionOutsideTheStatsColumn() {
  Box column{1e9f, 0, -1e9f, 0};
  for (Engine::UILabel* label : Engine::GameObject::Find("UI Root/PauseCharacter/Stats")->GetComponentsInChildren<Engine::UILabel>()) {
    const Box box = BoxOf(*label);
    column.x0 = std::min(column.x0, box.x0), column.x1 = std::max(column.x1, box.x1);
  }
  Engine::UILabel* description =
      Engine::GameObject::Find("UI Root/PauseCharacter/HeroDescription")->GetComponent<Engine::UILabel>();
  const Box box = BoxOf(*description);
  const float half = description->printedSize().x * description->transform()->lossyScale().x / 2, middle = (box.x0 + box.x1) / 2;
  if (middle - half + 0.5f >= column.x0 && middle + half - 0.5f <= column.x1) return "";
  return "\"" + description->text() + "\" prints outside the stats column";
}

// A language and the first of three heroes in a row: five teams show the fifteen heroes.
class PauseTextsTest : public PauseTest, public ::testing::WithParamInterface<std::tuple<Language, int>> {
 protected:
  // The texts the menu's hero cards hand the team's records, which a match started here lacks.
  static void GiveTheTeamItsTexts() {
    for (const auto& hero : InputController::instance()->myHeroes)
      if (hero->heroStats) HeroSelectionTemplate::GiveTexts(*hero->heroStats);
  }
};

// The skill texts that fill their box to its edge (the Persian ones most) reached over the panel's
// edge: the box stood past it. Every text reads at a readable size inside its own box: the Persian
// hero description shrank to 7 px, the two-line "Current Level" headings to 9 px, and the Russian
// "Next Level" heading ran into the description above it.
TEST_P(PauseTextsTest, EveryHeroAndSkillTextStaysInsideTheHeroPage) {
  const auto [language, first] = GetParam();
  ChooseHeroes({first, first + 1, first + 2});
  Start(3, language);
  GiveTheTeamItsTexts();
  const auto& team = InputController::instance()->myHeroes;
  // A point to spend, as at the match's start: the level-up caption is on show with the rest.
  for (const auto& hero : team) hero->skillPoints = 1;
  pause()->Pause();
  PauseCharacterStats* panel = heroPanel();
  for (size_t hero = 0; hero < team.size(); ++hero) {
    panel->SelectHero(static_cast<int>(hero));
    for (int skill = 1; skill <= 4; ++skill) {
      panel->SelectSkill(skill);
      Frames(1);
      const std::string where = team[hero]->sName + ", skill " + std::to_string(skill);
      ASSERT_FALSE(panel->skillDescription->text().empty()) << where;
      EXPECT_EQ(LabelsOutside(kHeroPageFrame, kHeroPageEdge, "UI Root/PauseCharacter"), std::vector<std::string>{})
          << where;
      EXPECT_EQ(UnreadableLabels("UI Root/PauseCharacter"), std::vector<std::string>{}) << where;
      EXPECT_EQ(DescriptionOutsideTheStatsColumn(), "") << where;
    }
  }
  panel->ShowGameStats();
  Frames(1);
  EXPECT_EQ(UnreadableLabels("UI Root/Pause/Panel"), std::vector<std::string>{});
}

// The skill kept from the last pause is the one the page opens on: its text and the mark round its
// frame. The mark stood on no skill at all, and the ultimate's golden rim read as the mark.
TEST_F(PauseTest, TheMarksStandOnTheHeroAndSkillThePageShows) {
  Start();
  const AttributesController& hero = *InputController::instance()->myHeroes.front();
  ASSERT_TRUE(hero.heroStats);
  HeroSelectionTemplate::GiveTexts(*hero.heroStats);
  pause()->Pause();
  PauseCharacterStats* panel = heroPanel();
  const auto markedOn = [](const Engine::Ref<Engine::UIScreenPlacement>& mark,
                           const std::vector<Engine::Ref<Engine::Transform>>& frames) {
    for (size_t i = 0; i < frames.size(); ++i)
      if (Engine::Vector3::Distance(mark->transform()->position(), frames[i]->position()) < 1) return static_cast<int>(i);
    return -1;
  };
  ASSERT_TRUE(panel->heroSelectionMark && panel->skillSelectionMark) << "the page has both marks";
  EXPECT_EQ(markedOn(panel->heroSelectionMark, panel->heroBorders), 0);
  EXPECT_EQ(markedOn(panel->skillSelectionMark, panel->skillBorders), 0);
  panel->SelectSkill(3);
  EXPECT_EQ(markedOn(panel->skillSelectionMark, panel->skillBorders), 2);
  panel->HideCharacterStats();
  Frames(2);
  pause()->Pause();
  EXPECT_EQ(markedOn(panel->skillSelectionMark, panel->skillBorders), 2) << "the next pause opens on the same skill";
  EXPECT_EQ(panel->skillName->text(), hero.heroStats->heroStrings->SkillsDescriptions[2].SkillName.str());
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndTeams, PauseTextsTest,
                         ::testing::Combine(::testing::Values(Language::ENGLISH, Language::PTBR, Language::RUSSIAN,
                                                                      Language::CHINESE, Language::JAPANESE, Language::SPANISH,
                                                                      Language::FRENCH, Language::GERMAN, Language::KOREAN,
                                                                      Language::PERSIAN),
                                            ::testing::Values(0, 3, 6, 9, 12)),
                         [](const auto& info) {
                           return std::string(InfoOf(std::get<0>(info.param)).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
