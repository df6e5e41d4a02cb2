#pragma once

#include <functional>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/RenderFrame.h"

namespace Engine {

class Camera;

// Turns the scene's enabled cameras, renderers and lights into one RenderFrame. Cameras come in
// ascending depth, each followed by its stack; a renderer is marked visible when a camera that sees
// its layer has any of its bounds in view.
class SceneFrameBuilder {
 public:
  using Contributor = std::function<void(RenderFrame&, Vector2Int screenSize)>;

  void Build(RenderFrame& frame, Vector2Int screenSize);

  // Drawing that is not made of scene components (the GUI): called after the scene is gathered.
  static int AddContributor(Contributor contributor);
  static void RemoveContributor(int id);

  // The cameras of the frame in drawing order, stacks included.
  static std::vector<Camera*> CameraOrder();
  // False when the box lies wholly outside the view of `viewProjection`.
  static bool InView(const Bounds& bounds, const Matrix4x4& viewProjection);

 private:
  struct OrderedCamera {
    Camera* camera;
    bool overlay;
  };
  static std::vector<OrderedCamera> OrderedCameras();
  void AddCameras(RenderFrame& frame);
  void AddLighting(RenderFrame& frame);
  void AddRenderers(RenderFrame& frame);

  std::vector<Matrix4x4> viewProjections_;
};

}  // namespace Engine
