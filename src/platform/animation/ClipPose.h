#pragma once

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

  void Apply(Transform& root, const std::vector<Input>& inputs);

 private:
  struct Part {
    std::string path;
    Ref<Transform> transform;
    Vector3 restPosition, restScale;
    Quaternion restRotation;
    Vector3 rotation, offset, scale;  // this frame's weighted sums
    bool moved = false;  // moved last frame: put back at rest when nothing moves it
  };
  Part* Bind(Transform& root, const std::string& path);
  void Add(Transform& root, const AnimationCurve& curve, float t, float weight, float scale);

  std::vector<Part> parts_;
  std::vector<std::string> missing_;  // paths that name nothing, looked for once
};

}  // namespace Engine
