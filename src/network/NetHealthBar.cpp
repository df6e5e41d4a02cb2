/*
 * Colours a unit's floating bar by side, sets its layers and cameras, and each late frame updates
 * its visibility and place. Awake only builds the materials; the bar stays idle until AwakeHealth
 * arrives as a message from NetHealthManager, which sets the parent first. LateUpdate then works
 * on the renderer list gathered by UpdateRenderers.
 */
#include "network/NetHealthBar.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/SpriteText.h"
#include "units/HealthBarPlacement.h"

namespace {

Engine::MaterialPtr Made(const Engine::MaterialDescription& description) {
  // A description that was not read gives no material, and Paint then leaves the renderer's own
  // one in place.
  return description.read ? Engine::MaterialLibrary::Get(description) : nullptr;
}

void Paint(Engine::RenderComponent* renderer, const Engine::MaterialPtr& material) {
  if (renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace

void NetHealthBar::Reflect(Engine::Reflector& r) {
  r.Field("offSetY", offSetY);
  r.Field("redMaterial", redDescription_);
  r.Field("blueMaterial", blueDescription_);
  r.Field("redMinimap", redMinimapDescription_);
  r.Field("blueMinimap", blueMinimapDescription_);
  r.Field("ZAdjustment", ZAdjustment);
  r.Field("levelLabel", levelLabel);
  r.Field("namelLabel", namelLabel);
}

void NetHealthBar::Awake() {
  redMaterial = Made(redDescription_);
  blueMaterial = Made(blueDescription_);
  redMinimap = Made(redMinimapDescription_);
  blueMinimap = Made(blueMinimapDescription_);
}

void NetHealthBar::AwakeHealth() {
  bAwaked = true;
  HealthBarPlacement::ScaleForScreen(*transform());
  gameObject()->SetLayer(Engine::LayerMask::NameToLayer("GUI"));
  const int fx = Engine::LayerMask::NameToLayer("TransparentFX");
  // Only direct children move to the effects layer; deeper objects keep theirs.
  for (Engine::Transform* child : transform()->children()) child->gameObject()->SetLayer(fx);
  cam = Engine::Camera::main();
  GUICam = Engine::Camera::FindByName("GUICamera");
  if (GUICam) transform()->SetRotation(GUICam->transform()->rotation());
  else Engine::Debug::LogWarning("no object \"GUICamera\": the bar is not placed on screen", "NetHealthBar");
  // The side comes from the parent's layer, so the parent has to be set before this call; without
  // one the bar keeps its colours.
  SetLayerSide();
  look = true;
  UpdateRenderers();
}

void NetHealthBar::SetLayerSide() {
  if (!myParent) return;
  const std::string layer = Engine::LayerMask::LayerToName(myParent->gameObject()->layer());
  // Any layer other than the two red ones is painted blue.
  const bool red = layer == "RedSide" || layer == "RedStructures";
  Paint(GetComponent<Engine::RenderComponent>(), red ? redMaterial : blueMaterial);
  // Only heroes have their map marker recoloured; other units stop after the bar.
  if (!myParent->gameObject()->CompareTag("Hero")) return;
  if (Engine::Transform* marker = myParent->Find("x_minimap")) {
    Paint(marker->GetComponent<Engine::RenderComponent>(), red ? redMinimap : blueMinimap);
  }
}

void NetHealthBar::UpdateRenderers() {
  // The list is emptied first, so calling this again after the bar's children change does not
  // enter a renderer twice.
  renderers.clear();
  for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) renderers.emplace_back(renderer);
}

void NetHealthBar::LateUpdate() {
  if (!bAwaked) return;
  // While the unit is dead the renderers are left alone, so the hiding done by NetHealthManager is
  // not undone here.
  if (!dead) HealthBarPlacement::ShowOrHide(renderers, !(deactiveBar || hidden));
  const Engine::Camera* main = cam ? cam.get() : Engine::Camera::main();
  if (look && main) HangOver(*transform(), *main);
}
