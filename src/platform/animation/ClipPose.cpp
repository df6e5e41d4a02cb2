#include "platform/animation/ClipPose.h"

#include <algorithm>

#include "platform/base/SameBits.h"

namespace Engine {

int ClipPose::Bind(Transform& root, const std::string& path) {
  for (size_t index = 0; index < parts_.size(); ++index)
    if (parts_[index].path == path) return static_cast<int>(index);
  if (std::find(missing_.begin(), missing_.end(), path) != missing_.end()) return -1;
  Transform* found = path.empty() ? nullptr : root.Find(path);
  if (!found) {
    missing_.push_back(path);
    return -1;
  }
  Part part;
  part.path = path;
  part.transform = Ref<Transform>(found);
  part.restPosition = found->localPosition();
  part.restRotation = found->localRotation();
  part.restScale = found->localScale();
  parts_.push_back(std::move(part));
  return static_cast<int>(parts_.size() - 1);
}

ClipPose::Part* ClipPose::PartOf(Transform& root, const AnimationCurve& curve, size_t slot) {
  if (slot >= lastParts_.size()) lastParts_.resize(slot + 1);
  LastPart& last = lastParts_[slot];
  if (last.curve != &curve) last = {&curve, Bind(root, curve.path)};
  if (last.part < 0) return nullptr;  // a path that names nothing stays so
  Part& part = parts_[static_cast<size_t>(last.part)];  // parts are only ever added
  return part.transform ? &part : nullptr;
}

void ClipPose::Add(Transform& root, const AnimationCurve& curve, float t, float weight, float scale, size_t slot) {
  Part* part = PartOf(root, curve, slot);
  if (!part) return;
  const Vector3 value = curve.Evaluate(t);
  switch (curve.property) {
    case CurveProperty::Rotation: part->rotation += value * (weight * scale); break;
    case CurveProperty::Position: part->offset += value * (weight * scale); break;
    case CurveProperty::Scale: part->scale += (value - Vector3::one()) * weight; break;
  }
}

Quaternion ClipPose::RotationOf(Part& part) {
  if (!part.turnKept || !SameBits(part.keptTurn, part.rotation)) {
    part.keptTurn = part.rotation;
    part.keptRotation = part.restRotation * Quaternion::Euler(part.rotation);
    part.turnKept = true;
  }
  return part.keptRotation;
}

void ClipPose::Apply(Transform& root, const std::vector<Input>& inputs, uint64_t clipsRevision) {
  if (inputs.empty() && std::none_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.moved; })) return;
  if (clipsRevision != lastPartsRevision_) {
    lastParts_.clear();
    lastPartsRevision_ = clipsRevision;
  }
  for (Part& part : parts_) part.rotation = part.offset = part.scale = Vector3::zero();
  float total = 0;
  for (const Input& input : inputs) total += input.weight;
  const float share = total > 1 ? 1 / total : 1;
  size_t slot = 0;
  for (const Input& input : inputs) {
    const float t = std::clamp(input.normalizedTime, 0.0f, 1.0f), weight = input.weight * share;
    for (const AnimationCurve& curve : input.clip->curves) Add(root, curve, t, weight, 1, slot++);
    if (input.motion)
      for (const AnimationCurve& curve : *input.motion) Add(root, curve, t, weight, input.clip->motionScale, slot++);
  }
  for (Part& part : parts_) {
    Transform* transform = part.transform.get();
    if (!transform) continue;
    const bool moves = part.rotation != Vector3::zero() || part.offset != Vector3::zero() || part.scale != Vector3::zero();
    if (!moves && !part.moved) continue;
    part.moved = moves;
    transform->SetLocalPosition(part.restPosition + part.offset);
    transform->SetLocalRotation(RotationOf(part));
    transform->SetLocalScale(Vector3::Scale(part.restScale, Vector3::one() + part.scale));
  }
}

}  // namespace Engine
