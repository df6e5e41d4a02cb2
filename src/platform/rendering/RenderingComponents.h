#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the cameras, renderers and lights (RenderingComponents.cpp lists them).
void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace Engine
