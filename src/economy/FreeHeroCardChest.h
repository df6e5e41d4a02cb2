#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Vantiry::Game {
class GameTimer;
}

// The hero panel's offer of a free card of the hero shown, for a rewarded video, counted by the
// refill timer "freeHeroCard"; the card is delivered through the chest screen's pending cards.
class FreeHeroCardChest : public Engine::Behaviour {
 public:
  static constexpr const char* kTimerId = "freeHeroCard";

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetHero(std::optional<int8_t> id);
  void FreeHeroCard();
  void OnTimerUpdate(const std::string& id);
  void TickTimer() { OnTimerUpdate(kTimerId); }
  // The video's reward: one card of the hero on offer, delivered at once, and one unit taken.
  void GrantCard();

  Engine::Ref<Engine::GameObject> m_offerButton;
  Engine::Ref<Engine::UISprite> m_heroIcon;
  Engine::Ref<Engine::UILabel> m_label;
  bool m_banner = false;

  std::optional<int8_t> heroId() const { return m_id; }

 private:
  Vantiry::Game::GameTimer* timer() const;

  std::optional<int8_t> m_id;
  bool m_lastOfferButtonState = true;
};
