/*
 * Works out world poses from local ones on demand and keeps the results until a move here or above
 * drops them. A public read first settles the poses owed along the parent chain, then uses a kept
 * value or computes it through the parent; a write settles this transform, stores the local value
 * and calls MarkMoved. Parent changes go through the same marks and also keep the scene's root
 * list, the scene handles and the activity of the moved subtree in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/World.h"

namespace Engine {

// Relies on a rule Keep maintains: if the flag is clear here, it is clear on everything below. The
// walk can therefore stop at the first clear flag, and moves_ stays as it is for a move nobody
// could notice.
void Transform::MarkMoved() {
  if (!keptHereOrBelow_) return;  // nothing here or below was worked out since the last move
  keptHereOrBelow_ = false;
  kept_ = 0;
  ++moves_;
  for (Transform* child : children_) child->MarkMoved();
}

// Must follow every store of a kept value. The climb ends at the first ancestor already flagged,
// since those above it are flagged too; a missing flag would let MarkMoved pass by and leave a
// stale value.
void Transform::Keep(uint8_t value) const {
  kept_ |= value;
  for (const Transform* at = this; at && !at->keptHereOrBelow_; at = at->parent_) at->keptHereOrBelow_ = true;
}

void Transform::MarkPosable() {
  if (posable_) return;  // and so is everything below
  posable_ = true;
  for (Transform* child : children_) child->MarkPosable();
}

void Transform::OwePose(OwedPose* owner, uint32_t slot) {
  if (poseOwner_ != owner) Settle();  // another owner's pose came first
  MarkPosable();
  poseOwner_ = owner;
  poseSlot_ = slot;
  // A stamp other than the owner's current one means unpaid, so the pose is due at the next read
  // even if the owner's stamp does not change again.
  poseTaken_ = owner->poseStamp() - 1;
}

void Transform::SettleOwedPose() const {
  poseTaken_ = poseOwner_->poseStamp();  // paid before it is taken: the pose's own writes come after it
  poseOwner_->Settle(*this, poseSlot_);
}

void Transform::SetLocalPose(Vector3 position, Quaternion normalizedRotation, Vector3 scale) {
  Settle();
  // Checked as a whole so that a changed pose drops the kept values below once, not up to three
  // times.
  const bool same = SameBits(localPosition_, position) && SameBits(localRotation_, normalizedRotation) &&
                    SameBits(localScale_, scale);
  if (same) return;
  localPosition_ = position;
  localRotation_ = normalizedRotation;
  localScale_ = scale;
  MarkMoved();
}

uint32_t Transform::moveStamp() const {
  SettleUpward();  // a pose owed above that differs moves this one
  Keep(0);  // so that the next move here or above reaches this transform and counts
  return moves_;
}

Vector3 Transform::position() const {
  SettleUpward();
  return SettledPosition();
}

Vector3 Transform::SettledPosition() const {
  if (!(kept_ & KeptPosition)) {
    // Goes point by point through the ancestors' local values, not through their matrices, whose
    // rounding could differ.
    worldPosition_ = parent_ ? parent_->WorldPointOf(localPosition_) : localPosition_;
    Keep(KeptPosition);
  }
  return worldPosition_;
}

void Transform::SetPosition(Vector3 position) {
  // The parent call settles the chain above, and Assign settles this transform before it compares
  // and writes.
  Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  SettleUpward();
  return SettledRotation();
}

Quaternion Transform::SettledRotation() const {
  if (!(kept_ & KeptRotation)) {
    // The recursion keeps the result on each ancestor as well, so siblings asked later reuse the
    // parent's rotation.
    worldRotation_ = parent_ ? parent_->SettledRotation() * localRotation_ : localRotation_;
    Keep(KeptRotation);
  }
  return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
  SettleUpward();
  return SettledScale();
}

Vector3 Transform::SettledScale() const {
  if (!(kept_ & KeptScale)) {
    // A plain product per axis that ignores rotation: a parent scale of (2, 1, 1) and a local one
    // of (3, 1, 1) give (6, 1, 1), however the two are turned.
    worldScale_ = parent_ ? Vector3::Scale(parent_->SettledScale(), localScale_) : localScale_;
    Keep(KeptScale);
  }
  return worldScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  const Vector3 direction = worldPoint - position();
  // Closer than about a millionth of a unit there is no usable direction, so the rotation stays as
  // it was.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  // Needed before localRotation_ is read directly below: the argument is worked out before Assign
  // gets to settle, and would otherwise use the old rotation.
  Settle();
  const Quaternion delta = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
    // about the world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  Settle();
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion delta = Quaternion::AngleAxis(degrees, axis);
  // Only the offset from the point is turned: an object at x = 3 turned 180 degrees about the y
  // axis through x = 1 has offset 2, then -2, and lands at x = -1.
  SetPosition(point + delta * (position() - point));
  SetRotation(delta * rotation());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  SettleUpward();
  // Compared bit for bit: 0 and -0 are equal numbers but may give answers of different signs.
  if ((kept_ & KeptPoint) && SameBits(localPoint, keptPointIn_)) return keptPointOut_;
  keptPointOut_ = WorldPointOf(localPoint);
  keptPointIn_ = localPoint;
  Keep(KeptPoint);
  return keptPointOut_;
}

// Asked only once the poses here and above are settled.
Vector3 Transform::WorldPointOf(Vector3 localPoint) const {
  // Scale, then rotation, then offset, once per level. Unrotated, with scale 2 and position 5, a
  // local 1 becomes 7.
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, localPoint) + localPosition_;
  return parent_ ? parent_->WorldPointOf(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  SettleUpward();
  if ((kept_ & KeptInversePoint) && SameBits(worldPoint, keptInverseIn_)) return keptInverseOut_;
  // Undoes the levels from the root down, each in the reverse order: with scale 2 and position 5,
  // 7 becomes 2 and then 1.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
  const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to nothing has no inverse; it answers 0 instead of an infinity.
  auto safeDivide = [](float v, float s) { return std::fabs(s) < 1e-12f ? 0.0f : v / s; };
  keptInverseOut_ = {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
                     safeDivide(unrotated.z, localScale_.z)};
  keptInverseIn_ = worldPoint;
  Keep(KeptInversePoint);
  return keptInverseOut_;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
  // Settling this level is enough, since the call on the parent settles its own. Positions are
  // left out, so a vector is scaled and turned but not shifted.
  Settle();
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, localVector);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  SettleUpward();
  return SettledMatrix();
}

Matrix4x4 Transform::SettledMatrix() const {
  if (!(kept_ & KeptMatrix)) {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->SettledMatrix() * local : local;
    Keep(KeptMatrix);
  }
  return worldMatrix_;
}

Transform* Transform::root() const {
  const Transform* at = this;
  while (at->parent_) at = at->parent_;
  return const_cast<Transform*>(at);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: " + std::to_string(index), name());
    return nullptr;
  }
  return children_[index];
}

Transform* Transform::FindChild(std::string_view name) const {
  for (Transform* child : children_) {
    // The first match in sibling order wins, and objects being destroyed are passed over.
    if (child->name() == name && !child->gameObject()->isDestroying()) return child;
  }
  return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  // Takes one name per round among direct children only: "Graphics/_high" looks for "Graphics",
  // then for "_high" below it. A missing part ends the walk with null, and an empty path also
  // gives null because the walk never leaves this transform.
  while (at && !path.empty()) {
    const size_t slash = path.find('/');
    at = at->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse an
  // object as its own parent.
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const SceneData* scene = SceneRegistry::Get(gameObject()->scene().handle());
    if (!scene) return 0;
    auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject());
    return it == scene->roots.end() ? 0 : static_cast<int>(it - scene->roots.begin());
  }
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The size is already one less after the erase, so it is the last place: of three siblings,
  // SetAsLastSibling passes 3 and gets 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::DetachChildren() {
  // Copied because each SetParent call erases its child from children_.
  const std::vector<Transform*> children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("Cannot make an object a child of its own descendant", name());
    return;
  }
  // Read before the link is changed, as all three are worked out through the old parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  GameObject* object = gameObject();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    SceneRegistry::RemoveRoot(object);
  }
  parent_ = parent;
  ++hierarchyStamp_;
  MarkMoved();
  if (parent_) {
    parent_->children_.push_back(this);
    if (parent_->posable_) MarkPosable();  // a pose owed above reaches this one now
    World::SetSceneOfSubtree(object, parent_->gameObject()->scene().handle());
  } else {
    SceneRegistry::AddRoot(object);
  }
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    // Under a parent axis scaled to nothing the world scale is taken as the local one; otherwise a
    // world scale of 6 under a parent scale of 2 gives 3.
    auto safeDivide = [](float v, float s) { return std::fabs(s) < 1e-12f ? v : v / s; };
    localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)};
    // The scale was written without Assign, so the kept values must be dropped here.
    MarkMoved();
  }
  // Comes last because it may run Awake, OnEnable or OnDisable, which should find the new
  // hierarchy and pose complete.
  World::instance().RefreshActivation(object);
}

void Transform::Reflect(Reflector& reflector) {
  Settle();
  reflector.Field("position", localPosition_);
  reflector.Field("rotation", localRotation_);
  reflector.Field("scale", localScale_);
  // Reading a file writes the fields directly, past Assign.
  if (reflector.reading()) MarkMoved();
}

}  // namespace Engine
