#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"

namespace Engine {

// Every component type of the audio layer, with the methods callable by name.
void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource")
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause);
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace Engine
