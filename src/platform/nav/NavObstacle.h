#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/nav/GridFootprint.h"

namespace Engine {

class PathGridComponent;

// Blocks the path grid's cells under its object while it is enabled and active: a box of `size`
// (x by z, turned with the object about the up axis) or a circle of `radius`, centred at `center`
// in the object's space. With neither size nor radius set, the footprint is the ground rectangle
// of the object's collider bounds. The footprint follows the object, its fields and its collider,
// checked once a frame.
class NavObstacle : public Behaviour {
 public:
  enum class Shape { Box, Circle };

  GridFootprint Footprint() const;
  bool registered() const { return obstacleId_ != 0; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void Reflect(Reflector& reflector) override;

  Shape shape = Shape::Box;
  Vector3 center;
  Vector2 size;
  float radius = 0.0f;

 private:
  void Register();
  void Unregister();

  Ref<PathGridComponent> manager_;
  int obstacleId_ = 0;
  GridFootprint registeredFootprint_;
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::NavObstacle::Shape> {
  static constexpr std::pair<std::string_view, Engine::NavObstacle::Shape> values[] = {
      {"Box", Engine::NavObstacle::Shape::Box}, {"Circle", Engine::NavObstacle::Shape::Circle}};
};
