#pragma once

#include <functional>

#include "platform/audio/AudioVoice.h"

namespace Engine {

// The mixer behind every sound source. With a device, SDL's audio thread mixes the voices; headless
// or without a device nothing is heard, but voices still advance so "is playing" stays true to time.
// Every call is made from the main thread.
class AudioSystem {
 public:
  static bool Init(bool openDevice);
  static void Shutdown();
  static bool hasDevice();

  static int CreateVoice();
  static void DestroyVoice(int id);
  // Changes a voice's settings under the mixer's lock; the cursor and playing flag are kept
  // unless the edit sets them.
  static void EditVoice(int id, const std::function<void(AudioVoice&)>& edit);
  static AudioVoice ReadVoice(int id);
  static bool IsPlaying(int id);

  static void SetListener(const AudioListenerState& listener);
  static AudioListenerState listener();

  // Once a frame: advances voices when no device mixes them.
  static void Update(float unscaledDeltaTime);
  // Mixes `frames` mono samples into `out` (what the device callback runs; tests call it directly).
  static void Mix(float* out, int frames);
};

}  // namespace Engine
