/*
 * Gives each phase of the rage its own sound entry, 0 to 3, and starts the "rage" animation with
 * the first.
 */
#include "skills/OrcPossession.h"

void OrcPossession::OnStartRage() {
  PlaySound(0, SoundSource::HeroEffect);
  CrossFade("rage");
}

void OrcPossession::OnGrowing() { PlaySound(1, SoundSource::TargetsChild); }

void OrcPossession::OnShrinking() { PlaySound(2, SoundSource::TargetsChild); }

void OrcPossession::OnFinished() { PlaySound(3, SoundSource::TargetsChild); }
