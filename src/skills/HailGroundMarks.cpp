/*
 * Collects the renderers and animations of the ground marks by child name, so the caller can drive
 * them without searching again. A missing part yields a null reference or an empty list, so
 * callers must check before use.
 */
#include "skills/HailGroundMarks.h"

#include <string>

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace {
Engine::RenderComponent* RendererOf(Engine::Transform* parent, const char* name) {
  Engine::Transform* found = parent ? parent->Find(name) : nullptr;
  return found ? found->GetComponent<Engine::RenderComponent>() : nullptr;
}
}  // namespace

HailGroundMarks HailGroundMarks::Find(Engine::Transform* pentagramAssets, std::size_t arrows) {
  HailGroundMarks marks;
  Engine::Transform* effects = pentagramAssets ? pentagramAssets->Find("Effects") : nullptr;
  if (!effects) return marks;
  marks.pentagram = RendererOf(effects, "pentagrama_darkelf");
  marks.circle = RendererOf(effects, "circle");
  if (Engine::Transform* targets = effects->Find("targets")) {
    for (auto* renderer : targets->gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true)) {
      // The search also returns a renderer on "targets" itself, which is no arrow target.
      if (renderer->gameObject() != targets->gameObject()) marks.arrowTargets.emplace_back(renderer);
    }
  }
  for (Engine::Transform* child : effects->children()) {
    // Tested before adding, so a count of 0 takes none and surplus arrows are ignored.
    if (marks.arrowsFalling.size() == arrows) break;
    if (child->gameObject()->name().find("arrow_skill2") == std::string::npos) continue;
    // A matching child without an Animation still takes a slot, as a null entry.
    marks.arrowsFalling.emplace_back(child->GetComponent<Engine::Animation>());
  }
  return marks;
}
