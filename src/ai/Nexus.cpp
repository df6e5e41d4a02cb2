#include "ai/Nexus.h"

#include "ai/AiHooks.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "units/HealthManager.h"

namespace {

constexpr float kRuinSeconds = 2.1f;

}  // namespace

bool Nexus::blueBase() const { return gameObject()->layer() == Engine::LayerMask::NameToLayer("BlueStructures"); }

void Nexus::DestroyNexus() {
  if (AiHooks::matchFlow().matchOver()) return;
  const bool blue = blueBase();
  if (MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::survival && !blue) return;
  if (MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::timedSource) {
    AiHooks::matchFlow().nexusDestroyedInTimedSource(blue);
    if (!blue) SaveEnemyNexusDestroyed();
  }
  DestroyNexusAnimation(0, [this] { Finish(); });
}

void Nexus::SaveEnemyNexusDestroyed() const {
  Profile* profile = Profile::instance();
  if (!profile) return;
  const std::string key = SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_NEXUS_DESTORYED);
  if (profile->RestoreInt(key) == 0) profile->Save(key, 1, true);
}

void Nexus::DestroyNexusAnimation(float delay, std::function<void()> onFinish) {
  if (destroying_) return;
  destroying_ = true;
  StartCoroutine(DestructionSequence(delay, std::move(onFinish)));
}

Engine::Routine Nexus::DestructionSequence(float delay, std::function<void()> onFinish) {
  if (delay > 0) co_await Engine::WaitForSeconds{delay};
  if (auto* health = GetComponent<HealthManager>()) health->HideHealthBar();
  // The intact model goes; the ruin is the empty plaza it leaves.
  if (Engine::Transform* model = transform()->Find("Graphics/Model")) model->gameObject()->SetActive(false);
  co_await Engine::WaitForSeconds{kRuinSeconds};
  if (onFinish) onFinish();
}

void Nexus::Finish() { AiHooks::matchFlow().onDestroyNexus(gameObject()->layer()); }
