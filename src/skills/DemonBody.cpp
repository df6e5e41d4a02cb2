/*
 * Finds parts of a model by their path and switches their renderers or sound. Nothing is stored
 * between calls, and a null model, effect or source is accepted and does nothing.
 */
#include "skills/DemonBody.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {
// For 'L' the arm's nodes become "Eletric DemonLCollarbone", "Eletric DemonLUpperarm" and so on.
// The spelling must match the model's nodes, and the closing slash lets PalmLeaf append the leaf
// directly.
std::string ArmPath(char side) {
  const std::string arm = std::string("Eletric Demon") + side;
  return "Eletric DemonPelvis/Eletric DemonSpine1/Eletric DemonSpine2/Eletric DemonSpine3/Eletric DemonRibcage/" + arm +
         "Collarbone/" + arm + "Upperarm/" + arm + "Forearm/" + arm + "Palm/";
}
}  // namespace

Engine::GameObject* DemonBody::PalmLeaf(Engine::GameObject* model, Hand hand, std::string_view leaf) {
  return Child(model, ArmPath(hand == Hand::Left ? 'L' : 'R') + std::string(leaf));
}

Engine::GameObject* DemonBody::Child(Engine::GameObject* model, std::string_view path) {
  if (!model) return nullptr;
  Engine::Transform* found = model->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

void DemonBody::SetRenderers(Engine::GameObject* effect, bool on) {
  if (!effect) return;
  for (auto* renderer : effect->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(on);
}

void DemonBody::StopWhenPlaying(Engine::AudioSource* source, const std::string& clip) {
  if (!source || clip.empty() || !AudioManager::instance) return;
  const auto& playing = source->clip();
  // Compares clips first, so another sound that has since taken over the source plays on.
  if (playing && playing == AudioManager::LoadClip(clip)) AudioManager::instance->FadeOutSource(source);
}
