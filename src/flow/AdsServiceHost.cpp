#include "flow/AdsServiceHost.h"

#include "flow/TimeManager.h"
#include "platform/engine/Time.h"
#include "platform/rendering/AudioListener.h"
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
