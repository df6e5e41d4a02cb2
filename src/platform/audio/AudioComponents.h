#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the sound components: sources and the listener (AudioComponents.cpp lists them).
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace Engine
