/*
 * Opens the inherited rage with a hero sound and the "blinding" clip.
 */
#include "skills/R77Overdrive.h"

void R77Overdrive::OnStartRage() {
  PlaySound(0, SoundSource::HeroEffect);
  CrossFade("blinding");
}
