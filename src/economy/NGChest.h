#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// A chest widget of the menu frame; the badge chest is one. Openable shows its glow.
class NGChest : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void SetOpenable(bool openable);
  bool openable() const { return openable_; }

  Engine::Ref<Engine::GameObject> m_glow;

 private:
  bool openable_ = false;
};
