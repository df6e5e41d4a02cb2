/*
 * Plays the tutorial match frame by frame and checks the director's lesson, the scene's objects,
 * the game log and the analytics log. Each test begins with StartTutorial, directly or through
 * ToAttackLesson, and then moves on by touches, by game time or by calling the director's event
 * methods itself. The welcome and the walk are played with touches; later lessons are completed by
 * calls such as OnKilledTutorialMinion, so nothing has to die for real. Lessons follow one another
 * in a fixed order, so a test reaches a late one by passing through those before it. Frame counts
 * assume 60 frames to the second.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ButtonSweep.h"
#include "TutorialFixture.h"
#include "config/SaveKey.h"
#include "control/InGameTextBox.h"
#include "control/InputController.h"
#include "control/NGInGameHeroIcon.h"
#include "config/LiveProfile.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "localization/tables/StringsEN.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/nav/PathGridComponent.h"
#include "platform/rendering/Camera.h"
#include "platform/script/PressAim.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTriggers.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

using ::testing::ElementsAre;
using Lesson = TutorialManager::TutorialLessons;

namespace {

class TutorialManagerTest : public TutorialFixture {};

TEST_F(TutorialManagerTest, SetUpWeakensTheSceneToTheTutorialsPace) {
  ASSERT_TRUE(StartTutorial()) << log_->text();
  TutorialManager& director = Director();
  EXPECT_EQ(director.lesson(), Lesson::_Welcome);

  int minions = 0;
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag("Minion")) {
    const auto* minion = object->GetComponent<AttributesController>();
    // Tagged objects that carry no attributes are passed over and not counted; the count checked
    // after the loop keeps the test from passing when no minion was examined at all.
    if (!minion) continue;
    ++minions;
    EXPECT_EQ(minion->levelCurrent, 0);
    EXPECT_EQ(minion->hpCurrent, 15);
    EXPECT_EQ(minion->hpMax, 15);
    EXPECT_FLOAT_EQ(minion->damage, 0.1f);
    EXPECT_FLOAT_EQ(minion->armor, 0);
  }
  EXPECT_GT(minions, 0);

  EXPECT_EQ(Engine::GameObject::Find("BlueTower1"), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("RedTower1"), nullptr);
  Engine::GameObject* place = Engine::GameObject::Find("RedTower2");
  ASSERT_NE(place, nullptr);
  // The attributes are searched for from the tower's place downwards, so they may sit on a child
  // object instead of on the place itself.
  const AttributesController* tower = place->GetComponentInChildren<AttributesController>();
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->hpCurrent, 70);
  EXPECT_EQ(tower->hpMax, 70);
  EXPECT_FLOAT_EQ(tower->damage, 5);
  EXPECT_FLOAT_EQ(tower->armor, 0);
  EXPECT_FLOAT_EQ(tower->attackRange, 9);
  EXPECT_TRUE(tower->cannotAttack);

  ASSERT_FALSE(director.HeroAttributes02.empty());
  const AttributesController* red = director.HeroAttributes02.front().get();
  EXPECT_FLOAT_EQ(red->armor, 0);
  EXPECT_FLOAT_EQ(red->damage, 3);
  EXPECT_EQ(red->hpCurrent, 100);
  EXPECT_EQ(red->hpMax, 100);
  // The hero's numbers are already set while its object is still switched off, so they are read
  // through the director's list and not by a search of the scene.
  EXPECT_FALSE(red->gameObject()->activeSelf()) << "red heroes wait for the last lesson";

  ASSERT_FALSE(director.HeroAttributes01.empty());
  const AttributesController* hero = director.HeroAttributes01.front().get();
  EXPECT_EQ(hero->hpCurrent, hero->hpMax - 5) << "5 points that ignore armour";
  EXPECT_EQ(hero->skillPoints, 0);

  EXPECT_TRUE(director.sendEvents) << "a first play reports its steps";
  EXPECT_TRUE(director.skipBtn && director.skipBtn->activeSelf());
  EXPECT_EQ(Engine::GameObject::Find("PauseButton"), nullptr) << "no pause in a first play";
  EXPECT_EQ(director.cameraPath01.size(), static_cast<size_t>(director.totalPathPoints));
  EXPECT_GE(director.minionsSpawnPoints.size(), 10u);
}

// Skip keeps to the top-right corner at every shape of screen: above the minimap, whole, and a
// finger aimed at it (as the scripted "press" aims) lands on it.
TEST_F(TutorialManagerTest, TheSkipButtonStaysClearOfTheMinimapAtEveryScreenShape) {
  ASSERT_TRUE(StartTutorial()) << log_->text();
  const Engine::GameObject* minimapObject = Engine::GameObject::Find("MinimapCamera");
  ASSERT_NE(minimapObject, nullptr);
  const Engine::Rect map = minimapObject->GetComponent<Engine::Camera>()->rect;
  // The first entry spells out std::pair because the list's element type is deduced from it; the
  // bare braces after it convert to that type.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}, {2340, 1080}, {800, 480}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    UseScreenSize(width, height);
    // The corners are read after two frames at the new size, so that the interface has had time to
    // lay itself out again.
    Frames(2);
    // The low bounds start far above any screen size so that the first corner replaces them; the
    // high ones start at 0.
    float top = 0, bottom = 1e9f, left = 1e9f, right = 0;
    for (const Engine::Vector3& corner : Director().skipBtn->GetComponent<Engine::UIWidget>()->worldCorners()) {
      top = std::max(top, corner.y), bottom = std::min(bottom, corner.y);
      left = std::min(left, corner.x), right = std::max(right, corner.x);
    }
    // The minimap's rect is in fractions of the screen, measured from the bottom, while the
    // corners are in pixels. A map ending at 0.25 of a 720-pixel screen would need the button's
    // lowest corner above 180.
    EXPECT_GT(bottom, (map.y + map.height) * static_cast<float>(height)) << "above the minimap";
    EXPECT_TRUE(left >= 0 && right <= static_cast<float>(width) && top <= static_cast<float>(height));
    const std::optional<Engine::PressAim> aim = Engine::AimPress(*Director().skipBtn);
    ASSERT_TRUE(aim);
    EXPECT_TRUE(aim->onTarget) << aim->Miss();
  }
}

TEST_F(TutorialManagerTest, AReplayShowsNoSkipButtonAndReportsNothing) {
  // Saved before the match starts, because the flags below are checked right after StartTutorial
  // with no frame run in between.
  LiveProfile().Save(SaveKey::TUTORIAL_COMPLETED, 1, true);
  ASSERT_TRUE(StartTutorial()) << log_->text();
  EXPECT_FALSE(Director().sendEvents);
  EXPECT_FALSE(Director().skipBtn->activeSelf());
  EXPECT_NE(Engine::GameObject::Find("PauseButton"), nullptr);
  Frames(30);
  Tap();
  EXPECT_EQ(Director().lesson(), Lesson::_WalkingLesson) << "the lessons run the same";
  EXPECT_TRUE(ReportedSteps().empty());
}

TEST_F(TutorialManagerTest, TheWalkCountsHeldTimeAndEndsOnALaterTouch) {
  struct Case {
    const char* what;
    std::vector<int> presses;  // frames held, one press each
    bool walked;
  };
  // Both the number of presses and the time held matter. Three presses of 10 frames make 30
  // frames, half a second, and pass; three of 5 make 15 and fail. A single press of 290 frames,
  // about 4.83 s, fails although it is far longer than the passing taps together, since one press
  // alone has to last 5 s.
  const Case cases[] = {
      {"three quick taps, 0.5 s held in all", {10, 10, 10}, true},
      {"three taps too short", {5, 5, 5}, false},
      {"one press of 5 s", {300}, true},
      {"one press just short of 5 s", {290}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, so that held time, walkingCompleted and saved progress do not
    // carry over from the case before.
    RestartFresh();
    ASSERT_TRUE(StartTutorial()) << log_->text();
    Frames(30);
    Tap();  // the welcome
    ASSERT_EQ(Director().lesson(), Lesson::_WalkingLesson);
    Frames(5);
    for (int held : c.presses) {
      // The case gives the length of the whole press and Tap is passed one frame fewer: 299 for
      // the 5 s press, 9 for each quick tap.
      Tap(held - 1);
      Frames(5);
    }
    EXPECT_EQ(Director().walkingCompleted, c.walked);
    EXPECT_EQ(Director().lesson(), Lesson::_WalkingLesson) << "the walk alone never ends the lesson";
    // This touch has to be short. After the three 5-frame taps it adds about 2 frames to 15, well
    // under the 30 that pass, so it cannot complete the walk by itself; after a completed walk it
    // is the later touch that moves the lesson on.
    Tap();
    EXPECT_EQ(Director().lesson(), c.walked ? Lesson::_AttackLesson : Lesson::_WalkingLesson);
  }
}

TEST_F(TutorialManagerTest, TouchesWhileTheGameTimeIsPausedCompleteNothing) {
  ASSERT_TRUE(StartTutorial()) << log_->text();
  Frames(30);
  Director().ToggleMatchTutorial();  // the how-to-win panel holds the match still
  Frames(30);
  // The same tap is made twice, once under the panel and once after it closes, so the pause is
  // what makes the difference and not the touch.
  Tap();
  EXPECT_EQ(Director().lesson(), Lesson::_Welcome);
  Director().ToggleMatchTutorial();
  Frames(30);
  Tap();
  EXPECT_EQ(Director().lesson(), Lesson::_WalkingLesson);
}

// Lessons after the walk, driven by the calls that complete them, in the order they must come.
class TutorialLessonsTest : public TutorialFixture {
 protected:
  // The first tap closes the welcome, the 300-frame press completes the walk in one go, and the
  // last tap is the later touch that ends the walking lesson. A failed ASSERT here returns from
  // this helper, not from the test that called it.
  void ToAttackLesson() {
    ASSERT_TRUE(StartTutorial()) << log_->text();
    Frames(30);
    Tap();
    Tap(300);
    Tap();
    ASSERT_EQ(Director().lesson(), Lesson::_AttackLesson);
  }
  // Each lesson lasts past its camera flight, as a player's does.
  void ToCastLesson() {
    ToAttackLesson();
    Seconds(3);
    // Two reported kills end the attack lesson, and raising a skill ends the next one. Both
    // changes happen inside the calls, so the lesson is checked without running a frame.
    Director().OnKilledTutorialMinion();
    Director().OnKilledTutorialMinion();
    ASSERT_EQ(Director().lesson(), Lesson::_SelectSkillLesson);
    Director().OnSkillLevelIncrease(1);
    ASSERT_EQ(Director().lesson(), Lesson::_CastSkillLesson);
    Seconds(3);
  }
};

TEST_F(TutorialLessonsTest, HalfHealthFloorHoldsInTheAttackLesson) {
  ToAttackLesson();
  AttributesController* hero = Director().HeroAttributes01.front().get();
  // The first argument is a change in health, not a new value. From 95 points it would be -93,
  // leaving 2, so the hero is hurt far below half but still alive when the director lifts it back.
  hero->SetCurrentHealth(-(hero->hpCurrent - 2), true, nullptr);
  Frames(1);
  EXPECT_EQ(hero->hpCurrent, hero->hpMax / 2);
}

// The level the select-skill lesson gives shows under the hero's portrait, as the level it started on.
TEST_F(TutorialLessonsTest, ThePortraitShowsTheLevelTheSelectSkillLessonGives) {
  // The labels expected below are in English, so that table is loaded before the match starts.
  StringsEN::LoadLanguage();
  ToAttackLesson();
  const NGInGameHeroIcon* portrait = InputController::instance()->Portrait(0);
  ASSERT_TRUE(portrait && portrait->levelLabel);
  EXPECT_EQ(portrait->levelLabel->text(), "Lv.1");
  Seconds(3);
  Director().OnKilledTutorialMinion();
  Director().OnKilledTutorialMinion();
  ASSERT_EQ(Director().lesson(), Lesson::_SelectSkillLesson);
  // The second level comes as the lesson opens, before any skill is raised. No frame runs after
  // the second kill, so the attributes and the portrait's label must both be up to date when that
  // call returns.
  EXPECT_EQ(Director().HeroAttributes01.front()->levelCurrent, 2);
  EXPECT_EQ(portrait->levelLabel->text(), "Lv.2");
}

TEST_F(TutorialLessonsTest, ACastLessonWithoutACastRepeatsWithTwoNewMinionsAndTheSameThreshold) {
  ToCastLesson();
  TutorialManager& director = Director();
  EXPECT_EQ(director.skillMinions.size(), 2u);
  director.OnKilledTutorialMinion();
  director.OnKilledTutorialMinion();
  EXPECT_EQ(director.lesson(), Lesson::_CastSkillLesson);
  // Two kills without a cast put the count back to 0 instead of ending the lesson, so the next
  // round again needs two.
  EXPECT_EQ(director.skillLessonKills, 0);
  Seconds(3.0f);
  EXPECT_EQ(director.skillMinions.size(), 2u);
  Seconds(0.3f);
  // The first pair stays in the list, as its deaths were only reported, so the new pair makes 2 +
  // 2 = 4. The checks at 3.0 s and 3.3 s stand on either side of the delay.
  EXPECT_EQ(director.skillMinions.size(), 4u) << "two more after 3.15 s";
  director.OnKilledTutorialMinion();
  EXPECT_EQ(director.lesson(), Lesson::_CastSkillLesson) << "the threshold stays two";
  // Set between the two kills, while the test of the whole order sets it before both. Either way
  // it is in place when the second kill is counted.
  director.usedSkill = 1;
  director.OnKilledTutorialMinion();
  // The how-to-win panel comes first; its OK completes the lesson.
  Seconds(1.5f);
  ASSERT_TRUE(director.matchTutorialObject && director.matchTutorialObject->activeSelf());
  EXPECT_TRUE(UnitServices::matchPause().paused()) << "the panel holds the match";
  director.matchTutorialButton->OnClick();
  EXPECT_EQ(director.lesson(), Lesson::_ObjectiveLesson);
}

TEST_F(TutorialLessonsTest, TheLessonsRunInOrderAndReportEachStepOnce) {
  ToCastLesson();
  TutorialManager& director = Director();
  director.usedSkill = 1;
  director.OnKilledTutorialMinion();
  director.OnTowerDestroyed();  // a red tower before lesson 7 completes nothing
  director.OnKilledTutorialMinion();
  Seconds(1.2f);
  // Pressed while the panel still fades in: it hides once shown, and the match goes on.
  director.matchTutorialButton->OnClick();
  ASSERT_EQ(director.lesson(), Lesson::_ObjectiveLesson);
  // A second for the fade to finish and the panel to hide. The lesson has already moved on by
  // then, which is why HOW TO WIN HIDDEN comes after OBJECTIVE STARTED in the expected log.
  Frames(60);
  EXPECT_FALSE(director.matchTutorialObject->activeSelf());
  EXPECT_FALSE(UnitServices::matchPause().paused());
  // The camera tour flies the objective's waypoints and comes back to the hero.
  ASSERT_TRUE(FramesUntil([&] { return director.lesson() == Lesson::_TowerLesson; }, 1800)) << log_->text();
  director.OnOutOfBase();
  Frames(1);
  director.OnOutOfBase();  // once is enough
  ASSERT_EQ(director.lesson(), Lesson::_TowerWarningLesson);
  director.OnTowerDestroyed();
  ASSERT_EQ(director.lesson(), Lesson::_Match);
  Seconds(6.5f);
  director.CompleteMatch();  // the last lesson ends once
  // The fall of the red base reaches the ending by a second route after CompleteMatch. ElementsAre
  // compares whole lists, so a second MATCH COMPLETE or a second 09 would fail below just as a
  // missing one would.
  Scene().OnDestroyNexus(Engine::LayerMask::NameToLayer("RedStructures"));
  Frames(2);

  EXPECT_THAT(LessonLines(),
              ElementsAre("TUTORIAL STARTED", "WELCOME STARTED", "WELCOME COMPLETE", "WALKING STARTED",
                          "WALKING COMPLETE", "ATTACK STARTED", "ATTACK COMPLETE", "SELECT SKILL STARTED",
                          "SELECT SKILL COMPLETE", "CAST SKILL STARTED", "HOW TO WIN SHOWN", "CAST SKILL COMPLETE",
                          "OBJECTIVE STARTED", "HOW TO WIN HIDDEN", "OBJECTIVE COMPLETE",
                          "TOWER STARTED", "TOWER COMPLETE", "TOWER WARNING STARTED", "TOWER WARNING COMPLETE",
                          "MATCH STARTED", "MATCH COMPLETE"));
  EXPECT_THAT(ReportedSteps(), ElementsAre("00", "01", "02", "03", "04", "05", "06", "07", "08", "09"));
}

TEST_F(TutorialLessonsTest, SkippingReportsTheNextStepAndEndsTheMatchAsAVictory) {
  ToAttackLesson();
  Director().SkipTutorial();
  Frames(2);
  EXPECT_FALSE(Director().skipBtn->activeSelf());
  // The list goes from 01 straight to 03: a skip from the attack lesson leaves 02 unreported.
  EXPECT_THAT(ReportedSteps(), ElementsAre("00", "01", "03"));
  EXPECT_EQ(AnalyticsLines("v3tutorialSkipped"), 1);
  EXPECT_TRUE(FramesUntil([this] { return log_->Contains("Match over: victory stage -1"); }, 1200)) << log_->text();
}

// Skipped in the walking lesson, its text and the ring on the joystick go with the match; the results
// show no row for the objectives a tutorial does not have.
TEST_F(TutorialLessonsTest, TheResultsOfASkipShowNoLessonTextNoRingAndNoEmptyObjectiveRow) {
  ASSERT_TRUE(StartTutorial()) << log_->text();
  Frames(30);
  Tap();
  ASSERT_EQ(Director().lesson(), Lesson::_WalkingLesson);
  InGameTextBox* box = InGameTextBox::instance();
  ASSERT_TRUE(box && box->m_containter && box->m_containter->activeInHierarchy());
  // Adds 1 for each ring that is active together with its parents; an empty entry adds 0.
  // Director() is static, so the lambda needs no capture.
  const auto shownRings = [] {
    int shown = 0;
    for (const auto& ring : Director().interfaceHighLights) shown += ring && ring->activeInHierarchy();
    if (Director().tutorialHighlight) shown += Director().tutorialHighlight->gameObject()->activeInHierarchy();
    return shown;
  };
  // The ring is expected here only with joystick input. The check for 0 after the skip holds for
  // either kind of input.
  if (InputController::instance()->joystickInput()) {
    ASSERT_GT(shownRings(), 0);
  }
  Director().SkipTutorial();
  ASSERT_TRUE(FramesUntil([] { return PostMatch::inScreen; }, 1200)) << log_->text();
  EXPECT_FALSE(box->m_containter->activeInHierarchy());
  EXPECT_EQ(shownRings(), 0);
  const Engine::GameObject* bonus = Engine::GameObject::Find("RowVictoryBonus");
  ASSERT_NE(bonus, nullptr);
  const Engine::Transform* rewards = bonus->transform()->parent();
  // The rows are looked up under the shared parent and each must be found, so a hidden row has to
  // exist and be switched off; a missing one fails.
  for (const auto& [row, shown] : {std::pair{"RowVictoryBonus", true}, {"RowObjective1", false}, {"RowObjective2", false}}) {
    const Engine::Transform* object = rewards->Find(row);
    ASSERT_NE(object, nullptr) << row;
    EXPECT_EQ(object->gameObject()->activeInHierarchy(), shown) << row;
  }
  // TOTAL follows the last row shown at about a row's spacing, leaving no room for the hidden ones.
  const float spacing = rewards->Find("RowMinions")->localPosition().y - bonus->transform()->localPosition().y;
  const float gap = bonus->transform()->localPosition().y - rewards->Find("RowTotal")->localPosition().y;
  // Heights fall down the list. With rows at 0 and -40, TOTAL belongs near -80: a gap of 40,
  // inside 20 to 60. Room left for even one hidden row would make the gap 80 and fail.
  EXPECT_GT(gap, spacing * 0.5f);
  EXPECT_LT(gap, spacing * 1.5f);
}

// Won by destroying the enemy base, the tutorial's results show no skip button beside them.
TEST_F(TutorialLessonsTest, TheResultsOfAWonTutorialLeaveNoSkipButton) {
  ToAttackLesson();
  // Checked before the base falls, so that the final check shows a button that went away and not
  // one that was missing from the start.
  ASSERT_TRUE(Director().skipBtn->activeInHierarchy());
  Scene().OnDestroyNexus(Engine::LayerMask::NameToLayer("RedStructures"));
  ASSERT_TRUE(FramesUntil([] { return PostMatch::inScreen; }, 1200)) << log_->text();
  EXPECT_FALSE(Director().skipBtn->activeInHierarchy());
}

}  // namespace

namespace {

class TutorialPlacementTest : public TutorialFixture {};

TEST_F(TutorialPlacementTest, LessonMinionsNeverSpawnWithinReachOfTheHero) {
  ASSERT_TRUE(StartTutorial()) << log_->text();
  TutorialManager& director = Director();
  const Engine::Vector3 first = director.minionsSpawnPoints.front()->position();
  // Right on a point: the nearest other point; with every point that close: the place itself.
  const Engine::Vector3 chosen = director.NearestMinionSpawnPoint(first);
  EXPECT_GT(Engine::Vector3::Distance(chosen, first), 2.1f);
  // The director's points are set aside while the short lists are tried, and given back at the end
  // so that it finishes the test with its full set.
  std::vector<Engine::Ref<Engine::Transform>> points = std::move(director.minionsSpawnPoints);
  director.minionsSpawnPoints = {points.front()};
  // At 2.0 from the one point left, the place is still too close to it, so the method returns the
  // place it was given. The empty list below must end the same way.
  const Engine::Vector3 near = first + Engine::Vector3{2.0f, 0, 0};
  EXPECT_EQ(director.NearestMinionSpawnPoint(near), near);
  director.minionsSpawnPoints.clear();
  EXPECT_EQ(director.NearestMinionSpawnPoint(near), near);
  director.minionsSpawnPoints = std::move(points);
}

TEST_F(TutorialPlacementTest, AVolumeWithOneActivationFiresOnItsFirstEntryAndFirstExitOnly) {
  ASSERT_TRUE(StartTutorial()) << log_->text();
  Engine::GameObject* volume = Engine::GameObject::Create("Volume");
  auto* events = volume->AddComponent<TutorialTriggetEvents>();
  events->onEnter = events->onExit = true;
  // Entries and exits are counted apart, so a limit of 1 still allows one of each.
  events->timesToActivate = 1;
  events->onEnterEvent = "CameraZoomIn";
  events->onExitEvent = "CameraZoomOut";
  InputController* input = InputController::instance();
  // The zoom serves as the probe: CameraZoomIn sets it to 0 and CameraZoomOut to 1. It is put back
  // to 0.5, a value neither event gives, so finding 0.5 afterwards means nothing was sent.
  input->currentZoom = 0.5f;
  events->OnTriggerEnter(nullptr);
  EXPECT_FLOAT_EQ(input->currentZoom, 0);
  input->currentZoom = 0.5f;
  events->OnTriggerEnter(nullptr);
  EXPECT_FLOAT_EQ(input->currentZoom, 0.5f) << "the second entry sends nothing";
  events->OnTriggerExit(nullptr);
  EXPECT_FLOAT_EQ(input->currentZoom, 1);
  input->currentZoom = 0.5f;
  events->OnTriggerExit(nullptr);
  EXPECT_FLOAT_EQ(input->currentZoom, 0.5f);
  EXPECT_EQ(events->enteredTimes, 1);
  EXPECT_EQ(events->exitedTimes, 1);
}

// The enemy base's gate holds the player's heroes back until the match lesson, while the red
// waves walk out of it onto the field.
TEST_F(TutorialPlacementTest, TheEnemyGateHoldsHeroesBackAndLetsTheRedWavesOut) {
  ASSERT_TRUE(StartTutorial()) << log_->text();
  Engine::GameObject* wall = Engine::GameObject::Find("EnemyBaseWall");
  ASSERT_NE(wall, nullptr);
  auto* gate = wall->GetComponent<TutorialHeroGate>();
  ASSERT_NE(gate, nullptr);
  const float x = wall->transform()->position().x;
  // The side the heroes come from has the lower x. For a gate at x 40, 1 thick with a clearance of
  // 0.5, a hero is stopped at 39.
  const float face = x - gate->size.x / 2 - gate->clearance;

  Engine::PathGridComponent* paths = Engine::PathGridComponent::FindInScene();
  ASSERT_NE(paths, nullptr);
  // Checked at the grid because the red waves need a path through here; the gate holds heroes by
  // moving them back, not by closing the ground.
  EXPECT_TRUE(paths->grid().IsSegmentClear({x + 1.2f, 0, 12}, {x - 3, 0, 12})) << "the gate blocks no path";

  ASSERT_FALSE(Director().HeroAttributes01.empty());
  AttributesController* hero = Director().HeroAttributes01.front().get();
  Engine::Transform* at = hero->transform();
  // One frame in front of the gate first, so that the next position is a crossing. The step also
  // changes z from 12 to 13, to show that x alone is corrected.
  at->SetPosition({x - 2, 0, 12});
  Frames(1);
  at->SetPosition({x + 0.4f, 0, 13});
  Frames(1);
  EXPECT_NEAR(at->position().x, face, 0.01f) << "a hero walking through is put back before the gate";
  EXPECT_NEAR(at->position().z, 13, 0.01f);
  at->SetPosition({x - 0.2f, 0, 13});
  Frames(1);
  EXPECT_NEAR(at->position().x, face, 0.01f) << "nor may it stand in the gate";

  Engine::GameObject* minion = nullptr;
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag("Minion"))
    if (object->GetComponent<AttributesController>()) minion = object;
  ASSERT_NE(minion, nullptr);
  // Placed behind the gate and then in front of it, the way the red waves come out.
  minion->transform()->SetPosition({x + 1, 0, 12});
  Frames(1);
  minion->transform()->SetPosition({x - 1, 0, 12});
  Frames(1);
  EXPECT_NEAR(minion->transform()->position().x, x - 1, 0.01f) << "minions pass";

  wall->SetActive(false);
  // Crosses the gate's line in a single frame as before, this time with the wall switched off, and
  // the hero keeps the position it was given.
  at->SetPosition({x + 3, 0, 12});
  Frames(1);
  EXPECT_NEAR(at->position().x, x + 3, 0.01f) << "an open gate holds nobody";
}

}  // namespace
