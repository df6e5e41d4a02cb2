#pragma once

// The names the player's input and a hero's hooks read and send on a hero's behaviour graph.
struct HeroGraphNames {
  static constexpr const char* IS_VALID = "isValid";
  static constexpr const char* OPPONENT = "Opponent";
  static constexpr const char* SET_CHASE = "SetChase";
  static constexpr const char* TARGET = "target";
  static constexpr const char* PLAYER_HERO = "PlayerHero";
  static constexpr const char* SKILL = "Skill";
  static constexpr const char* MOVE_TO_TARGET = "Move To Target";
  static constexpr const char* TARGET_SET = "Target Set";
  static constexpr const char* USE_SKILL = "UseSkill";
  static constexpr const char* LEVELUP_SKILL = "IncreaseSkillLevel";
};
