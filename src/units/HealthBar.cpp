/*
 * Keeps a world-space bar over its unit and in step with its visibility. AwakeHealth readies
 * scale, layers, camera, renderers and material, and LateUpdate does nothing until it has run.
 * myParent must be set before AwakeHealth, because the choice of the red material reads it.
 */
#include "units/HealthBar.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/HealthBarPlacement.h"

void HealthBar::Reflect(Engine::Reflector& r) {
  r.Field("offSetY", offSetY);
  r.Field("ZAdjustment", ZAdjustment);
}

void HealthBar::Awake() { myTransform = transform(); }

void HealthBar::AwakeHealth() {
  bAwaked = true;
  if (!myTransform) myTransform = transform();
  HealthBarPlacement::ScaleForScreen(*transform());
  gameObject()->SetLayer(Engine::LayerMask::NameToLayer("GUI"));
  gameObject()->SetLayerRecursively(Engine::LayerMask::NameToLayer("TransparentFX"));
  if (Engine::GameObject* guiCamera = Engine::GameObject::Find("GUICamera")) {
    GUICam = guiCamera->GetComponent<Engine::Camera>();
    if (GUICam) transform()->SetRotation(GUICam->transform()->rotation());
  }
  // Cleared first, so that a repeated AwakeHealth does not list the renderers twice.
  renderers.clear();
  for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) renderers.push_back(renderer);
  if (myParent && redMaterial) {
    const std::string layer = Engine::LayerMask::LayerToName(myParent->gameObject()->layer());
    // The same test as HealthManager::side(); the two must change together, or a bar's colour
    // depends on which kind of bar is shown.
    if (layer.find("Red") != std::string::npos || myParent->gameObject()->name() == "MinionRed") {
      if (!renderers.empty() && renderers.front()) renderers.front()->SetSharedMaterial(redMaterial);
    }
  }
  look = true;
}

bool HealthBar::firstRendererEnabled() const { return HealthBarPlacement::FirstShown(renderers); }

void HealthBar::SetRenderersEnabled(bool enabled) { HealthBarPlacement::SetShown(renderers, enabled); }

void HealthBar::LateUpdate() {
  if (!bAwaked) return;
  // Skipped for a dead unit, since deactiveBar being false would otherwise switch its bar back on.
  if (!dead) HealthBarPlacement::ShowOrHide(renderers, !deactiveBar);
  Engine::Camera* main = Engine::Camera::main();
  if (!look || !main) return;
  // Comes after the camera check, so without a main camera a bar whose unit is gone waits.
  if (!myParent) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  HangOver(*transform(), *main);
}
