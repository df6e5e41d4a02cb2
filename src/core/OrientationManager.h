#pragma once

#include <functional>

#include "core/Event.h"
#include "core/Singleton.h"
#include "platform/engine/Routine.h"

namespace Vantiry {

// The platform's device orientation values.
enum class DeviceOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6
};

// What the platform says about how the device is held. The desktop is a landscape screen that
// never turns; tests and other platforms install their own answers.
struct OrientationSource {
  std::function<int()> screenOrientation;  // 1..4 like the device values; anything else is ignored
  std::function<int()> deviceOrientation;
  std::function<bool()> autorotateToPortrait;
  std::function<bool()> autorotateToLandscape;

  static OrientationSource Desktop();
};

// Polls the device orientation at a fixed interval of game time and reports changes to a
// detected group (portrait, landscape, optionally face up or down). One instance, kept across
// scenes, switched on and off through `SetEnabled`.
class OrientationManager : public Singleton<OrientationManager> {
 public:
  static bool enabled();
  static void SetEnabled(bool value);
  static OrientationSource& source();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  float frequency() const { return m_frequency; }
  void SetFrequency(float seconds) { m_frequency = seconds; }
  bool detectPortrait() const { return m_detectPortrait; }
  void SetDetectPortrait(bool value) { m_detectPortrait = value; }
  bool detectLandscape() const { return m_detectLandscape; }
  void SetDetectLandscape(bool value) { m_detectLandscape = value; }
  bool detectFace() const { return m_detectFace; }
  void SetDetectFace(bool value) { m_detectFace = value; }
  void Setup(bool detectPortrait, bool detectLandscape, bool detectFace);
  DeviceOrientation lastOrientation() const { return m_lastOrientation; }

  Event<DeviceOrientation> onOrientationChange;

 private:
  Engine::Routine CheckOrientationRoutine();
  void CheckScreenOrientation();
  void CheckDeviceOrientation();
  bool Detected(int orientation) const;
  void OnOrientationChange(DeviceOrientation orientation);

  float m_frequency = 0.42f;
  bool m_detectPortrait = false;
  bool m_detectLandscape = false;
  bool m_detectFace = false;
  DeviceOrientation m_lastOrientation = DeviceOrientation::Unknown;
  Engine::Coroutine m_polling;
};

}  // namespace Vantiry
