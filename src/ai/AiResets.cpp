/*
 * Registers two named resets, one for the hooks and one for the towers' static state.
 */
#include "ai/AiResets.h"

#include "ai/AiHooks.h"
#include "ai/TowerBehaviour.h"

void RegisterAiResets(Engine::ProcessResets& resets) {
  resets.Register("Ai.Hooks", &AiHooks::Clear);
  resets.Register("Ai.TowerBehaviour", [] {
    TowerBehaviour::allTowers.clear();
    TowerBehaviour::lateUpdate = false;
  });
}
