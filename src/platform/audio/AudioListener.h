#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

namespace Engine {

// Where the player hears from: the first enabled listener hands its position to the mixer every
// frame (re-parent it to follow a hero). `volume` and `pause` apply to every sound.
class AudioListener : public Behaviour {
 public:
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
  // The listener in use; null when none is enabled.
  static AudioListener* active();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Hands the position and the global settings to the mixer now.
  void Apply();

 private:
  Vector3 lastPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace Engine
