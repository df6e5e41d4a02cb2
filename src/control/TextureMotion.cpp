/*
 * Animates textures by writing one matrix of the renderer's material. Both motions derive it from
 * absolute game time rather than adding to the previous one, so no error builds up and skipped
 * updates leave no lag. They write the same matrix, so on one object the later write replaces the
 * earlier.
 */
#include "control/TextureMotion.h"

#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

void RotateUVs::Reflect(Engine::Reflector& r) {
  r.Field("rotateSpeed", rotateSpeed);
  r.Field("pivot", pivot);
}

void RotateUVs::Update() {
  auto* renderer = GetComponent<Engine::RenderComponent>();
  if (!renderer) return;
  const Engine::Vector3 about{pivot.x, pivot.y, 0};
  const Engine::Quaternion turn = Engine::Quaternion::Euler(0, 0, Engine::Time::time() * rotateSpeed);
  // Applied right to left: the pivot moves to the origin, the turn happens there, and the pivot
  // moves back. At 10 degrees per second, 9 s gives 90 degrees, with (0.5, 0.5) staying in place.
  const Engine::Matrix4x4 matrix = Engine::Matrix4x4::TRS(about, Engine::Quaternion::identity(), Engine::Vector3::one()) *
                                   Engine::Matrix4x4::TRS({}, turn, Engine::Vector3::one()) *
                                   Engine::Matrix4x4::TRS(-about, Engine::Quaternion::identity(), Engine::Vector3::one());
  renderer->material()->SetMatrix(Engine::Material::kTranslateRotate, matrix);
}

void TranslateUVs::Reflect(Engine::Reflector& r) { r.Field("translateSpeed", translateSpeed); }

void TranslateUVs::FixedUpdate() {
  auto* renderer = GetComponent<Engine::RenderComponent>();
  if (!renderer || !renderer->isVisible()) return;
  const float t = Engine::Time::time();
  renderer->material()->SetMatrix(
      Engine::Material::kTranslateRotate,
      Engine::Matrix4x4::TRS({t * translateSpeed.x, t * translateSpeed.y, 0}, Engine::Quaternion::identity(),
                             Engine::Vector3::one()));
}
