/*
 * Adds an opening sound and a loop on the hero to the shared marking flow, with mindEyes as its
 * pool of markers.
 */
#include "network/skills/NetMindEaterHiveMind.h"

#include "platform/engine/Reflector.h"
#include "units/AudioManager.h"

void NetMindEaterHiveMind::Reflect(Engine::Reflector& r) {
  NetMindEaterMarking::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("mindEyes", mindEyes);
}

void NetMindEaterHiveMind::OnStartMe() {
  NetMindEaterMarking::OnStartMe();
  SetAudio3D(OwnSource());
  marks_.KeepScale();
}

void NetMindEaterHiveMind::OnMarkingStart() { PlaySound(0, HeroSource()); }

void NetMindEaterHiveMind::SkillPass1() {
  NetMindEaterMarking::SkillPass1();
  PlaySound(kLoop, HeroSource(), true);
}

void NetMindEaterHiveMind::OnMarkingReset() {
  // The loop is stopped only while the hero's source still holds it, so another sound playing
  // there is not cut.
  if (Holds(HeroSource(), kLoop) && AudioManager::instance) AudioManager::instance->Stop(HeroSource(), true);
}
