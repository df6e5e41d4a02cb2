#include "platform/rendering/EffectParticles.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/ParticleSystem.h"

namespace Engine {

void EffectParticles::Start() {
  if (Transform* parent = transform()->parent()) leader_ = parent->GetComponent<RenderComponent>();
  SetPlaying(LeaderShown());
}

bool EffectParticles::LeaderShown() const {
  const RenderComponent* leader = leader_.get();
  return leader && leader->enabled() && leader->gameObject()->activeInHierarchy();
}

void EffectParticles::LateUpdate() {
  const bool shown = LeaderShown();
  if (shown != playing_) SetPlaying(shown);
}

void EffectParticles::OnDisable() { playing_ = false; }

void EffectParticles::SetPlaying(bool playing) {
  playing_ = playing;
  for (ParticleSystem* system : gameObject()->GetComponents<ParticleSystem>()) {
    if (playing) {
      system->SetEnabled(true);
      system->Play();
    } else {
      system->Stop();
    }
  }
}

}  // namespace Engine
