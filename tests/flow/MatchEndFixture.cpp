/*
 * Brings a match to the point where play is under way and reads its outcome back from the log and
 * the profile. Start sets up the match record and hands over to StartLoaded, which loads the scene
 * and gets past the loading screen. Both move mark_, and Logged, CountLogged and Result look only
 * at the log behind it, so several matches in one test do not mix.
 */
#include "MatchEndFixture.h"

#include <algorithm>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/AIStats.h"
#include "config/LiveProfile.h"
#include "flow/PostMatch.h"
#include "flow/LoadingManager.h"
#include "flow/SceneInitializer.h"
#include "flow/TimeManager.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

void MatchEndFixture::SetUp() {
  MatchFixture::SetUp();
  // Static, so a value left by an earlier test would still be there.
  PostMatch::inScreen = false;
}

void MatchEndFixture::Start(Objective objective, int stage) {
  mark_ = log_->text().size();
  UseStage(stage);
  ChooseHeroes({7, 3, 11});
  // Comes after UseStage, which brings the stage's own objective.
  MapInfoLoader::primaryObjective = objective;
  // A try-hero match plays the hero the menu offered to try.
  if (objective == Objective::tryHero) LiveProfile().Save("_TryHero", 7, true);
  StartLoaded();
  ASSERT_NE(Scene().postMatch.get(), nullptr);
}

void MatchEndFixture::StartLoaded() {
  // Taken before the load; otherwise the wait below could be met by the "Match started:" line of
  // an earlier match.
  mark_ = log_->text().size();
  // The results screen of an earlier match left the game paused.
  Engine::Time::SetTimeScale(1);
  // A match is always loaded through the loading manager, which the results leave by.
  LoadingManager::Ensure();
  Engine::SceneManager::LoadScene("InitialScene");
  ASSERT_TRUE(FramesUntil([this] { return CountLogged("Match started:") > 0; }, 900));
  // Past the loading screen: once dismissed it waits for a tap, with the game paused.
  if (MapInfoLoader::TutorialOrTryHero()) return;
  Seconds(SceneInitializer::kDismissDelay + 0.1f);
  ASSERT_TRUE(TimeManager::paused());
  // Presses again on every frame until the pause lifts, for at most 120 frames.
  ASSERT_TRUE(FramesUntil([] {
    PressPrimaryPointer();
    return !TimeManager::paused();
  }, 120));
}

AIStats& MatchEndFixture::Stats() { return *Scene().aiStats; }

PostMatch& MatchEndFixture::Results() { return *Scene().postMatch; }

int MatchEndFixture::Layer(const char* name) { return Engine::LayerMask::NameToLayer(name); }

// substr throws when the start lies past the end, so the mark is capped at the log's size and the
// result is then empty.
std::string MatchEndFixture::Logged() const { return log_->text().substr(std::min(mark_, log_->text().size())); }

int MatchEndFixture::CountLogged(const std::string& fragment) const {
  const std::string text = Logged();
  int count = 0;
  // Moves on by one character, so overlapping finds count too: "aa" is found twice in "aaa".
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

std::string MatchEndFixture::Result() const {
  const std::string text = Logged();
  if (text.find("Match over: victory") != std::string::npos) return "victory";
  if (text.find("Match over: defeat") != std::string::npos) return "defeat";
  return "";
}

int MatchEndFixture::Gold() const { return LiveProfile().RestoreInt(SaveKey::GOLD); }

int MatchEndFixture::Crystals() const { return LiveProfile().RestoreInt(SaveKey::CRYSTALS); }

void MatchEndFixture::WinWith(int heroes, int minions, int towers, int victoryBonus, Secondary one, Secondary two) {
  AIStats& stats = Stats();
  stats.matchDeadRedHero = heroes;
  stats.matchDeadRedMinion = minions;
  stats.matchDeadRedTower = towers;
  stats.matchDeadBlueTower = 0;
  MapInfoLoader::victoryBonus = victoryBonus;
  MapInfoLoader::secondaryObjectiveOne = one;
  MapInfoLoader::secondaryObjectiveTwo = two;
  // The statistics, bonus and objectives must be in place by now, since this call ends the match
  // and evaluates them.
  Scene().OnDestroyNexus(Layer("RedStructures"));
}
