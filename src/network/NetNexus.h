#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Engine

// A base of a networked match ("NetNexusBlue", "NetNexusRed"), the networked twin of Nexus: it
// registers itself with the bootstrap, and its fall plays the ruin and ends the match with the
// other side's victory on the results screen. A second fall after the end does nothing.
class NetNexus : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  // The entry point of the base's graph when it falls.
  void DestroyNexus();
  void Finish() {}

  Engine::Ref<Engine::GameObject> sourceStatic, sourceAnim;
  std::vector<Engine::Ref<Engine::Transform>> sourcePivots;
  Engine::Ref<Engine::AudioSource> nexusDestroyedAudio;
};
