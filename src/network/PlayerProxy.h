#pragma once

#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
class GameObject;
}  // namespace Engine
class NetAttributesController;

// The half of another player's hero that binds skill and item objects to it.
class PlayerProxy : public Engine::Behaviour {
 public:
  static constexpr int kSkills = 4;
  static constexpr int kItems = 5;

  void Reflect(Engine::Reflector& r) override;

  // Slot indices come from the other side: one outside its array is refused with a log line.
  void SetSkillSlot(int i, Engine::GameObject* go);
  void SetItemSlot(int i, Engine::GameObject* go);

  Engine::Ref<Engine::BehaviourGraph> Fsm;
  Engine::Ref<NetAttributesController> _attributes;
  std::array<Engine::Ref<Engine::GameObject>, kSkills> skill{};
  std::array<Engine::Ref<Engine::GameObject>, kItems> items{};

 private:
  bool SlotInRange(int i, int size, const char* what) const;
  void Bind(Engine::GameObject& skillObject, Engine::GameObject& go);
};
