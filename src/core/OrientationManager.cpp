/*
 * Polls the device orientation in a coroutine and tells listeners when it changes to a kind they
 * asked for. Readings come from a replaceable set of functions, whose results are plain integers:
 * 1 and 2 are portrait, 3 and 4 landscape, 5 and 6 face up or down. Awake takes the allowed kinds
 * from the platform, enabling the object starts the polling and disabling it stops it. Each
 * enabling first reports the screen's orientation, then compares device readings with the last one
 * accepted.
 */
#include "core/OrientationManager.h"

#include <string>

#include "core/ActionExtensions.h"
#include "platform/engine/Reflector.h"

namespace Vantiry {
namespace {

const char* NameOf(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::Portrait:
      return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
      return "LandscapeRight";
    case DeviceOrientation::FaceUp:
      return "FaceUp";
    case DeviceOrientation::FaceDown:
      return "FaceDown";
    case DeviceOrientation::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace

OrientationSource OrientationSource::Desktop() {
  constexpr int landscape = static_cast<int>(DeviceOrientation::LandscapeLeft);
  return {[] { return landscape; }, [] { return landscape; }, [] { return false; }, [] { return true; }};
}

// Returned by mutable reference so that a platform can install its own functions. Some may be left
// empty, which is why callers test each one before calling it.
OrientationSource& OrientationManager::source() {
  static OrientationSource current = OrientationSource::Desktop();
  return current;
}

bool OrientationManager::enabled() {
  OrientationManager* manager = hasInstance() ? instance() : nullptr;
  return manager != nullptr && manager->gameObject()->activeSelf();
}

void OrientationManager::SetEnabled(bool value) {
  if (!hasInstance()) {
    // Switching off a manager that does not exist does nothing, so no object is created just to be
    // disabled.
    if (!value) return;
    Engine::GameObject* host = Engine::GameObject::Create("_OrientationManager");
    host->AddComponent<OrientationManager>();
    return;
  }
  instance()->gameObject()->SetActive(value);
}

void OrientationManager::Reflect(Engine::Reflector& reflector) {
  reflector.Field("frequency", m_frequency);
  reflector.Field("detectFace", m_detectFace);
}

void OrientationManager::Awake() {
  if (!InitSinglenton(true)) return;
  const OrientationSource& platform = source();
  // These two flags are overwritten here, so a Setup call only lasts if it comes after Awake.
  m_detectLandscape = platform.autorotateToLandscape && platform.autorotateToLandscape();
  m_detectPortrait = platform.autorotateToPortrait && platform.autorotateToPortrait();
}

void OrientationManager::OnEnable() { m_polling = StartCoroutine(CheckOrientationRoutine()); }

void OrientationManager::OnDisable() {
  StopCoroutine(m_polling);
  m_polling = {};
}

void OrientationManager::Setup(bool detectPortrait, bool detectLandscape, bool detectFace) {
  m_detectPortrait = detectPortrait;
  m_detectLandscape = detectLandscape;
  m_detectFace = detectFace;
}

Engine::Routine OrientationManager::CheckOrientationRoutine() {
  // Waiting for the end of the frame lets listeners added and Setup calls made earlier in that
  // frame take effect before the first report.
  co_await Engine::EndOfFrame{};
  CheckScreenOrientation();
  while (true) {
    // Despite its name, m_frequency is the pause in seconds between polls, so a larger value means
    // fewer checks. It is read on each round, so a change applies from the next wait.
    co_await Engine::WaitForSeconds{m_frequency};
    CheckDeviceOrientation();
  }
}

void OrientationManager::CheckScreenOrientation() {
  const OrientationSource& platform = source();
  const int screen = platform.screenOrientation ? platform.screenOrientation() : 0;
  const bool portrait = screen == 1 || screen == 2;
  const bool landscape = screen == 3 || screen == 4;
  // There is no comparison with m_lastOrientation, so enabling the object again repeats the report
  // even if the screen has not turned.
  if ((portrait && m_detectPortrait) || (landscape && m_detectLandscape)) {
    OnOrientationChange(static_cast<DeviceOrientation>(screen));
    m_lastOrientation = static_cast<DeviceOrientation>(screen);
  }
}

void OrientationManager::CheckDeviceOrientation() {
  const OrientationSource& platform = source();
  const int device = platform.deviceOrientation ? platform.deviceOrientation() : 0;
  // A kind that is not wanted leaves m_lastOrientation alone: with face detection off, going from
  // portrait to face up and back to portrait reports nothing. A reading of 0, also used when the
  // source has no function, is rejected by Detected.
  if (device == static_cast<int>(m_lastOrientation) || device > 6 || !Detected(device)) return;
  m_lastOrientation = static_cast<DeviceOrientation>(device);
  OnOrientationChange(m_lastOrientation);
}

bool OrientationManager::Detected(int orientation) const {
  if (orientation == 1 || orientation == 2) return m_detectPortrait;
  if (orientation == 3 || orientation == 4) return m_detectLandscape;
  if (orientation == 5 || orientation == 6) return m_detectFace;
  return false;
}

void OrientationManager::OnOrientationChange(DeviceOrientation orientation) {
  if (DebugU::enabled()) {
    DebugU::Log(Internal::ObjectExtensions::GetObjectClassLogPrefix(*this, EnclosingType::Brackets) +
                " Orientation changed to " + NameOf(orientation) + ";");
  }
  ActionExtensions::Fire(onOrientationChange, orientation);
}

}  // namespace Vantiry
