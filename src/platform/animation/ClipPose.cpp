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

int ClipPose::PartOf(Transform& root, const AnimationCurve& curve, size_t slot) {
  if (slot >= lastParts_.size()) lastParts_.resize(slot + 1);
  LastPart& last = lastParts_[slot];
  if (last.curve != &curve) last = {&curve, Bind(root, curve.path)};
  if (last.part < 0) return -1;  // a path that names nothing stays so
  const Part& part = parts_[static_cast<size_t>(last.part)];  // parts are only ever added
  return part.transform ? last.part : -1;
}

Quaternion ClipPose::RotationOf(Part& part) {
  if (!part.turnKept || !SameBits(part.keptTurn, part.rotation)) {
    part.keptTurn = part.rotation;
    part.keptRotation = part.restRotation * Quaternion::Euler(part.rotation);
    part.turnKept = true;
  }
  return part.keptRotation;
}

ClipPose::~ClipPose() {
  for (Part& part : parts_)
    if (Transform* transform = part.transform.get()) transform->ForgetOwedPose(this);
}

bool ClipPose::SumShares(Part& part, int index) const {
  part.rotation = part.offset = part.scale = Vector3::zero();
  if (!part.shared) return false;
  for (const Share& share : shares_) {
    if (share.part != index) continue;
    const Vector3 value = share.curve->Evaluate(share.t);
    switch (share.curve->property) {
      case CurveProperty::Rotation: part.rotation += value * (share.weight * share.scale); break;
      case CurveProperty::Position: part.offset += value * (share.weight * share.scale); break;
      case CurveProperty::Scale: part.scale += (value - Vector3::one()) * share.weight; break;
    }
  }
  return part.rotation != Vector3::zero() || part.offset != Vector3::zero() || part.scale != Vector3::zero();
}

void ClipPose::Take(Part& part, int index) {
  part.owed = false;
  Transform* transform = part.transform.get();
  if (!transform) return;
  const bool moves = SumShares(part, index);
  if (!moves && !part.moved) return;
  part.moved = moves;
  transform->SetLocalPosition(part.restPosition + part.offset);
  transform->SetLocalRotation(RotationOf(part));
  transform->SetLocalScale(Vector3::Scale(part.restScale, Vector3::one() + part.scale));
}

// Once moved, a part goes back to rest the first time nothing moves it, whatever frames come
// between: only a part at rest needs to know whether a skipped frame moved it.
void ClipPose::Skip(Part& part, int index) {
  if (!part.moved && part.transform) part.moved = SumShares(part, index);
}

void ClipPose::Settle(const Transform& transform) {
  for (size_t index = 0; index < parts_.size(); ++index)
    if (parts_[index].owed && parts_[index].transform.get() == &transform) Take(parts_[index], static_cast<int>(index));
}

void ClipPose::SettleAll() {
  if (!anyOwed_) return;
  anyOwed_ = false;
  for (size_t index = 0; index < parts_.size(); ++index) {
    Part& part = parts_[index];
    if (!part.owed) continue;
    if (Transform* transform = part.transform.get()) transform->ForgetOwedPose(this);
    Take(part, static_cast<int>(index));
  }
}

void ClipPose::Apply(Transform& root, const std::vector<Input>& inputs, uint64_t clipsRevision) {
  if (inputs.empty() && std::none_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.moved || p.owed; }))
    return;
  for (size_t index = 0; index < parts_.size(); ++index)
    if (parts_[index].owed) Skip(parts_[index], static_cast<int>(index));
  if (clipsRevision != lastPartsRevision_) {
    lastParts_.clear();
    lastPartsRevision_ = clipsRevision;
  }
  shares_.clear();
  for (Part& part : parts_) part.shared = false;
  float total = 0;
  for (const Input& input : inputs) total += input.weight;
  const float share = total > 1 ? 1 / total : 1;
  size_t slot = 0;
  auto add = [&](const AnimationCurve& curve, float t, float weight, float scale) {
    const int part = PartOf(root, curve, slot++);
    if (part < 0) return;
    parts_[static_cast<size_t>(part)].shared = true;
    shares_.push_back({part, &curve, t, weight, scale});
  };
  for (const Input& input : inputs) {
    const float t = std::clamp(input.normalizedTime, 0.0f, 1.0f), weight = input.weight * share;
    for (const AnimationCurve& curve : input.clip->curves) add(curve, t, weight, 1);
    if (input.motion)
      for (const AnimationCurve& curve : *input.motion) add(curve, t, weight, input.clip->motionScale);
  }
  anyOwed_ = false;
  for (Part& part : parts_) {
    Transform* transform = part.transform.get();
    part.owed = transform && (part.shared || part.moved);
    if (!part.owed) {
      if (transform) transform->ForgetOwedPose(this);
      continue;
    }
    anyOwed_ = true;
    transform->OwePose(this);
  }
}

}  // namespace Engine
