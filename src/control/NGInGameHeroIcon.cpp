/*
 * Turns hero state into sprite names, label texts and active containers for one portrait. The
 * setters are independent of each other, so they can be called in any order, and each one skips a
 * widget that is not bound.
 */
#include "control/NGInGameHeroIcon.h"

#include <cctype>
#include <cstdio>

#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

void NGInGameHeroIcon::Reflect(Engine::Reflector& r) {
  r.Field("aliveContainer", aliveContainer);
  r.Field("deadContainer", deadContainer);
  r.Field("levelLabel", levelLabel);
  r.Field("respawnLabel", respawnLabel);
  r.Field("nearDeath", nearDeath);
  r.Field("m_heroSprite", m_heroSprite);
  r.Field("m_frame", m_frame);
  r.Field("m_role", m_role);
}

void NGInGameHeroIcon::Awake() { button = gameObject(); }

void NGInGameHeroIcon::SetHeroSprite(int autoId) {
  char name[24];
  // Pads to at least three digits: id 7 gives "portrait007", and 1234 stays "portrait1234".
  std::snprintf(name, sizeof name, "portrait%03d", autoId);
  if (m_heroSprite) m_heroSprite->SetSpriteName(name);
}

void NGInGameHeroIcon::SetFrameSelected(bool selected) {
  if (m_frame) m_frame->SetSpriteName(selected ? "big_selected_frame" : "button_frame");
}

void NGInGameHeroIcon::SetRole(CharacterSynergy synergy) {
  if (!m_role) return;
  // The first listed name is the fallback for a value that matches no entry, so the table must not
  // be empty. If two entries share a value, the later one wins.
  std::string name(Engine::EnumNames<CharacterSynergy>::values[0].first);
  for (const auto& [text, value] : Engine::EnumNames<CharacterSynergy>::values) {
    if (value == synergy) name = text;
  }
  // The cast to unsigned char matters because std::tolower is undefined for negative values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  m_role->SetSpriteName(name);
}

void NGInGameHeroIcon::SetLevel(int level) {
  if (levelLabel) levelLabel->SetText(Strings::HUD_LV.str() + std::to_string(level));
}

void NGInGameHeroIcon::SetDead(bool dead, const std::string& respawn) {
  if (aliveContainer) aliveContainer->SetActive(!dead);
  if (deadContainer) deadContainer->SetActive(dead);
  if (respawnLabel) respawnLabel->SetText(respawn);
}
