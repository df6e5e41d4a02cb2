/*
 * Sets the shared parking place and placement audio, and records the skill's slot index.
 */
#include "skills/PillbugScript.h"

#include "units/Skill.h"

void PillbugScript::SetUpPillbug() {
  disposePosition = {0, -5000, 0};
  parking = disposePosition;
  SetPlacementAudio3D();
}

void PillbugScript::ActivatePillbug() {
  if (skill) skillIndex = skill->indexSkill;
}
