#pragma once

#include <optional>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"
#include "platform/engine/Component.h"

namespace Engine {

// A body the physics step moves: a dynamic one (not kinematic) by its velocity each step, a
// kinematic one only by MovePosition and MoveRotation. Colliders on its object and its children
// belong to it: they never touch each other, and their contacts reach this object too. There is
// no solver: touching dynamic bodies are only pushed apart softly in the ground plane.
class Rigidbody final : public Component {
 public:
  Vector3 position() const;
  Quaternion rotation() const;
  // Taken at the end of the next fixed step.
  void MovePosition(Vector3 position) { pendingPosition_ = position; }
  void MoveRotation(Quaternion rotation) { pendingRotation_ = rotation; }
  // A continuous force over the next physics step: the velocity grows by force / mass times the
  // step. Forces add up until that step; a kinematic body takes none.
  void AddForce(Vector3 force);
  Vector3 pendingForce() const { return force_; }

  void Awake() override;
  void OnDestroy() override;
  void Reflect(Reflector& reflector) override;

  // Called by the physics step.
  void Integrate(float deltaSeconds);

  bool isKinematic = false;
  Vector3 velocity;
  float mass = 1.0f;
  bool freezeRotation = false;
  // Off by default: the game moves its units over flat ground and has no floor colliders.
  bool useGravity = false;

  static constexpr float kGravity = -9.81f;

 private:
  std::optional<Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;
  Vector3 force_;
};

}  // namespace Engine
