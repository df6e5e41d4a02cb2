/*
 * Registers the settings of the stubs with the reflector and gives `TestBlank` its one action.
 * `Click` logs before it calls `Init`, so the warning comes ahead of whatever the service does.
 */
#include "control/SampleStubs.h"

#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "services/AdsManager.h"

void TestBlank::Click() {
  Engine::Debug::LogWarning("TestBlank: Click starts the advertising service");
  AdsManager::Init();
}

void TargetFrameRate::Reflect(Engine::Reflector& r) { r.Field("frameRate", frameRate); }

void HUDFPS::Reflect(Engine::Reflector& r) { r.Field("updateInterval", updateInterval); }

void FPSCounter::Reflect(Engine::Reflector& r) { r.Field("updateInterval", updateInterval); }

void GUITextColor::Reflect(Engine::Reflector& r) { r.Field("textColor", textColor); }
