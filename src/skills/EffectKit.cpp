/*
 * Shared helpers that switch effect objects, tint materials, run timers, read per-level lists and
 * play sounds. They keep no state of their own: flags and timers are passed by reference and
 * belong to the calling script, which must reset them for each use. Missing objects are tolerated,
 * so a script whose effect or audio source was not set simply gets no result.
 */
#include "skills/EffectKit.h"

#include <algorithm>

#include "control/ParticleSystemsController.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {
// An effect without a receiver for the message is acceptable, so sending to it is not an error.
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

void EffectKit::ShowEffect(Engine::GameObject* effect, bool hierarchy) {
  if (!effect) return;
  if (!hierarchy) {
    if (auto* renderer = effect->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(true);
  } else {
    for (auto* renderer : effect->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(true);
  }
  SwitchEffect(effect, true, hierarchy);
}

void EffectKit::HideEffect(Engine::GameObject* effect) {
  if (!effect) return;
  for (auto* renderer : effect->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(false);
  SwitchEffect(effect, false, true);
}

void EffectKit::SwitchEffect(Engine::GameObject* effect, bool on, bool hierarchy) {
  if (!effect) return;
  // Controllers on inactive objects are gathered before the message goes out, because its
  // receivers may change which objects are active. Looking afterwards could miss a controller or
  // activate one that had already heard the message.
  std::vector<Engine::Ref<ParticleSystemsController>> missed;
  if (on) {
    const auto offController = [](ParticleSystemsController* controller) {
      return controller && !controller->gameObject()->activeInHierarchy();
    };
    if (!hierarchy) {
      if (auto* controller = effect->GetComponent<ParticleSystemsController>(); offController(controller)) {
        missed.emplace_back(controller);
      }
    } else {
      for (auto* controller : effect->GetComponentsInChildren<ParticleSystemsController>(true)) {
        if (offController(controller)) missed.emplace_back(controller);
      }
    }
  }
  const char* message = on ? "Activate" : "Deactivate";
  if (hierarchy) {
    effect->BroadcastMessage(message, {}, kOptional);
  } else {
    effect->SendMessage(message, {}, kOptional);
  }
  for (const auto& controller : missed) {
    // The references are tested again because a receiver of the message may have destroyed a
    // controller in the meantime.
    if (controller) controller->Activate();
  }
}

void EffectKit::Tint(Engine::GameObject* effect, float alpha) { Tint(effect, alpha, Engine::Material::kColor); }

// Red, green and blue are overwritten with 0.5 as well, so a part with its own colour loses it;
// EffectAlpha::SetAlpha changes the alpha alone.
void EffectKit::Tint(Engine::GameObject* effect, float alpha, std::string_view property) {
  if (!effect) return;
  for (auto* renderer : effect->GetComponentsInChildren<Engine::RenderComponent>(true)) {
    if (Engine::Material* material = renderer->material()) material->SetColor(property, {0.5f, 0.5f, 0.5f, alpha});
  }
}

void EffectKit::TintEach(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, float alpha,
                         std::string_view property) {
  for (const auto& renderer : renderers) {
    if (Engine::Material* material = renderer ? renderer->material() : nullptr) {
      material->SetColor(property, {0.5f, 0.5f, 0.5f, alpha});
    }
  }
}

Engine::GameObject* EffectKit::CopyEffect(Engine::GameObject* original, Engine::Vector3 position,
                                          Engine::Quaternion rotation) {
  return original ? Engine::Object::Instantiate(original, position, rotation) : nullptr;
}

void EffectKit::SetLocalHeight(Engine::Transform* part, float y) {
  if (!part) return;
  Engine::Vector3 local = part->localPosition();
  local.y = y;
  part->SetLocalPosition(local);
}

void EffectKit::ShakeMainCamera(float amount, float seconds, float delay) {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::ValueTween::ShakeVertical(camera->gameObject(), amount, Engine::TweenPlan::Over(seconds).After(delay));
}

// `done` is set only when the condition holds, so early calls leave the pass open. The caller must
// clear the flag before the next use, or the pass will not run again.
bool EffectKit::Once(bool& done, bool reached) {
  if (done || !reached) return false;
  done = true;
  return true;
}

bool EffectKit::Every(float& timer, float period) {
  timer += Engine::Time::deltaTime();
  // A period of zero or less never fires, though the timer still grows.
  if (period <= 0 || timer < period) return false;
  // One period is taken off per call. At 0.9 with a 0.3 s frame and a period of 1, the timer
  // reaches 1.2, fires and keeps 0.2. After a long frame that brings it to 2.5, it fires on this
  // call and again on the next.
  timer -= period;
  return true;
}

float EffectKit::AtLevel(const std::vector<float>& perLevel, int level) {
  // The empty test must come before the clamp, whose upper bound would otherwise be -1, below its
  // lower bound. For {3, 4, 5}, level 7 gives 5 and level -1 gives 3.
  if (perLevel.empty()) return 0;
  return perLevel[std::clamp(level, 0, static_cast<int>(perLevel.size()) - 1)];
}

void EffectKit::SetAtLevel(std::vector<float>& perLevel, int level, float value) {
  // A level past the end writes the last entry, which other levels that clamp to it then read too.
  if (!perLevel.empty()) perLevel[std::clamp(level, 0, static_cast<int>(perLevel.size()) - 1)] = value;
}

void EffectKit::PlayListedSound(const std::vector<std::string>& sounds, int index, Engine::AudioSource* audio, bool loop,
                                bool ignoreDistance) {
  // An index outside the list is ignored, so a script may ask for a second sound from a skill that
  // lists only one.
  if (index < 0 || index >= static_cast<int>(sounds.size())) return;
  const std::string& clip = sounds[index];
  if (clip.empty() || !audio || !AudioManager::instance) return;
  AudioManager::instance->Play(audio, AudioManager::LoadClip(clip), loop, ignoreDistance);
}

void EffectKit::SetAudio3D(Engine::AudioSource* audio) {
  if (!audio) return;
  audio->dopplerLevel = 1;
  audio->minDistance = 3;
  audio->maxDistance = 22;
}
