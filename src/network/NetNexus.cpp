/*
 * Runs a base in a networked match from its registration to its fall. Start collects the pivots
 * and reports the base and its layer to the scene controller. DestroyNexus clears the base's bars
 * and map marker, plays the effects, swaps in the ruin and hands the result to the results screen.
 * The scene's matchOver flag, shared by both bases, lets only the first fall count.
 */
#include "network/NetNexus.h"

#include "ai/Nexus.h"
#include "network/NetHealthManager.h"
#include "network/NetSceneInitializer.h"
#include "network/PostMatchMP.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {

constexpr const char* kLogContext = "NetNexus";
constexpr float kShakeHeight = 0.5f, kShakeSeconds = 1.0f;

}  // namespace

void NetNexus::Reflect(Engine::Reflector& r) {
  r.Field("sourceStatic", sourceStatic);
  r.Field("sourceAnim", sourceAnim);
  r.Field("nexusDestroyedAudio", nexusDestroyedAudio);
}

void NetNexus::Start() {
  sourcePivots.clear();
  if (Engine::Transform* pivots = transform()->Find("Pivots")) {
    for (int i = 0; i < pivots->childCount(); ++i) sourcePivots.emplace_back(pivots->GetChild(i));
  }
  if (NetSceneInitializer* scene = NetSceneInitializer::instance.get()) scene->SetNexus(this, gameObject()->layer());
  else Engine::Debug::LogWarning("no networked match to register " + gameObject()->name() + " with", kLogContext);
}

void NetNexus::DestroyNexus() {
  NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  // This test has to come before any effect, or the second base to fall would report another
  // result.
  if (scene && scene->matchOver) return;
  if (auto* health = GetComponent<NetHealthManager>()) {
    for (const auto& renderer : health->barRenderer) {
      if (renderer) renderer->SetEnabled(false);
    }
  }
  if (Engine::Transform* marker = transform()->Find("plane_minimap")) {
    if (auto* renderer = marker->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
  // The distances are set on the source just before playing, so values saved with the sound are
  // overridden.
  if (Engine::AudioSource* sound = nexusDestroyedAudio.get()) {
    sound->dopplerLevel = 1;
    sound->minDistance = 3;
    sound->maxDistance = 22;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(sound);
  }
  if (Engine::Camera* camera = Engine::Camera::main()) camera->Shake(kShakeHeight, kShakeSeconds);
  Nexus::SwapToRuin(sourceStatic.get(), sourceAnim.get());
  // The layer tells which side lost: a base on "BlueStructures" sends 1, a base on another layer
  // sends 0.
  const bool blueFell = gameObject()->layer() == Engine::LayerMask::NameToLayer("BlueStructures");
  if (PostMatchMP* results = PostMatchMP::instance.get()) results->MatchEnded(blueFell ? 1 : 0);
  else Engine::Debug::LogWarning("no results screen to end the match on", kLogContext);
  // Set last, once the result has been handed over; from here on a further call returns at the
  // top.
  if (scene) scene->matchOver = true;
}
