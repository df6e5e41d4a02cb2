#include "tutorial/TutorialManager.h"

#include "platform/base/Log.h"

void TutorialManager::AwakeTutorial() {
  if (awakened_) return;
  awakened_ = true;
  Engine::Debug::Log("[TUTO] TUTORIAL STARTED", "TutorialManager");
}
