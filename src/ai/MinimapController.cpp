#include "ai/MinimapController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"

Engine::GameObject* MinimapController::unit() const {
  Engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject() : gameObject();
}

Engine::RenderComponent* MinimapController::MarkerNamed(const Engine::GameObject& owner, std::string_view name) {
  Engine::Transform* marker = owner.transform()->Find(name);
  return marker ? marker->GetComponent<Engine::RenderComponent>() : nullptr;
}

// Asked every second step: the markers are found once while nothing was attached, switched,
// reparented or released. A marker being destroyed is one the search would pass over.
Engine::RenderComponent* MinimapController::Marker() const {
  const Engine::GameObject* owner = unit();
  const Found& found = found_.For(owner, [owner](Found& parts) {
    parts.heroMarker = MarkerNamed(*owner, "x_minimap");
    parts.otherMarker = MarkerNamed(*owner, "plane_minimap");
  });
  const bool hero = owner->CompareTag("Hero");
  Engine::RenderComponent* marker = (hero ? found.heroMarker : found.otherMarker).get();
  if (marker && marker->gameObject()->isDestroying()) return MarkerNamed(*owner, hero ? "x_minimap" : "plane_minimap");
  return marker;
}

void MinimapController::Start() {
  if (Engine::RenderComponent* marker = Marker()) marker->SetEnabled(false);
}

void MinimapController::TakeOppositeLayers() {
  if (gameObject()->layer() == oppositeLayersFor_) return;
  oppositeLayersFor_ = gameObject()->layer();
  const std::string layer = Engine::LayerMask::LayerToName(oppositeLayersFor_);
  if (layer == "TriggerRed") {
    unitLayer = Engine::LayerMask::NameToLayer("BlueSide");
    structureLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  } else if (layer == "TriggerBlue") {
    unitLayer = Engine::LayerMask::NameToLayer("RedSide");
    structureLayer = Engine::LayerMask::NameToLayer("RedStructures");
  }
}

void MinimapController::FixedUpdate() {
  const auto& kept = sphere_.For(gameObject(), [this](auto& sphere) { sphere = GetComponent<Engine::SphereCollider>(); });
  if (Engine::SphereCollider* sphere = kept.get()) sphere->radius = kRadius;
  TakeOppositeLayers();
  const bool skip = doIt;
  doIt = !doIt;
  if (skip) return;
  Engine::GameObject* owner = unit();
  if (owner->CompareTag("Hero") || owner->CompareTag("Minion")) {
    if (Engine::RenderComponent* marker = Marker()) marker->SetEnabled(visibleOnMap);
  }
  visibleOnMap = false;
}

bool MinimapController::unitDead() const {
  if (deadLayer_ < 0) deadLayer_ = Engine::LayerMask::NameToLayer("Morto");
  return unit()->layer() == deadLayer_;
}

// A dead unit's every stay hides the marker; a living one's acts only on the opposite layers.
uint32_t MinimapController::TriggerStayLayers() const {
  if (unitDead()) return ~uint32_t{0};
  return static_cast<uint32_t>(Engine::LayerMask::FromLayer(unitLayer) | Engine::LayerMask::FromLayer(structureLayer));
}

// A dead unit's marker stays hidden; otherwise any living enemy nearby shows it.
void MinimapController::OnTriggerStay(Engine::Collider* other) {
  if (!other) return;
  if (unitDead()) {
    visibleOnMap = false;
    return;
  }
  if (visibleOnMap) return;  // shown already: another enemy can only show it again
  const Engine::GameObject* object = other->gameObject();
  const int layer = object->layer();
  if (layer != unitLayer && layer != structureLayer) return;
  const auto* attributes = AttributesController::Of(object);
  if (attributes && attributes->hpCurrent > 0) visibleOnMap = true;
}
