#pragma once

#include "config/CharacterSynergy.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace Engine

// One hero portrait of the match HUD: the portrait, its frame (selected for the controlled hero),
// the synergy mark, level and respawn labels and the overlay for low health or unspent points.
class NGInGameHeroIcon : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  void SetHeroSprite(int autoId);
  void SetFrameSelected(bool selected);
  void SetRole(CharacterSynergy synergy);
  // "Lv." and the hero's level under the portrait.
  void SetLevel(int level);
  // Alive or waiting to respawn, with the countdown's label.
  void SetDead(bool dead, const std::string& respawn);

  Engine::Ref<Engine::GameObject> button;
  Engine::Ref<Engine::GameObject> aliveContainer, deadContainer;
  Engine::Ref<Engine::UILabel> levelLabel, respawnLabel;
  Engine::Ref<Engine::UISprite> nearDeath;
  Engine::Ref<Engine::UISprite> m_heroSprite, m_frame, m_role;
};

// Marks a hero-switch control in the scene data; it has no fields and no behaviour of its own.
class SwitchHero : public Engine::Behaviour {};
