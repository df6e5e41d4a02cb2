#include "tutorial/TutorialComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "tutorial/PosTutorialManager.h"
#include "tutorial/TutorialManager.h"

void RegisterTutorialComponents(Engine::ComponentRegistry& registry) {
  registry.Register<TutorialManager>("TutorialManager").Method("AwakeTutorial", &TutorialManager::AwakeTutorial);
  registry.Register<PosTutorialManager>("PosTutorialManager")
      .Method("OnLevelUp", &PosTutorialManager::OnLevelUp)
      .Method("OnReceiveDamage", &PosTutorialManager::OnReceiveDamage);
}
