#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/SameBits.h"
#include "platform/base/Vector.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwedPose.h"

namespace Engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent. Every game object has
// exactly one, created with it.
class Transform final : public Component {
 public:
  // A set to the value held moves nothing: what was worked out from the pose still holds.
  Vector3 localPosition() const {
    Settle();
    return localPosition_;
  }
  void SetLocalPosition(Vector3 position) { Assign(localPosition_, position); }
  Quaternion localRotation() const {
    Settle();
    return localRotation_;
  }
  void SetLocalRotation(Quaternion rotation) { Assign(localRotation_, rotation.normalized()); }
  Vector3 localScale() const {
    Settle();
    return localScale_;
  }
  void SetLocalScale(Vector3 scale) { Assign(localScale_, scale); }
  // The three at once, as SetLocalPosition, SetLocalRotation and SetLocalScale in turn would set
  // them, but for a rotation already normalised (by Quaternion::normalized()), taken as it is: a
  // pose that turns a part the same way frame after frame need not normalise it again.
  void SetLocalPose(Vector3 position, Quaternion normalizedRotation, Vector3 scale);
  Vector3 localEulerAngles() const { return localRotation().eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right(), direction)); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up(), direction)); }

  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);

  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
  Vector3 InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
  }
  Vector3 TransformVector(Vector3 localVector) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  // Changes whenever this transform or one above it moves after the stamp was read: what was
  // worked out from the world pose at one stamp holds while the stamp stays.
  uint32_t moveStamp() const;

  // Hierarchy. A parent change keeps the world pose unless worldPositionStays is false.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or by a relative path such as "Graphics/_high/shadow"; inactive ones too.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  void Reflect(Reflector& reflector) override;

  // This transform is owed the pose of the owner's stamp by `owner` (one owed by another owner is
  // taken first), and every later pose the owner owes while it stays the owner: it takes it before
  // its next read or write, or before a world value here or below it (or a move stamp) is read.
  // The debt moves nothing by itself: only a pose taken that differs from what the transform holds
  // does, so a part posed the same frame after frame keeps what was worked out below it. Forget
  // drops the debt unpaid, for an owner that goes or owes this one nothing.
  // `slot` is the owner's own: it comes back with the call that settles the debt.
  void OwePose(OwedPose* owner, uint32_t slot = 0);
  void ForgetOwedPose(const OwedPose* owner) {
    if (poseOwner_ == owner) poseOwner_ = nullptr;
  }
  bool owedPoseBy(const OwedPose* owner) const { return poseOwner_ == owner; }
  bool owesPose() const { return poseOwner_ && poseTaken_ != poseOwner_->poseStamp(); }

  // Moves on whenever any transform gets another parent: what was found by walking up the
  // hierarchy holds while it stays.
  static uint64_t hierarchyStamp() { return hierarchyStamp_; }

 private:
  friend class GameObject;
  friend class World;
  static inline uint64_t hierarchyStamp_ = 0;
  Transform() = default;
  Transform* FindChild(std::string_view name) const;
  Vector3 WorldPointOf(Vector3 localPoint) const;
  // Drops the world values kept for this transform and every descendant.
  void MarkMoved();
  // Setting the value already held moves nothing.
  template <typename T>
  void Assign(T& field, const T& value) {
    Settle();  // a write comes after the pose it is owed
    if (SameBits(field, value)) return;
    field = value;
    MarkMoved();
  }
  void Keep(uint8_t value) const;
  void Settle() const {
    if (poseOwner_ && poseTaken_ != poseOwner_->poseStamp()) SettleOwedPose();
  }
  // Every pose owed here or above is taken: a world value kept here holds only once they are.
  // Only a posable transform can be owed one, and all below a posable one are posable: the walk
  // stops at the first that is not (at once for most, which no pose reaches).
  void SettleUpward() const {
    for (const Transform* at = this; at && at->posable_; at = at->parent_) at->Settle();
  }
  // Makes this transform and every one below it posable.
  void MarkPosable();
  void SettleOwedPose() const;
  // The world values as kept, for a transform whose poses here and above are settled.
  Vector3 SettledPosition() const;
  Quaternion SettledRotation() const;
  Vector3 SettledScale() const;
  Matrix4x4 SettledMatrix() const;

  // The world values, each worked out on first use after a change here or above, by the same
  // arithmetic as without keeping them, so a kept value equals a fresh one bit for bit.
  enum Kept : uint8_t { KeptPosition = 1, KeptRotation = 2, KeptScale = 4, KeptMatrix = 8, KeptPoint = 16, KeptInversePoint = 32 };
  mutable uint8_t kept_ = 0;
  // Set on this transform and every ancestor when one of them keeps a value, cleared by a move:
  // a move need not visit a subtree nobody asked about since the last (a unit's models, headless).
  mutable bool keptHereOrBelow_ = false;
  // Set once a pose was owed here or above (never cleared: it only makes reads look upward).
  bool posable_ = false;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  mutable Matrix4x4 worldMatrix_;
  // The last point asked of TransformPoint and its answer: a collider asks for its centre each
  // physics step, mostly of a transform that has not moved since.
  mutable Vector3 keptPointIn_;
  mutable Vector3 keptPointOut_;
  // The same for InverseTransformPoint: the widgets under one panel ask it of the same pointer.
  mutable Vector3 keptInverseIn_;
  mutable Vector3 keptInverseOut_;
  OwedPose* poseOwner_ = nullptr;
  uint32_t poseSlot_ = 0;
  mutable uint32_t poseTaken_ = 0;  // the owner's stamp of the pose last taken
  uint32_t moves_ = 0;  // counts only the moves that reach a transform somebody asked about

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace Engine
