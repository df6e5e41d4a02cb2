#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Hook.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Collider;
}
class AttributesController;

// Where the alone check reports: the match hints, when a match runs them.
struct AloneReportServices {
  Engine::Hook<bool()> hintsExist{};
  Engine::Hook<void(bool alone)> alone{};
};

// A sensor on the player's hero: counts the allied and enemy units close by in windows of
// `m_checkInterval`, and tells the hints the hero is alone when it is hurt while at least two
// more enemies than allies stand around it, and not alone once the allies are at most one behind.
class AloneChecker : public Engine::Behaviour {
 public:
  static void Install(AloneReportServices services) { report_ = std::move(services); }

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerStay(Engine::Collider* other) override;
  void FixedUpdate() override;

  void OnReceiveDamage(int damage);

  float m_checkInterval = 1;
  uint8_t m_alliesCount = 0;
  uint8_t m_enemiesCount = 0;
  int m_blueLayer = -1;
  int m_redLayer = -1;
  float m_delay = 0;
  std::vector<Engine::Ref<Engine::GameObject>> m_allies;
  std::vector<Engine::Ref<Engine::GameObject>> m_enemies;
  Engine::Ref<AttributesController> m_attributes;

 private:
  static void Report(bool alone);
  static uint8_t Count(std::vector<Engine::Ref<Engine::GameObject>>& units, Engine::GameObject* unit);

  static inline AloneReportServices report_;
  int listener_ = 0;
};
