/*
 * Turns the counts of an automatic match into a single log line, joining the towers and bases
 * counted here with the hero deaths from AIStats and the counters of Brain.
 */
#include "flow/Autoplay.h"

#include <string>

#include "ai/Brain.h"
#include "config/MapInfoLoader.h"
#include "flow/AIStats.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"

namespace {

// Seconds played, whichever way the match clock counts.
int MatchSeconds(const AIStats& stats) {
  // A negative timeCount means the clock runs down and matchTimer holds the time left: with a
  // matchTime of 600 and 150 left, 450 seconds were played.
  return stats.timeCount < 0 ? MapInfoLoader::matchTime - stats.matchTimer : stats.matchTimer;
}

}  // namespace

void Autoplay::Report() {
  if (!enabled_ || reported_) return;
  Engine::GameObject* holder = Engine::GameObject::Find("AIStats");
  const AIStats* stats = holder ? holder->GetComponent<AIStats>() : nullptr;
  if (!stats) return;
  // Set only once the statistics are found, so a call made before the match exists does not use up
  // its one report.
  reported_ = true;
  const Brain::Counters& brains = Brain::counters();
  Engine::Debug::Log("Autoplay: " + std::to_string(MatchSeconds(*stats)) + " s, towers destroyed blue " +
                     std::to_string(blueTowers_) + " red " + std::to_string(redTowers_) + ", nexus " +
                     std::to_string(nexusDestroyed_) +
                     ", hero deaths blue " + std::to_string(stats->GetMatchDeadBlueHero()) + " red " +
                     std::to_string(stats->GetMatchDeadRedHero()) + ", retreats " + std::to_string(brains.retreats) +
                     ", altar returns " + std::to_string(brains.altarReturns));
}

void Autoplay::Forget() {
  enabled_ = reported_ = false;
  nexusDestroyed_ = blueTowers_ = redTowers_ = 0;
  // Brain's counters are shared by the whole process, so they are cleared along with the counts
  // they are printed beside.
  Brain::counters() = {};
}
