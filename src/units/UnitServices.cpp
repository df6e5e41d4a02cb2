/*
 * Puts an empty value into the hooks listed here, one by one, so that what was installed in them
 * is dropped.
 */
#include "units/UnitServices.h"

void UnitServices::Reset() {
  controlledUnit = {};
  firstPlayerHero = {};
  joystickInput = {};
  clearPlayerOpponent = {};
  nearDeath = {};
  feedbackLevelUp = {};
  setSkillLevelUpButton = {};
  setSkillCooldownBar = {};
  setSkillCancelIcon = {};
  setSkillLevelBar = {};
  framePortrait = {};
  updateTargetPanel = {};
  heroPortrait = {};
  showMessage = {};
  damageNumber = {};
  coinEffect = {};
  minionLeftLane = {};
  laneWaypoint = {};
  laneEntry = {};
  brainSetIdle = {};
  brainSetFindMinions = {};
  brainEnable = {};
  chaseTarget = {};
  checkDeadHeroes = {};
  passiveItems = {};
  isTutorialMatch = {};
}
