/*
 * Registers the rendering layer's component types under their text names, and attaches to some of
 * them the methods that can be called by name. Where a second type is given, it has its own entry
 * further up.
 */
#include "platform/rendering/RenderingComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/EffectParticles.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/rendering/TrailRenderer.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/SkinnedMeshRenderer.h"

namespace Engine {

// Every component type of the rendering layer, with the methods callable by name.
void RegisterRenderingComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera").Method("StopShake", &Camera::StopShake);
  // RenderComponent has pure virtual methods, so no object is ever just a "Renderer"; the entry
  // gives the shared type a name.
  registry.Register<RenderComponent>("Renderer");
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<MeshRenderer, RenderComponent>("MeshRenderer");
  registry.Register<SkinnedMeshRenderer, RenderComponent>("SkinnedMeshRenderer");
  registry.Register<Light>("Light");
  registry.Register<LineRenderer, RenderComponent>("LineRenderer");
  // Names LineRenderer rather than RenderComponent, which makes a chain: TrailRenderer,
  // LineRenderer, RenderComponent.
  registry.Register<TrailRenderer, LineRenderer>("TrailRenderer");
  registry.Register<EffectParticles>("EffectParticles");
  registry.Register<ParticleSystem, RenderComponent>("ParticleSystem")
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Pause", &ParticleSystem::Pause)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
}

}  // namespace Engine
