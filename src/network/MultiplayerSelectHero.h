#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
class Transform;
class UITexture;
}  // namespace Engine
class MultiplayerSetupMatch;

// The side boards of the networked hero panel: three places a side, each with the player's name,
// the hero chosen and its icon. Found by path under "BlueSide/Player1".. and "RedSide/Player1"...
class MultiplayerSelectHero : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void ResetHeroes();
  void AddToHeroSelection(uint8_t lobbyId);
  void RemoveFromHeroSelection(uint8_t lobbyId);
  void UpdateSelectedHero();

  Engine::Ref<Engine::Transform> blackTexture;
  std::array<Engine::Ref<Engine::Transform>, 3> bluePlayers, redPlayers;
  std::array<Engine::Ref<Engine::Transform>, 3> bluePlayerEmpty, redPlayerEmpty;
  std::array<Engine::Ref<Engine::Transform>, 3> bluePlayerFilled, redPlayerFilled;
  std::array<Engine::Ref<Engine::SpriteText>, 3> bluePlayerName, redPlayerName;
  std::array<Engine::Ref<Engine::SpriteText>, 3> bluePlayerHero, redPlayerHero;
  std::array<Engine::Ref<Engine::UITexture>, 3> bluePlayerHeroIcon, redPlayerHeroIcon;
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;

 private:
  struct Place {
    Engine::Transform* empty;
    Engine::Transform* filled;
    Engine::SpriteText* name;
    Engine::SpriteText* hero;
    Engine::UITexture* icon;
  };
  // The side's place of a record, or none for a record without a side or place.
  bool PlaceOf(uint8_t slotKey, Place& place) const;
  void FindPlaces(const char* side, std::array<Engine::Ref<Engine::Transform>, 3>& players,
                  std::array<Engine::Ref<Engine::Transform>, 3>& empty, std::array<Engine::Ref<Engine::Transform>, 3>& filled,
                  std::array<Engine::Ref<Engine::SpriteText>, 3>& names, std::array<Engine::Ref<Engine::SpriteText>, 3>& heroes,
                  std::array<Engine::Ref<Engine::UITexture>, 3>& icons);
  static void Clear(const Place& place);
};
