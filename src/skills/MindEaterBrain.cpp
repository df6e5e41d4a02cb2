/*
 * Dresses a brain and rays that several skills share, and uses the brain's material as the sign of
 * ownership. Take puts on this skill's materials, which replaces whichever skill held them before.
 * Release then compares the worn material's name with keyWord_ and does nothing on a mismatch, so
 * a skill ending late cannot hide the display of a newer one. Find must run first, since it fills
 * the references and the duration.
 */
#include "skills/MindEaterBrain.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/EffectKit.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

void MindEaterBrain::Reflect(Engine::Reflector& r) {
  r.Field("brainMaterial", brainDescription_);
  r.Field("raysMaterial", raysDescription_);
  // The materials are rebuilt only when values are being read in; a description that was not read
  // gives null, and Take then leaves the worn material in place.
  if (!r.reading()) return;
  brainMaterial = brainDescription_.read ? Engine::MaterialLibrary::Get(brainDescription_) : nullptr;
  raysMaterial = raysDescription_.read ? Engine::MaterialLibrary::Get(raysDescription_) : nullptr;
}

void MindEaterBrain::Find(Engine::Transform* hero) {
  if (!hero) return;
  if (Engine::Transform* brain = hero->Find("Graphics/root/brain")) {
    brain_ = brain->GetComponent<Engine::Animation>();
    brainRenderer_ = brain->GetComponent<Engine::RenderComponent>();
  }
  if (Engine::Transform* rays = hero->Find("Graphics/root/rays")) rays_ = rays->gameObject();
  const Engine::AnimationClip* clip = brain_ ? brain_->GetClip(kClip) : nullptr;
  // A clip of 1.2 s gives 3.6 s. Without a brain or clip the duration is 0, so skills waiting on
  // it go on at once.
  animDuration = clip ? 3 * clip->length : 0;
}

void MindEaterBrain::Take() {
  if (rays_) {
    if (auto* renderer = rays_->GetComponent<Engine::RenderComponent>(); renderer && raysMaterial) {
      renderer->SetMaterial(raysMaterial);
    }
    // The rays' flip-book animates the material the renderer now wears.
    rays_->SendMessage("SetMaterial", Engine::MessageArg::Record(raysMaterial.get()), kOptional);
    EffectKit::SwitchEffect(rays_.get(), true);
  }
  if (brainRenderer_) {
    if (brainMaterial) brainRenderer_->SetMaterial(brainMaterial);
    brainRenderer_->SetEnabled(true);
  }
  if (brain_) {
    brain_->Stop();
    brain_->Play(kClip);
  }
}

bool MindEaterBrain::HeldByThisSkill() const {
  if (!brainRenderer_) return false;
  const Engine::MaterialPtr worn = brainRenderer_->sharedMaterial();
  // A substring match, so the material's name must contain the key word but may hold more.
  return worn && worn->name().find(keyWord_) != std::string::npos;
}

void MindEaterBrain::Release() {
  // Also guarantees a brainRenderer_ for the lines below. The material stays on, so a second
  // Release passes again and merely repeats the hiding.
  if (!HeldByThisSkill()) return;
  if (brain_) brain_->Stop();
  brainRenderer_->SetEnabled(false);
  if (rays_) rays_->SendMessage("Deactivate", kOptional);
}
