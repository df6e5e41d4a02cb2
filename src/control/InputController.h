#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
class AttributesController;

// The match scene's player input: which hero the player controls and the player's team and
// enemies. The touch schemes, skill buttons and hero switching complete it with their own issue;
// until then the controlled hero keeps to its player graph.
class InputController : public Vantiry::Singleton<InputController> {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  // Builds the player's team and the enemy list from the bootstrap's blue and red heroes.
  void AwakeButtons(const std::vector<Engine::GameObject*>& blueHeroes, const std::vector<Engine::GameObject*>& redHeroes);
  // Binds the player's first hero to the controls on the next frame.
  void startHero();

  AttributesController* firstHero() const;

  bool EnableInputs = true;
  bool m_joystickInput = false;
  Engine::Ref<Engine::GameObject> hero;
  Engine::Ref<AttributesController> heroInfo;
  std::vector<Engine::Ref<AttributesController>> myHeroes;
  std::vector<Engine::Ref<AttributesController>> enemyHeroes;
  Engine::Ref<Engine::GameObject> m_myOpponent;

 private:
  void BindHero(AttributesController* unit);
  bool heroPending_ = false;
};
