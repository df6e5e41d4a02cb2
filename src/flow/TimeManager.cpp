#include "flow/TimeManager.h"

#include "config/Constants.h"
#include "config/Profile.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

void TimeManager::Pause() {
  if (Engine::Time::timeScale() != 0) Engine::Time::SetTimeScale(0);
}

void TimeManager::Resume() {
  if (Engine::Time::timeScale() != 0) return;
  float scale = 1;
  if (Engine::SceneManager::GetActiveScene().name() == Constants::LEVEL_INITIAL_SCENE) {
    if (const Profile* profile = Profile::instance()) {
      scale = profile->HasKey(kStoredTimeScaleKey) ? profile->RestoreFloat(kStoredTimeScaleKey) : 1.0f;
    }
    if (scale <= 0) scale = 1;
  }
  Engine::Time::SetTimeScale(scale);
}

bool TimeManager::paused() { return Engine::Time::timeScale() == 0; }
