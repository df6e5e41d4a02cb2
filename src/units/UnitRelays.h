#pragma once

#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

namespace Engine {
class Animation;
class GameObject;
class RenderComponent;
class Transform;
}
class SkillSlots;

// Small relays on unit models and effect objects, reached by animation events and messages.

// Broadcasts "Activate" and "Finish" to two objects.
class AnimationEvent2 : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void OnActivate();
  void OnFinish();
  Engine::Ref<Engine::GameObject> objectToActivate, objetctToFinish;
};

// Plays clip i of nomeDaAnimacao on animation player i.
class AnimationEventObjects : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void OnPlayAnimation();
  std::vector<Engine::Ref<Engine::Animation>> objectToActivate;
  std::vector<std::string> nomeDaAnimacao;
};

// Relays the hero model's skill-pass animation events to the skill object of the slot.
class AnimEvents : public Engine::Behaviour {
 public:
  void Start() override;
  void SkillPass1(int slot);
  void SkillPass2(int slot);
  Engine::Ref<SkillSlots> skillController;

 private:
  void Relay(const char* pass, int slot);
};

// Removes its object deadtime seconds after creation (never when 0).
class FTIE01_DeadTime : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  float deadtime = 0;
};

// Scrolls the track texture of a tank by the distance it moved.
class Roll_Tank_Tracks : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;
  static float Advance(float offset, float distance, float scrollSpeed, float deltaTime);
  float scrollSpeed = 18;
  Engine::Vector3 oldPosition, newPosition;
  float distance = 0, offset = 0;
  Engine::Ref<Engine::RenderComponent> rend;
};

// Swaps the unit's look at death and respawn.
class AditionalEffects : public Engine::Behaviour {
 public:
  void Start() override;
  void Death();
  void Respawn();
  Engine::MaterialPtr deathMaterial, standardMaterial;
  Engine::Ref<Engine::GameObject> deathSprite;
  Engine::Ref<Engine::RenderComponent> skinnedMeshRenderer;
};

// Keeps its object facing the main camera.
class Billboard : public Engine::Behaviour {
 public:
  void Start() override;
  void FixedUpdate() override;
  Engine::Ref<Engine::Transform> myTransform, targetTransform;
};

void RegisterUnitRelays(Engine::ComponentRegistry& registry);
