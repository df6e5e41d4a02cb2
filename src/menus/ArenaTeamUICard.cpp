/*
 * Shows one ladder opponent and starts the match against it. SetTeam keeps a copy of the team,
 * fills the models, labels and role sprites from it and binds the button. A press runs AttackTeam,
 * which works from that copy and hands heroes and rank to the match set-up.
 */
#include "menus/ArenaTeamUICard.h"

#include <algorithm>
#include <cctype>

#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/MapInfoLoader.h"
#include "localization/Strings.h"
#include "menus/ArenaPVPManager.h"
#include "menus/MenuText.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "selection/HeroModelAltar.h"

namespace ArenaPVP {

namespace {

// Looks the role up in the enum's name table and lower-cases it; a role missing from the table
// shows as "neutral". The unsigned char parameter matters because std::tolower must not be given a
// negative char value.
std::string RoleSprite(CharacterSynergy role) {
  std::string name = "neutral";
  for (const auto& [text, value] : Engine::EnumNames<CharacterSynergy>::values)
    if (value == role) name = std::string(text);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

void SetLabel(const std::vector<Engine::Ref<Engine::UILabel>>& labels, size_t index, const std::string& text) {
  if (index < labels.size() && labels[index]) labels[index]->SetText(text);
}

}  // namespace

void ArenaTeamUICard::Reflect(Engine::Reflector& r) {
  r.Field("m_container", m_container);
  r.Field("m_models", m_models);
  r.Field("m_heroNames", m_heroNames);
  r.Field("m_labels", m_labels);
  r.Field("m_rolesSprite", m_rolesSprite);
  r.Field("m_btn", m_btn);
}

void ArenaTeamUICard::SetTeam(const ArenaPVPTeam* team) {
  m_team = team ? std::optional<ArenaPVPTeam>(*team) : std::nullopt;
  if (m_container) m_container->SetActive(team != nullptr);
  if (team) {
    // The shorter of the two lists limits the loop, so neither is read past its end.
    const size_t shown = std::min(team->heroes.size(), m_models.size());
    for (size_t i = 0; i < shown; ++i) {
      const HeroConfig& hero = team->heroes[i];
      const HeroStatsPtr stats = HeroSelectionTemplate::GetHeroStats(hero.autoID());
      if (m_models[i]) m_models[i]->SetModel(hero.autoID(), static_cast<uint8_t>(hero.skinID));
      // Without stats the label holds the level alone, with no name line.
      SetLabel(m_heroNames, i, Strings::HUD_LV.str() + MenuText::Number(hero.level) + (stats ? "\n" + stats->displayName : std::string()));
      if (i < m_rolesSprite.size() && m_rolesSprite[i] && stats) m_rolesSprite[i]->SetSpriteName(RoleSprite(stats->characterRole));
    }
    SetLabel(m_labels, 0, team->name);
    SetLabel(m_labels, 1, MenuText::Shaped(Strings::MENU_RANKING.str() + ": " + std::to_string(team->rank)));
    SetLabel(m_labels, 2, Strings::MENU_ATTACK.str());
  }
  // The card is a plain record held in the screen's list, which does not move once built.
  if (m_btn) Engine::EventDelegate::Set(m_btn->onClick, [this] { AttackTeam(); });
}

Engine::UIButton* ArenaTeamUICard::attackBtn() const { return m_btn.get(); }

// The checks run before anything is written, so a refused attack leaves the selected map and the
// opponent rank as they were.
void ArenaTeamUICard::AttackTeam() {
  if (!SetUpMatch::canTouchSpriteGUI() || !m_team) return;
  if (!ArenaPVPManager::CheckArenaPlayTicket(true)) return;
  SetUpMatch* setUp = SetUpMatch::instance();
  if (!setUp || !setUp->selectedMap) return;
  // Heroes and rank must both be in place before Next moves the set-up on.
  setUp->selectedMap->enemyHeroes = m_team->ToList();
  MapInfoLoader::opponentRank = m_team->rank;
  setUp->Next();
}

}  // namespace ArenaPVP
