#pragma once

#include <cstdint>
#include <string>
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
class ClipPose {
 public:
  struct Input {
    const AnimationClip* clip = nullptr;
    const std::vector<AnimationCurve>* motion = nullptr;  // the clip's shared curves, or none
    float normalizedTime = 0;
    float weight = 0;
  };

  // `clipsRevision` moves on whenever a clip or its curves may have been replaced.
  void Apply(Transform& root, const std::vector<Input>& inputs, uint64_t clipsRevision);

 private:
  struct Part {
    std::string path;
    Ref<Transform> transform;
    Vector3 restPosition, restScale;
    Quaternion restRotation;
    Vector3 rotation, offset, scale;  // this frame's weighted sums
    bool moved = false;  // moved last frame: put back at rest when nothing moves it
    // The last turn worked out and the rotation it gives: a clip held on a key, or at its end,
    // turns a part the same way frame after frame.
    bool turnKept = false;
    Vector3 keptTurn;
    Quaternion keptRotation;
  };
  // The part's built rotation turned by this frame's sum, worked out again only when the sum changed.
  static Quaternion RotationOf(Part& part);
  // The part of that path (its transform may be gone), or -1 where the path names nothing.
  int Bind(Transform& root, const std::string& path);
  // The part the curve moves; `slot` is the curve's place among this frame's curves.
  Part* PartOf(Transform& root, const AnimationCurve& curve, size_t slot);
  void Add(Transform& root, const AnimationCurve& curve, float t, float weight, float scale, size_t slot);

  std::vector<Part> parts_;
  std::vector<std::string> missing_;  // paths that name nothing, looked for once
  // By slot, the curve there at the last frame and its part (-1 for none): the clips that play
  // change seldom, and while the clips are the same a curve is the same object with the same path,
  // so it finds its part with no search by path.
  struct LastPart {
    const AnimationCurve* curve = nullptr;
    int part = -1;
  };
  std::vector<LastPart> lastParts_;
  uint64_t lastPartsRevision_ = 0;
};

}  // namespace Engine
