/*
 * Chooses allies for a lasting area and gives it its sounds: one at the start, another from the
 * release until the end.
 */
#include "skills/MindEaterHiveMind.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "skills/MindEaterSound.h"
#include "units/Skill.h"

void MindEaterHiveMind::Reflect(Engine::Reflector& r) {
  MindEaterLastingArea::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("mindEyes", mindEyes);
  brainDisplay.Reflect(r);
}

bool MindEaterHiveMind::Accepts(const Engine::GameObject& unit) const {
  // Comparing with the hero's own layer lets the hero pass as well. Without a hero nobody does.
  return hero && unit.layer() == hero->layer();
}

void MindEaterHiveMind::OnAreaStart() { PlaySound(0, SoundSource::HeroEffect); }

void MindEaterHiveMind::OnRelease() { PlaySound(1, SoundSource::HeroEffect, true); }

void MindEaterHiveMind::OnAreaEnd() {
  // Ends the sound OnRelease started on the hero's source; the size check guards the index.
  if (skill && skill->sounds.size() > 1) StopSoundOf(AudioOf(SoundSource::HeroEffect), skill->sounds[1]);
}
