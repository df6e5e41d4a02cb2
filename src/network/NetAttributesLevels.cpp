// A networked unit's levels and experience, its respawn and the cooldown setters the networked
// skill scripts call. A level gain plays its effects but raises no stat: the stat raise, like the
// cooldowns, only logs.
#include <string>

#include "localization/Strings.h"
#include "network/NetAttributesController.h"
#include "network/NetHealthManager.h"
#include "network/NetSkillController.h"
#include "network/Network.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr const char* kLogContext = "NetAttributesController";

void LogStatRaise() { Engine::Debug::LogError("NetAttributesController: IncreaseStats: checar se creator;", kLogContext); }

// A slot index from the other side outside the unit's slots is refused with a log line.
bool SlotInRange(int index, size_t slots, const char* caller) {
  if (index >= 0 && static_cast<size_t>(index) < slots) return true;
  Engine::Debug::LogError(std::string(caller) + ": refused slot " + std::to_string(index) + ", the unit has " +
                              std::to_string(slots),
                          kLogContext);
  return false;
}
}  // namespace

void NetAttributesController::SetLevel(int level) {
  const int steps = level - levelCurrent;
  for (int i = 0; i < steps; ++i) IncreaseLevel();
}

void NetAttributesController::IncreaseLevel() {
  if (levelCurrent >= kMaxLevel) return;
  IncreaseStats();
  if (isHero()) {
    if (Engine::Transform* effect = transform()->Find("Graphics/levelup")) {
      effect->gameObject()->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
    RefreshLevelLabel();
    CheckLevelUpMessages();
  }
  if (bAwakened) bLeveledUp = true;
}

void NetAttributesController::IncreaseStats() { LogStatRaise(); }

void NetAttributesController::IncreaseAttributes() { LogStatRaise(); }

void NetAttributesController::DebuffAll() { LogStatRaise(); }

void NetAttributesController::CheckLevelUpMessages() {
  if (isPlayer) ShowMessage(Strings::EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP.str());
  else if (onBlueLayer()) ShowMessage(sName + Strings::EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP.str());
}

void NetAttributesController::SetCurrentXP(float bonusXP) {
  xpCurrent += bonusXP;
  if (levelCurrent >= kMaxLevel && xpCurrent > xpNextLevel) xpCurrent = xpNextLevel - 1;
}

// Each respawn makes the next wait 5 s longer: 10 s for the first death, then 15, 20 ...
void NetAttributesController::RespawnHero() {
  if (!Network::isServer()) return;
  if (!bAwakened) {
    if (!isNetworkPlayer) return;
    if (NetHealthManager) NetHealthManager->ShowHealthBar();
    SetLayers(myStringLayer);
    CancelInvoke();
    DebuffAll();
    SetMinimapMarkerShown(true);
    return;
  }
  if (NetHealthManager) NetHealthManager->ShowHealthBar();
  SetLayers(myStringLayer);
  CancelInvoke();
  if (skillController) skillController->DeactivateAllPassive();
  DebuffAll();
  if (skillController) skillController->ActivateAllPassive();
  RefreshHpMax();
  hpCurrent = hpMax + hpMaxBuff;
  RefreshMovement();
  RefreshAttackRange();
  RefreshViewAndChaseRange();
  nextRespawnHero += kRespawnStep;
  respawnHero = nextRespawnHero;
  SendGraphEvent("OnFinishedSkill");
  SendGraphEvent("OnFailSkill");
  NetRespawnHero();
  if (spawnPoint) {
    const Engine::Vector3 spawn = spawnPoint->position();
    transform()->SetPosition({spawn.x, 0, spawn.z});
  }
  SetMinimapMarkerShown(true);
  if (isHero()) ActiveHeroRenderer(true);
}

void NetAttributesController::NetRespawnHero() { Engine::Debug::Log("NetAttributesController: NetRespawnHero", kLogContext); }

void NetAttributesController::SetClientDeadTime() {
  nextTimeContClient += kRespawnStep;
  spawnContClient = nextTimeContClient;
}

void NetAttributesController::ActiveHeroRenderer(bool active) {
  for (const auto& renderer : heroRenderer) {
    if (renderer) renderer->SetEnabled(active);
  }
  if (shadow) shadow->SetEnabled(active);
}

// Both only log: the skill scripts call them when a use ends, and the slot stays as it was.
void NetAttributesController::SetCooldown(int indexSkill, float coollingTime) {
  if (!SlotInRange(indexSkill, cooldownSkills.size(), "SetCooldown")) return;
  Engine::Debug::LogError("NetAttributesController: SetCoolDown;", kLogContext);
}

void NetAttributesController::SetCooldownItem(int indexItem, float coollingTime) {
  if (!SlotInRange(indexItem, cooldownItems.size(), "SetCooldownItem")) return;
  Engine::Debug::LogError("NetAttributesController: SetCooldownItem;", kLogContext);
}
