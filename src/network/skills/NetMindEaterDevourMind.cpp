/*
 * Adds a circle on the hero, two sounds and a pool of stun markers to the shared marking flow,
 * which hangs the markers and brings them home.
 */
#include "network/skills/NetMindEaterDevourMind.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void NetMindEaterDevourMind::Reflect(Engine::Reflector& r) {
  NetMindEaterMarking::Reflect(r);
  r.Field("effectDuration", effectDuration);
}

void NetMindEaterDevourMind::OnStartMe() {
  NetMindEaterMarking::OnStartMe();
  SetAudio3D(AimSource());
  Engine::Transform* circle = HeroPart("Graphics/root/devour_circle");
  devourCircle = circle ? circle->gameObject() : nullptr;
  devourStun.clear();
  for (Engine::Transform* child : transform()->children()) {
    // Children past the twelfth match are left out of the rotation.
    if (devourStun.size() == kMarkers) break;
    if (child->gameObject()->name() == "devour_stun") devourStun.emplace_back(child);
  }
  // Has to follow the loop, because the kept scale is read from the first marker found.
  marks_.KeepScale();
}

void NetMindEaterDevourMind::OnMarkingStart() {
  if (devourCircle) devourCircle->SendMessage(ACTIVATE, Engine::SendMessageOptions::DontRequireReceiver);
  PlaySound(0, AimSource());
  PlaySound(1, HeroSource());
}
