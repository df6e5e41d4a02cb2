/*
 * Registers a reset that returns the listener's volume to 1 and ends its pause.
 */
#include "platform/audio/AudioResets.h"

#include "platform/audio/AudioListener.h"

namespace Engine {

void RegisterAudioResets(ProcessResets& resets) {
  resets.Register("Audio.Listener", [] {
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
  });
}

}  // namespace Engine
