#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Switches its object off at creation on phones with `m_onMobile`, on desktops with `m_onDesktop`.
class DisbleOn : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  bool m_onMobile = false;
  bool m_onDesktop = false;
};

// `Toggle` flips the active state of the object named `gameObjectName`, as seen in the hierarchy.
class ToggleObject : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Toggle();

  std::string gameObjectName;

 private:
  Engine::Ref<Engine::GameObject> object_;
};

// Shows a one-sided plane only from the side its normal faces.
class HidePlaneBackside : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  Engine::Vector3 planeNormal{0, 1, 0};
};
