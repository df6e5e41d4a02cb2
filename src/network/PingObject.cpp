/*
 * Animates one ping marker. Start must run first, because it finds the renderers and takes the two
 * ring sizes; the Show methods then place the object and pass to StartShowing, which sets the hide
 * timer. While showing is true, Update grows and fades the ring in repeated cycles and pulses the
 * world marker.
 */
#include "network/PingObject.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

void PingObject::Reflect(Engine::Reflector& r) {
  r.Field("target_3D", target_3D);
  r.Field("target_mini_map", target_mini_map);
  r.Field("minSizeMultiplier", minSizeMultiplier);
  r.Field("scaleAnimationSpeed", scaleAnimationSpeed);
}

void PingObject::Start() {
  m_transform = transform();
  target_3D_renderer = target_3D ? target_3D->GetComponent<Engine::RenderComponent>() : nullptr;
  target_mini_map_renderer = target_mini_map ? target_mini_map->GetComponent<Engine::RenderComponent>() : nullptr;
  ShowMarkers(false);
  target_3D_color = target_mini_map_color = {0.5f, 0.5f, 0.5f, 1};
  if (target_mini_map) {
    // The scale set in the scene is the full size; with a multiplier of 0.2, a ring of scale 10
    // starts at 2.
    maxSize = target_mini_map->localScale();
    minSize = maxSize * minSizeMultiplier;
    target_mini_map->SetLocalScale(minSize);
  }
}

void PingObject::ShowMarkers(bool shown) {
  if (target_3D_renderer) target_3D_renderer->SetEnabled(shown);
  if (target_mini_map_renderer) target_mini_map_renderer->SetEnabled(shown);
}

void PingObject::ApplyColours() {
  if (target_3D_renderer) {
    if (Engine::Material* material = target_3D_renderer->material()) material->SetColor(target_3D_color);
  }
  if (target_mini_map_renderer) {
    if (Engine::Material* material = target_mini_map_renderer->material()) material->SetColor(target_mini_map_color);
  }
}

void PingObject::Show(Engine::Vector3 position, float seconds) {
  transform()->SetParent(nullptr);
  transform()->SetLocalScale({1, 1, 1});
  transform()->SetPosition(position);
  StartShowing(seconds);
}

void PingObject::ShowPingHero(Engine::Transform* hero) {
  // Leaves any earlier hero before the scale is reset, so that hero's scale does not carry over. A
  // null hero leaves the marker unparented where it stands.
  transform()->SetParent(nullptr);
  transform()->SetLocalScale({1, 1, 1});
  if (hero) {
    transform()->SetParent(hero, false);
    transform()->SetLocalPosition({});
  }
  StartShowing(kHeroSeconds);
}

void PingObject::StartShowing(float seconds) {
  if (target_mini_map) target_mini_map->SetLocalScale(minSize);
  target_mini_map_color.a = 1;
  ShowMarkers(true);
  showing = true;
  // Drops the earlier ping's timer, which would otherwise hide this one too soon.
  CancelInvoke("HidePing");
  Invoke("HidePing", seconds);
}

void PingObject::HidePing() {
  showing = false;
  ShowMarkers(false);
}

void PingObject::Update() {
  if (!showing) return;
  // The step is a share of the distance left: at 0.02 s a frame and speed 2, t is 0.04 and alpha
  // goes from 1 to 0.96, then 0.9216.
  const float t = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * scaleAnimationSpeed);
  if (target_mini_map) target_mini_map->SetLocalScale(Engine::Vector3::Lerp(target_mini_map->localScale(), maxSize, t));
  target_mini_map_color.a = Engine::Mathf::Lerp(target_mini_map_color.a, 0, t);
  const float seconds = Engine::Time::time();
  // Alpha swings between 0.5 on the whole second and 1 at the half; at 7.75 s it is 0.75.
  target_3D_color.a = 1 - std::fabs(seconds - std::floor(seconds) - 0.5f);
  ApplyColours();
  // The fade slows as it nears zero and would not reach it, so a small threshold starts the next
  // cycle, after about 79 frames at t = 0.04.
  if (target_mini_map_color.a <= kRestartAlpha) {
    if (target_mini_map) target_mini_map->SetLocalScale(minSize);
    target_mini_map_color.a = 1;
  }
}
