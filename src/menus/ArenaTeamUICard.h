#pragma once

#include <optional>
#include <vector>

#include "menus/ArenaPVPTeam.h"
#include "platform/engine/Ref.h"

class HeroModelAltar;

namespace Engine {
class GameObject;
class Reflector;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

namespace ArenaPVP {

// One opponent card of the ladder screen: the team's three heroes on their altars, the player
// name, the rank and the attack button. A plain record of the screen, not a component.
struct ArenaTeamUICard {
  Engine::Ref<Engine::GameObject> m_container;
  std::vector<Engine::Ref<HeroModelAltar>> m_models;
  std::vector<Engine::Ref<Engine::UILabel>> m_heroNames;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;  // 0 player name, 1 ranking, 2 attack text
  std::vector<Engine::Ref<Engine::UISprite>> m_rolesSprite;
  Engine::Ref<Engine::UIButton> m_btn;
  std::optional<ArenaPVPTeam> m_team;

  void Reflect(Engine::Reflector& reflector);
  // Null hides the card. The attack button is bound to this card's attack either way.
  void SetTeam(const ArenaPVPTeam* team);
  // Without a ticket the buy popup is toggled; otherwise the ladder stage takes this team and
  // the set-up moves on.
  void AttackTeam();
  Engine::UIButton* attackBtn() const;
};

}  // namespace ArenaPVP
