/*
 * Registers named resets that return the rendering layer's static state to its starting point.
 */
#include "platform/rendering/RenderingResets.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/SceneFrameBuilder.h"

namespace Engine {
namespace {

// Read during static initialisation, because OnStartup and each frame later overwrite the screen
// size with the renderer's.
const Vector2Int kStartScreenSize = Camera::screenSize();

}  // namespace

void RegisterRenderingResets(ProcessResets& resets) {
  resets.Register("Rendering.Lighting", &RenderSettings::Reset)
      .Register("Rendering.ScreenSize", [] { Camera::SetScreenSize(kStartScreenSize); })
      .Register("Rendering.FrameContributors", &SceneFrameBuilder::ClearContributors)
      .Register("Rendering.KeptViews", &SceneFrameBuilder::ForgetViews)
      .Register("Rendering.PartMeshes", &MeshFilter::ClearPartMeshes);
}

}  // namespace Engine
