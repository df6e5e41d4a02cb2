/*
 * Freezes and restores game time through the engine's time scale, where 0 itself is the paused
 * state and no separate flag exists. Resume chooses the speed afresh: the run's own speed first,
 * then the match speed in the match scene, then 1. The match speed is cached once a profile has
 * been read, and setting it updates both the cache and the profile.
 */
#include "flow/TimeManager.h"

#include <cmath>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "core/DebugU.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* kLogContext = "TimeManager";

}  // namespace

void TimeManager::Pause() {
  if (Engine::Time::timeScale() != 0) Engine::Time::SetTimeScale(0);
}

void TimeManager::Resume() {
  // Only a paused game is touched, so a second Resume leaves the current speed alone.
  if (Engine::Time::timeScale() != 0) return;
  const bool inGame = isInGame();
  if (Vantiry::DebugU::enabled()) Engine::Debug::Log(inGame ? "resume in game" : "resume not in game", kLogContext);
  if (m_runTimeScale) Engine::Time::SetTimeScale(*m_runTimeScale);
  else Engine::Time::SetTimeScale(inGame ? inGameTimeScale() : 1.0f);
}

void TimeManager::KeepRunTimeScale(float value) {
  if (std::isfinite(value) && value > 0 && value != 1) m_runTimeScale = value;
}

bool TimeManager::paused() { return Engine::Time::timeScale() == 0; }

bool TimeManager::isInGame() {
  return Engine::SceneManager::GetActiveScene().name() == Constants::LEVEL_INITIAL_SCENE;
}

// A stored speed that is no finite number above 0 reads as absent: a stored 0 would freeze the
// match at every resume.
float TimeManager::inGameTimeScale() {
  if (m_inGameTimeScale) return *m_inGameTimeScale;
  const Profile* profile = Profile::instance();
  if (!profile) return 1;  // read again once there is a profile
  float scale = 1;
  if (profile->HasKey(CUR_TIME_KEY)) {
    const float stored = profile->RestoreFloat(CUR_TIME_KEY);
    if (std::isfinite(stored) && stored > 0) {
      scale = stored;
    } else {
      Engine::Debug::LogError("the stored match speed under \"" + std::string(CUR_TIME_KEY) + "\" is " +
                                  std::to_string(stored) + ", no speed: the match plays at 1",
                              kLogContext);
    }
  }
  m_inGameTimeScale = scale;
  return scale;
}

void TimeManager::SetInGameTimeScaleValue(float value) {
  // The cache is set even when there is no profile to save to, so the speed still holds until
  // Forget.
  m_inGameTimeScale = value;
  if (Profile* profile = Profile::instance()) profile->Save(CUR_TIME_KEY, value, true);
}

void TimeManager::SetIngameTimeScale(float value) {
  // Written as a negation so that NaN is refused as well.
  if (!(value > 0)) return;
  SetInGameTimeScaleValue(value);
  // Applying the speed during a pause would end the pause, since any scale but 0 counts as
  // running.
  if (isInGame() && !paused()) Engine::Time::SetTimeScale(value);
}
