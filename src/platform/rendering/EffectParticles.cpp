#include "platform/rendering/EffectParticles.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/RenderComponent.h"

namespace Engine {

void EffectParticles::Start() {
  if (Transform* parent = transform()->parent()) leader_ = parent->GetComponent<RenderComponent>();
  if (RenderComponent* leader = leader_.get()) leader->WakeOnSwitch(*this);
  SetPlaying(LeaderShown());
}

bool EffectParticles::LeaderShown() const {
  const RenderComponent* leader = leader_.get();
  return leader && leader->enabled() && leader->gameObject()->activeInHierarchy();
}

void EffectParticles::LateUpdate() {
  const bool shown = LeaderShown();
  if (shown != playing_) SetPlaying(shown);
  // The leader wakes this whenever it is switched; while it is caught between a switch and its
  // call (objects being built), this keeps looking.
  const RenderComponent* leader = leader_.get();
  if (!leader || shown == leader->isActiveAndEnabled()) Idle();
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
