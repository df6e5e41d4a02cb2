#pragma once

#include <cstdint>

#include "config/HeroStats.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UIScrollList;
}  // namespace Engine
class MultiplayerSetupMatch;

// The networked lobby panel: with free matches left the play-now and invite buttons show with the
// count; without, they hide and the promotion list offers one match for crystals. The list also
// offers a purchase card for each hero the player lacks.
class MultiplayerLobbyState : public Engine::Behaviour {
 public:
  enum class STATE : int32_t { FREE_MATCHES = 1, NO_MATCHES = 2 };

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void AddHeroCard(const HeroStatsPtr& heroSats, const HeroStatsPtr& singlePlayer);
  void UpdateLobby();
  void UpdateMatchPrice();
  void BringBackInvite();

  STATE matchState = STATE::NO_MATCHES;
  Engine::Ref<Engine::UIScrollList> promotionList;
  Engine::Ref<Engine::GameObject> oneMatch, betaPopUp, heroCardTemplate;
  Engine::Ref<Engine::SpriteText> betaMessage;
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;
  Engine::Ref<Engine::SpriteText> informationText;
  Engine::Ref<Engine::Transform> playNowBtn, inviteBtn;

 private:
  // The panel starts once, on Start or on the first card added before it.
  void StartPanel();
  bool started_ = false;
};

template <>
struct Engine::EnumNames<MultiplayerLobbyState::STATE> {
  using T = MultiplayerLobbyState::STATE;
  static constexpr std::pair<std::string_view, T> values[] = {{"FREE_MATCHES", T::FREE_MATCHES}, {"NO_MATCHES", T::NO_MATCHES}};
};
