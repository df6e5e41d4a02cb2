/*
 * Blends the curves of several weighted clips into local poses for the transforms below a root,
 * and writes each pose only when it is asked for. Apply stores the clips' times and weights, sorts
 * their curves into shares grouped by part, and marks parts as owed; Settle, called for one
 * transform, or SettleAll then has Take sum the shares and set the pose. Parts are never removed,
 * so an index stays valid across cached lookups and layouts. The raw pointers in `at` must be
 * refreshed by KeepPartsAlive before Apply or SettleAll uses them.
 */
#include "platform/animation/ClipPose.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/base/SameBits.h"

namespace Engine {

int ClipPose::Bind(Transform& root, const std::string& path) {
  for (size_t index = 0; index < parts_.size(); ++index)
    if (parts_[index].path == path) return static_cast<int>(index);
  // A path that failed once is not searched again, even if an object of that name appears later;
  // an empty path fails too.
  if (std::find(missing_.begin(), missing_.end(), path) != missing_.end()) return -1;
  Transform* found = path.empty() ? nullptr : root.Find(path);
  if (!found) {
    missing_.push_back(path);
    return -1;
  }
  for (const Part& bound : parts_)
    if (bound.transform.get() == found) transformsShared_ = true;
  Part part;
  part.path = path;
  part.transform = Ref<Transform>(found);
  part.at = found;
  // Rest is the local pose at the first bind, and later poses are built from it.
  part.restPosition = found->localPosition();
  part.restRotation = found->localRotation();
  part.restScale = found->localScale();
  parts_.push_back(std::move(part));
  return static_cast<int>(parts_.size() - 1);
}

// Keeps the answer, found or not, in a list sorted by curve address; std::less orders unrelated
// pointers where a plain < need not.
int ClipPose::PartOf(Transform& root, const AnimationCurve& curve) {
  auto last = std::lower_bound(lastParts_.begin(), lastParts_.end(), &curve, [](const LastPart& l, const AnimationCurve* c) {
    return std::less<const AnimationCurve*>()(l.curve, c);
  });
  if (last == lastParts_.end() || last->curve != &curve) last = lastParts_.insert(last, {&curve, Bind(root, curve.path)});
  if (last->part < 0) return -1;  // a path that names nothing stays so
  const Part& part = parts_[static_cast<size_t>(last->part)];  // parts are only ever added
  return part.transform ? last->part : -1;
}

Quaternion ClipPose::RotationOf(Part& part) {
  // The quaternion is worked out again only when the summed degrees differ in their bits.
  if (!part.turnKept || !SameBits(part.keptTurn, part.rotation)) {
    part.keptTurn = part.rotation;
    part.keptRotation = (part.restRotation * Quaternion::Euler(part.rotation)).normalized();
    part.turnKept = true;
  }
  return part.keptRotation;
}

ClipPose::~ClipPose() {
  // Otherwise a transform could still call Settle on a pose that is gone.
  for (Part& part : parts_)
    if (Transform* transform = part.transform.get()) transform->ForgetOwedPose(this);
}

void ClipPose::KeepTimes() {
  if (timesKept_) return;
  timesKept_ = true;
  float total = 0;
  for (float weight : givenWeights_) total += weight;
  // Weights of 0.75 and 0.75 add up to 1.5 and become 0.5 each; a total of 1 or less is kept,
  // leaving the remainder at rest.
  const float share = total > 1 ? 1 / total : 1;
  inputTimes_.resize(givenTimes_.size());
  inputWeights_.resize(givenWeights_.size());
  for (size_t at = 0; at < givenTimes_.size(); ++at) {
    inputTimes_[at] = std::clamp(givenTimes_[at], 0.0f, 1.0f);
    inputWeights_[at] = givenWeights_[at] * share;
  }
}

bool ClipPose::SumShares(Part& part) {
  part.rotation = part.offset = part.scale = Vector3::zero();
  if (!part.shared) return false;
  KeepTimes();
  for (uint32_t at = part.firstShare; at < part.endShare; ++at) {
    const Share& share = shares_[at];
    const Vector3 value = share.curve->Evaluate(inputTimes_[share.input]);
    const float weight = inputWeights_[share.input];
    switch (share.curve->property) {
      case CurveProperty::Rotation: part.rotation += value * (weight * share.scale); break;
      case CurveProperty::Position: part.offset += value * (weight * share.scale); break;
      // Scale adds up as the difference from 1: a factor of 1.5 at weight 0.5 adds 0.25, so Take
      // multiplies the rest scale by 1.25. The share's own scale is not applied.
      case CurveProperty::Scale: part.scale += (value - Vector3::one()) * weight; break;
    }
  }
  return part.rotation != Vector3::zero() || part.offset != Vector3::zero() || part.scale != Vector3::zero();
}

void ClipPose::KeepPartsAlive() {
  // The pointers are read again only when the release count has changed, so other frames skip the
  // loop.
  if (ObjectTable::releases() == partsReadAtReleases_) return;
  partsReadAtReleases_ = ObjectTable::releases();
  for (Part& part : parts_) part.at = part.transform.get();
}

// Only for a part whose `at` is known alive: the transform settling it, or one just read again.
void ClipPose::Take(Part& part) {
  part.owed = false;
  Transform* transform = part.at;
  if (!transform) return;
  const bool moves = SumShares(part);
  // A part at rest that nothing moves is not written; one that was moved is written once more,
  // back to rest.
  if (!moves && !part.moved) return;
  part.moved = moves;
  transform->SetLocalPose(part.restPosition + part.offset, RotationOf(part),
                          Vector3::Scale(part.restScale, Vector3::one() + part.scale));
}

// Once moved, a part goes back to rest the first time nothing moves it, whatever frames come
// between: only a part at rest needs to know whether a skipped frame moved it.
void ClipPose::Skip(Part& part) {
  if (!part.moved && part.at) part.moved = SumShares(part);
}

void ClipPose::Settle(const Transform& transform, uint32_t slot) {
  if (!transformsShared_) {
    // Only a transform owed by this pose calls, and one is owed only after its part was read
    // alive: `at` names it, or names a transform gone since, never another one.
    Part& part = parts_[slot];
    if (part.owed && part.at == &transform) Take(part);
    return;
  }
  // Several paths may name this transform, so the slot alone is not enough; the last owed part in
  // order sets the final pose.
  for (Part& part : parts_)
    if (part.owed && part.at == &transform) Take(part);
}

void ClipPose::SettleAll() {
  if (!anyOwed_) return;
  anyOwed_ = false;
  KeepPartsAlive();
  for (Part& part : parts_) {
    if (!part.owed) continue;
    if (Transform* transform = part.at) transform->ForgetOwedPose(this);
    Take(part);
  }
}

// Only the clip and motion pointers, their order and the revision count; new times or weights need
// no new layout.
bool ClipPose::SameClips(const std::vector<Input>& inputs, uint64_t clipsRevision) const {
  if (clipsRevision != laidOutRevision_ || inputs.size() != laidOut_.size()) return false;
  for (size_t at = 0; at < inputs.size(); ++at)
    if (!(laidOut_[at] == LaidOut{inputs[at].clip, inputs[at].motion})) return false;
  return true;
}

bool ClipPose::TakeKeptLayout() {
  // Shares hold input indices, so only the same clips in the same order can use them again.
  auto kept = std::find_if(keptLayouts_.begin(), keptLayouts_.end(), [&](const KeptLayout& k) { return k.clips == laidOut_; });
  if (kept == keptLayouts_.end()) return false;
  shares_ = kept->shares;
  // Parts bound after it was laid out are moved by none of its curves.
  for (size_t at = 0; at < parts_.size(); ++at) {
    Part& part = parts_[at];
    std::tie(part.firstShare, part.endShare) = at < kept->ranges.size() ? kept->ranges[at] : std::pair<uint32_t, uint32_t>{0, 0};
    part.shared = part.endShare != part.firstShare;
  }
  return true;
}

void ClipPose::KeepLayout() {
  KeptLayout* kept;
  if (keptLayouts_.size() < kKeptLayouts) {
    kept = &keptLayouts_.emplace_back();
  } else {
    // When the list is full, the oldest layout is overwritten.
    kept = &keptLayouts_[nextKeptLayout_];
    nextKeptLayout_ = (nextKeptLayout_ + 1) % kKeptLayouts;
  }
  kept->clips = laidOut_;
  kept->shares = shares_;
  kept->ranges.clear();
  for (const Part& part : parts_) kept->ranges.emplace_back(part.firstShare, part.endShare);
}

void ClipPose::LayOutShares(Transform& root, const std::vector<Input>& inputs, uint64_t clipsRevision) {
  laidOut_.clear();
  for (const Input& input : inputs) laidOut_.push_back({input.clip, input.motion});
  laidOutRevision_ = clipsRevision;
  // Curve addresses are the keys of this list, so its entries are kept for one revision only.
  if (clipsRevision != lastPartsRevision_) {
    lastParts_.clear();
    lastPartsRevision_ = clipsRevision;
  }
  if (clipsRevision != keptLayoutsRevision_) {
    keptLayouts_.clear();
    nextKeptLayout_ = 0;
    keptLayoutsRevision_ = clipsRevision;
  }
  if (TakeKeptLayout()) return;
  unsorted_.clear();
  auto add = [&](const AnimationCurve& curve, uint32_t input, float scale) {
    const int part = PartOf(root, curve);
    if (part >= 0) unsorted_.push_back({part, Share{&curve, input, scale}});
  };
  // Binding may add parts in this pass, so the ranges are reset only after it. An input's clip
  // must not be null; its motion may be.
  for (uint32_t at = 0; at < inputs.size(); ++at) {
    const Input& input = inputs[at];
    for (const AnimationCurve& curve : input.clip->curves) add(curve, at, 1);
    if (input.motion)
      for (const AnimationCurve& curve : *input.motion) add(curve, at, input.clip->motionScale);
  }
  // Grouped by part, each part's shares in the order they came (the order its sums add up in).
  for (Part& part : parts_) {
    part.shared = false;
    part.firstShare = part.endShare = 0;
  }
  // endShare serves first as a count, then as a write position. Shares for parts 1, 0, 1 give
  // counts 1 and 2, starts 0 and 1, and final ends 1 and 3.
  for (const auto& [part, share] : unsorted_) ++parts_[static_cast<size_t>(part)].endShare;
  uint32_t next = 0;
  for (Part& part : parts_) {
    part.firstShare = next;
    next += part.endShare;
    part.endShare = part.firstShare;
    part.shared = next != part.firstShare;
  }
  shares_.resize(unsorted_.size());
  for (const auto& [part, share] : unsorted_) shares_[parts_[static_cast<size_t>(part)].endShare++] = share;
  KeepLayout();
}

void ClipPose::Apply(Transform& root, const std::vector<Input>& inputs, uint64_t clipsRevision) {
  if (inputs.empty() && std::none_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.moved || p.owed; }))
    return;
  KeepPartsAlive();
  // Skip must sum with the old times and layout, so it runs before both are replaced.
  for (Part& part : parts_)
    if (part.owed) Skip(part);
  if (!SameClips(inputs, clipsRevision)) LayOutShares(root, inputs, clipsRevision);
  givenTimes_.resize(inputs.size());
  givenWeights_.resize(inputs.size());
  for (size_t at = 0; at < inputs.size(); ++at) {
    givenTimes_[at] = inputs[at].normalizedTime;
    givenWeights_[at] = inputs[at].weight;
  }
  timesKept_ = false;
  OweNextPose();  // every part still owed by this one owes the new pose
  anyOwed_ = false;
  for (uint32_t slot = 0; slot < parts_.size(); ++slot) {
    Part& part = parts_[slot];
    Transform* transform = part.at;
    // A moved part without shares is owed too, since it still has to go back to rest.
    part.owed = transform && (part.shared || part.moved);
    if (!part.owed) {
      if (transform) transform->ForgetOwedPose(this);
      continue;
    }
    anyOwed_ = true;
    if (!transform->owedPoseBy(this)) transform->OwePose(this, slot);
  }
}

}  // namespace Engine
