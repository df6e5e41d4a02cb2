/*
 * Fills the shared component registry once; finding "Camera" there is taken as the sign that an
 * earlier call has done the work.
 */
#include "AppComponents.h"

#include "TouchMover.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/rendering/RenderingComponents.h"

namespace Brightmarch {

void RegisterAppComponents() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::instance();
  if (registry.Find("Camera")) return;  // already done
  Engine::RegisterRenderingComponents(registry);
  registry.Register<TouchMover>("TouchMover");
}

}  // namespace Brightmarch
