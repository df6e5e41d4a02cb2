/*
 * Three small switches that decide whether something is seen: by platform once at creation, by
 * request through an object's name, and by the camera's side of a plane at each update.
 */
#include "control/ObjectSwitches.h"

#include "platform/base/Application.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"

void DisbleOn::Reflect(Engine::Reflector& r) {
  r.Field("m_onMobile", m_onMobile);
  r.Field("m_onDesktop", m_onDesktop);
}

void DisbleOn::Awake() {
  const bool mobile = Engine::Application::isMobilePlatform();
  if ((mobile && m_onMobile) || (!mobile && m_onDesktop)) gameObject()->SetActive(false);
}

void ToggleObject::Reflect(Engine::Reflector& r) { r.Field("gameObjectName", gameObjectName); }

void ToggleObject::Start() { object_ = Engine::GameObject::Find(gameObjectName); }

void ToggleObject::Toggle() {
  // Looks again when Start found nothing or the object has since gone; without a match the call
  // does nothing.
  if (!object_) object_ = Engine::GameObject::Find(gameObjectName);
  if (object_) object_->SetActive(!object_->activeInHierarchy());
}

void HidePlaneBackside::Reflect(Engine::Reflector& r) { r.Field("planeNormal", planeNormal); }

void HidePlaneBackside::Update() {
  Engine::Camera* camera = Engine::Camera::main();
  auto* renderer = GetComponent<Engine::RenderComponent>();
  if (!camera || !renderer) return;
  const Engine::Vector3 normal = transform()->rotation() * planeNormal;
  const Engine::Vector3 fromCamera = transform()->position() - camera->transform()->position();
  // With the normal up and the camera 5 above the plane, the dot product is -5 and the plane
  // shows; edge-on gives 0 and hides it. Only the renderer is switched, so Update keeps running
  // and can show it again.
  renderer->SetEnabled(Engine::Vector3::Dot(fromCamera, normal) < 0);
}
