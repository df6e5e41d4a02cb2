#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the cameras, renderers, lights and sound components (RenderingComponents.cpp lists them).
void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace Engine
