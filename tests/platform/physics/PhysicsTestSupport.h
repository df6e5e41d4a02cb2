#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace PhysicsTest {

// Every contact call a probe receives, as "receiver:Event:other".
std::vector<std::string>& Contacts();
std::vector<std::string> ContactsOf(const std::string& receiver);

class ContactProbe : public Engine::Behaviour {
 public:
  void OnTriggerEnter(Engine::Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Engine::Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Engine::Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(Engine::Collider* other) override { Note("CollisionEnter", other); }
  void OnCollisionStay(Engine::Collider* other) override { Note("CollisionStay", other); }
  void OnCollisionExit(Engine::Collider* other) override { Note("CollisionExit", other); }

 private:
  void Note(const char* event, Engine::Collider* other) {
    Contacts().push_back(name() + ":" + event + ":" + (other ? other->name() : "null"));
  }
};

// A clean engine with the physics subsystem; Step runs frames of exactly one fixed step.
class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Step(int count = 1);
  // An object at `position` with a probe, on the named layer.
  Engine::GameObject* Probed(const std::string& name, Engine::Vector3 position, const std::string& layer = "Default");

  std::unique_ptr<Engine::EngineLoop> loop_;
};

}  // namespace PhysicsTest
