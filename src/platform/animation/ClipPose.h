#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Engine {

// The pose that the playing clips give the parts of a model. Each part keeps the pose it was built
// with; every frame it takes that pose moved by the weighted curves of the clips that play (their
// weights shared out when they add up past one), and a part that no clip moves any more goes back
// to its built pose once.
//
// A frame's pose is owed, not worked out: each part it may move takes it when its transform (or a
// world value below it) is next read or written, so a part nobody looks at between two frames is
// never posed for the first. What a part takes is what posing every frame would have left there.
// A frame owes its parts the pose by moving the owner's stamp on, and works out the clips' times
// and weights only once some part takes or skips it.
class ClipPose final : public OwedPose {
 public:
  ClipPose() = default;
  ClipPose(const ClipPose&) = delete;  // the parts name their owner
  ClipPose& operator=(const ClipPose&) = delete;
  ~ClipPose();

  struct Input {
    const AnimationClip* clip = nullptr;
    const std::vector<AnimationCurve>* motion = nullptr;  // the clip's shared curves, or none
    float normalizedTime = 0;
    float weight = 0;
  };

  // `clipsRevision` moves on whenever a clip or its curves may have been replaced. The clips and
  // curves must stay until the pose is settled (SettleAll before replacing them).
  void Apply(Transform& root, const std::vector<Input>& inputs, uint64_t clipsRevision);
  // Every part still owed the last pose takes it now.
  void SettleAll();
  void Settle(const Transform& part, uint32_t slot) override;

 private:
  struct Part {
    std::string path;
    Ref<Transform> transform;
    // The transform as last read through its handle, while no object has gone since (see
    // KeepPartsAlive): a frame reads it with no look-up.
    Transform* at = nullptr;
    Vector3 restPosition, restScale;
    Quaternion restRotation;
    Vector3 rotation, offset, scale;  // this frame's weighted sums
    // Moved by the last pose taken or by one skipped since: put back at rest when nothing moves it.
    bool moved = false;
    bool owed = false;  // owed the last frame's pose
    bool shared = false;  // some curve of the last frame's pose moves it
    // The last turn worked out and the rotation it gives, normalised: a clip held on a key, or at
    // its end, turns a part the same way frame after frame.
    bool turnKept = false;
    Vector3 keptTurn;
    Quaternion keptRotation;
    // Its shares in shares_, [firstShare, endShare).
    uint32_t firstShare = 0, endShare = 0;
  };
  // The part's built rotation turned by this frame's sum, worked out again only when the sum changed.
  static Quaternion RotationOf(Part& part);
  // The part of that path (its transform may be gone), or -1 where the path names nothing.
  int Bind(Transform& root, const std::string& path);
  // The index of the part the curve moves, or -1.
  int PartOf(Transform& root, const AnimationCurve& curve);
  // Whether the clips (and their curves) are those the shares were laid out for.
  bool SameClips(const std::vector<Input>& inputs, uint64_t clipsRevision) const;
  // Lays the shares out again for other clips: which curve moves which part, grouped by part.
  void LayOutShares(Transform& root, const std::vector<Input>& inputs, uint64_t clipsRevision);
  // A curve's share of the pose: the shares stay while the clips do, only their clips' times and
  // weights (in inputTimes_ and inputWeights_) change from frame to frame. A part's shares keep the
  // order the curves add up in.
  struct Share {
    const AnimationCurve* curve;
    uint32_t input;
    float scale;
  };
  // This frame's sums of the part's shares; whether they move it.
  bool SumShares(Part& part);
  // Works out the last frame's times and weights from its clips', once that frame is taken from.
  void KeepTimes();
  void Take(Part& part);
  // A part still owed when the next frame's pose comes never takes the one it skips, but keeps
  // whether that one would have moved it (which matters only while it is at rest).
  void Skip(Part& part);

  // Reads each part's handle again once some object has gone since it was last read.
  void KeepPartsAlive();
  std::vector<Part> parts_;
  uint64_t partsReadAtReleases_ = 0;
  std::vector<Share> shares_;
  // The last frame's time (clamped, normalised) and weight (shared out) of each clip, worked out
  // from its clips' times and weights as given while timesKept_ is false.
  std::vector<float> inputTimes_, inputWeights_;
  std::vector<float> givenTimes_, givenWeights_;
  bool timesKept_ = true;
  // The clips the shares were laid out for, and the revision then.
  struct LaidOut {
    const AnimationClip* clip;
    const std::vector<AnimationCurve>* motion;
    bool operator==(const LaidOut&) const = default;
  };
  std::vector<LaidOut> laidOut_;
  uint64_t laidOutRevision_ = 0;
  // The last few lay-outs, for the same clips: a unit goes back and forth between a handful of
  // sets of clips (idle, run, the fade between them, an attack), and takes a kept one up again.
  struct KeptLayout {
    std::vector<LaidOut> clips;
    std::vector<Share> shares;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;  // each part's [firstShare, endShare)
  };
  static constexpr size_t kKeptLayouts = 6;
  std::vector<KeptLayout> keptLayouts_;
  size_t nextKeptLayout_ = 0;  // the one to replace when all are taken
  uint64_t keptLayoutsRevision_ = 0;
  // Takes up a kept lay-out of the clips in laidOut_; false when none is kept.
  bool TakeKeptLayout();
  void KeepLayout();
  bool anyOwed_ = false;
  // Whether two paths name one transform: its debt is then settled by every part that names it.
  bool transformsShared_ = false;
  std::vector<std::string> missing_;  // paths that name nothing, looked for once
  // Each curve met since the clips were last replaced and its part (-1 for none), by the curve's
  // address: while the clips are the same a curve is the same object with the same path, so it finds
  // its part with no search by path, however the clips that play change.
  struct LastPart {
    const AnimationCurve* curve = nullptr;
    int part = -1;
  };
  std::vector<LastPart> lastParts_;
  uint64_t lastPartsRevision_ = 0;
  // Scratch of a lay-out: each share's part, before they are grouped.
  std::vector<std::pair<int, Share>> unsorted_;
};

}  // namespace Engine
