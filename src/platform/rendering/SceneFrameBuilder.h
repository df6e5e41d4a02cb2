#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/RenderFrame.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/ViewSides.h"

namespace Engine {

class Camera;

// Turns the scene's enabled cameras, renderers and lights into one RenderFrame. Cameras come in
// ascending depth, each followed by its stack; a renderer is marked visible when a camera that sees
// its layer has any of its bounds in view. A frame nobody draws (the null renderer) is skipped:
// visibility is then worked out only for the renderers someone asked about.
class SceneFrameBuilder {
 public:
  using Contributor = std::function<void(RenderFrame&, Vector2Int screenSize)>;
  using Undrawn = std::function<void(Vector2Int screenSize)>;

  void Build(RenderFrame& frame, Vector2Int screenSize);
  // In place of Build when the frame would not be drawn: the screen size, and what contributors
  // settle besides their drawing.
  void Skip(Vector2Int screenSize);

  // Drawing that is not made of scene components (the GUI): called after the scene is gathered.
  // `undrawn`, if given, runs instead on a skipped frame.
  static int AddContributor(Contributor contributor, Undrawn undrawn = {});
  static void RemoveContributor(int id);
  // Every contributor gone (ids go on counting), as a new start of the engine finds them.
  static void ClearContributors();
  // Drops the cameras' view-projections kept between frames.
  static void ForgetViews();

  // Whether the last frame was skipped, so that a renderer's visibility is worked out on demand.
  static bool visibilityDeferred() { return deferred_; }
  static void SetVisibilityDeferred(bool deferred) { deferred_ = deferred; }
  // Whether an enabled camera that sees the renderer's layer has any of its bounds in view now.
  static bool SeenNow(RenderComponent& renderer);
  // The enabled renderers whose visibility is kept up on skipped frames: those asked about.
  static void Watch(RenderComponent& renderer);
  static void Unwatch(RenderComponent& renderer);

  // The cameras of the frame in drawing order, stacks included.
  static std::vector<Camera*> CameraOrder();
  // False when the box lies wholly outside the view of `viewProjection`.
  static bool InView(const Bounds& bounds, const Matrix4x4& viewProjection);

 private:
  struct OrderedCamera {
    Camera* camera;
    bool overlay;
  };
  // A camera as visibility asks of it: its view worked out once for every renderer.
  struct CameraView {
    uint32_t cullingMask;
    const Matrix4x4* viewProjection;
    const ViewSides* sides;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  };
  struct KeptCameras;
  static KeptCameras& KeptCameraState();
  static std::vector<OrderedCamera> OrderedCameras();
  static bool SameOrderInputs(KeptCameras& kept);
  // The views of the enabled cameras, kept till the next call.
  static const std::vector<CameraView>& EnabledCameras();
  // Moves on whenever EnabledCameras found a view changed.
  static uint64_t viewsStamp();
  static void UpdateWatched();
  // The answer kept for the renderer while neither its shape nor the views changed.
  static bool SeenKept(RenderComponent& renderer, const std::vector<CameraView>& cameras, uint64_t views);
  // `sphere`, if given, holds the renderer's reach worked out already.
  static bool SeenBy(RenderComponent& renderer, const std::vector<CameraView>& cameras,
                     const RenderComponent::KeptSight* sphere);
  static std::vector<RenderComponent*>& WatchedRenderers();
  void AddCameras(RenderFrame& frame);
  void AddLighting(RenderFrame& frame);
  void AddRenderers(RenderFrame& frame);

  std::vector<Matrix4x4> viewProjections_;
  static inline bool deferred_ = false;  // kept by design: every frame sets it before it is read
};

}  // namespace Engine
