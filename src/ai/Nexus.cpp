/*
 * Plays out the fall of a base and reports it to the match flow. DestroyNexus checks the match
 * rules, then starts a coroutine that swaps the intact model for the ruin, waits, and calls
 * Finish. While m_animRoutine is set, no second sequence can start. Start records the layer that
 * tells the side and collects the pivots that chasing units aim at.
 */
#include "ai/Nexus.h"

#include "ai/AiHooks.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"
#include "units/HealthManager.h"

namespace {

constexpr const char* kLogContext = "Nexus";
constexpr float kShakeHeight = 0.5f, kShakeSeconds = 1.0f;

void ShowRenderers(Engine::GameObject* root, bool shown) {
  // The true argument takes in inactive children too, so their renderers are already set if they
  // are activated later.
  for (auto* renderer : root->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(shown);
}

}  // namespace

void Nexus::Reflect(Engine::Reflector& r) {
  r.Field("sourceStatic", sourceStatic);
  r.Field("sourceAnim", sourceAnim);
  r.Field("nexusDestroyedAudio", nexusDestroyedAudio);
}

void Nexus::Start() {
  sideLayer_ = gameObject()->layer();
  sourcePivots.clear();
  Engine::Transform* pivots = transform()->Find("Pivots");
  if (!pivots) return;
  for (int i = 0; i < pivots->childCount(); ++i) sourcePivots.emplace_back(pivots->GetChild(i));
}

// Uses the layer recorded at Start, so a later layer change does not switch the side; before Start
// the current layer serves.
int Nexus::sideLayer() const { return sideLayer_ >= 0 ? sideLayer_ : gameObject()->layer(); }

bool Nexus::blueBase() const { return sideLayer() == Engine::LayerMask::NameToLayer("BlueStructures"); }

void Nexus::DestroyNexus() {
  if (AiHooks::matchFlow().matchOver()) return;
  const bool blue = blueBase();
  // In survival only the blue base can fall; for the other one the call has no effect.
  if (MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::survival && !blue) return;
  if (MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::timedSource) {
    // The match flow hears of the fall at once here, and the destruction sequence still follows.
    AiHooks::matchFlow().nexusDestroyedInTimedSource(gameObject(), blue);
    if (!blue) SaveEnemyNexusDestroyed();
  }
  Engine::Debug::Log("Nexus destroyed: " + gameObject()->name(), kLogContext);
  DestroyNexusAnimation(0, [this] { Finish(); });
}

void Nexus::SaveEnemyNexusDestroyed() const {
  Profile* profile = Profile::instance();
  if (!profile) return;
  const std::string key = SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_NEXUS_DESTORYED);
  // Written only while the stored value is 0, so destroying the base again on the same map causes
  // no further save.
  if (profile->RestoreInt(key) == 0) profile->Save(key, 1, true);
}

void Nexus::DestroyNexusAnimation(float delay, std::function<void()> onFinish) {
  // A call during a running sequence is dropped together with its onFinish, which will not be
  // called.
  if (m_animRoutine) return;
  m_animRoutine = StartCoroutine(DestructionSequence(delay, std::move(onFinish)));
}

// The callback is taken by value because the coroutine goes on after its caller has returned.
Engine::Routine Nexus::DestructionSequence(float delay, std::function<void()> onFinish) {
  co_await Engine::WaitForSeconds{delay};
  PlayDestruction();
  co_await Engine::WaitForSeconds{kRuinSeconds};
  // Cleared before the callback runs, so the callback may start a new sequence.
  m_animRoutine = {};
  if (onFinish) onFinish();
}

void Nexus::PlayDestruction() {
  if (auto* health = GetComponent<HealthManager>()) health->HideHealthBar();
  if (Engine::AudioSource* sound = nexusDestroyedAudio.get()) {
    sound->dopplerLevel = 1;
    sound->minDistance = 3;
    sound->maxDistance = 22;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(sound);
  }
  if (Engine::Camera* camera = Engine::Camera::main()) camera->Shake(kShakeHeight, kShakeSeconds);
  SwapToRuin(sourceStatic.get(), sourceAnim.get());
}

void Nexus::SwapToRuin(Engine::GameObject* intact, Engine::GameObject* ruin) {
  if (intact) {
    Engine::Transform* node = intact->transform();
    // The children are switched off but the intact object itself stays active, so its own
    // renderers have to be hidden separately.
    for (int i = 0; i < node->childCount(); ++i) node->GetChild(i)->gameObject()->SetActive(false);
    ShowRenderers(intact, false);
  }
  if (!ruin) return;
  ShowRenderers(ruin, true);
  for (auto* animation : ruin->GetComponentsInChildren<Engine::Animation>(true)) animation->Play();
  if (auto* first = ruin->GetComponentInChildren<Engine::Animation>(true)) first->Play();
  ruin->BroadcastMessage("Activate", Engine::SendMessageOptions::DontRequireReceiver);
}

void Nexus::Finish() { AiHooks::matchFlow().onDestroyNexus(sideLayer()); }
