#include "tutorial/PosTutorialManager.h"

void PosTutorialManager::OnLevelUp(int level) { lastLevel_ = level; }

void PosTutorialManager::OnReceiveDamage(int) { ++damageReports_; }
