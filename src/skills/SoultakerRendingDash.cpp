#include "skills/SoultakerRendingDash.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr const char* kBladePaths[] = {
    "Graphics/Base HumanPelvis/Base HumanSpine1/Base HumanSpine2/Base HumanSpine3/Base HumanRibcage/Base HumanLCollarbone/"
    "Base HumanLUpperarm/Base HumanLForearm/Base HumanLPalm/rending leap_knife",
    "Graphics/Base HumanPelvis/Base HumanSpine1/Base HumanSpine2/Base HumanSpine3/Base HumanRibcage/Base HumanRCollarbone/"
    "Base HumanRUpperarm/Base HumanRForearm/Base HumanRPalm/rending leap_knife"};
}  // namespace

void SoultakerRendingDash::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeSkillPass1", timeSkillPass1);
  r.Field("timeToFinish", timeToFinish);
}

void SoultakerRendingDash::OnStartMe() {
  BarbarianDash::OnStartMe();
  if (!hero) return;
  for (size_t i = 0; i < blades.size(); ++i) {
    if (Engine::Transform* found = hero->transform()->Find(kBladePaths[i])) blades[i] = found->GetComponent<Engine::Animation>();
  }
  if (Engine::Transform* found = hero->transform()->Find("Graphics/rending_dash_trails")) trails = found->gameObject();
}

void SoultakerRendingDash::PlayWindUp() { CrossFade("rending leap_start", 2.5f); }

void SoultakerRendingDash::ShowDash() {
  UpdateAlpha(0.5f);
  for (const auto& blade : blades) {
    if (!blade) continue;
    blade->gameObject()->SendMessage("Activate", kOptional);
    blade->Play();
  }
  if (trails) trails->BroadcastMessage("Activate", kOptional);
}

void SoultakerRendingDash::OnDashEnded() {
  CrossFade("rending leap_end");
  if (trails) trails->BroadcastMessage("Deactivate", kOptional);
  // Runs on after the end.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.6f).Updating("UpdateAlpha"));
}

void SoultakerRendingDash::UpdateAlpha(float a) {
  for (const auto& blade : blades) {
    if (blade) Tint(blade->gameObject(), a);
  }
}

void SoultakerRendingDash::HideDash() {
  if (trails) trails->BroadcastMessage("Deactivate", kOptional);
  for (const auto& blade : blades) {
    if (blade) blade->gameObject()->SendMessage("Deactivate", kOptional);
  }
}

void SoultakerRendingDash::OnCollisionEnter(Engine::Collider* other) {
  // Units are passed through and hit by the volume; anything else solid ends the dash there.
  if (!other || other->GetComponentInParent<AttributesController>()) return;
  BarbarianDash::OnCollisionEnter(other);
}
