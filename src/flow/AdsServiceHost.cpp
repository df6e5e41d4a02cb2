#include "flow/AdsServiceHost.h"

#include "flow/TimeManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Time.h"
#include "services/AdsManager.h"

void AdsServiceHost::StartAdvertising() {
  instance();
  AdsManager::Install(AdDisplayServices{[](bool displaying) {
    if (displaying) {
      TimeManager::Pause();
    } else {
      TimeManager::Resume();
    }
    Engine::AudioListener::SetPause(displaying);
  }});
  AdsManager::Init();
}

void AdsServiceHost::Update() { AdsManager::Update(Engine::Time::unscaledDeltaTime()); }
