#include "tutorial/PosTutorialManager.h"

void PosTutorialManager::OnLevelUp(int level) { lastLevel_ = level; }

void PosTutorialManager::OnReceiveDamage(int) { ++damageReports_; }

void PosTutorialManager::Alone(bool alone) { alone_ = alone; }
