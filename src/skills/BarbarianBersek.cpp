/*
 * Adds animation and sound to the RageScaling steps: sound 0 and the skill4 clip at the start,
 * sound 1 during growth.
 */
#include "skills/BarbarianBersek.h"

#include "platform/animation/Animation.h"
#include "platform/engine/Reflector.h"
#include "units/Skill.h"

void BarbarianBersek::Reflect(Engine::Reflector& r) {
  RageScaling::Reflect(r);
  r.Field("m_skillAnim", m_skillAnim);
}

void BarbarianBersek::OnStartRage() {
  PlaySound(0, SoundSource::HeroEffect);
  if (m_skillAnim) m_skillAnim->Play("skill4");
  CrossFade("skill4");
}

void BarbarianBersek::OnGrowing() { PlaySound(1, SoundSource::TargetsChild, true, true); }

void BarbarianBersek::OnReset() {
  RageScaling::OnReset();
  // Sound 1 is the one OnGrowing starts, so without it there is nothing here to stop.
  if (skill && skill->sounds.size() > 1 && !skill->sounds[1].empty()) StopSound(SoundSource::TargetsChild);
}
