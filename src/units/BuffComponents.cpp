/*
 * Registers the renderer list with the reflector under the name fireList.
 */
#include "units/BuffComponents.h"

#include "platform/engine/Reflector.h"
#include "platform/rendering/RenderComponent.h"

void InspireComponent::Reflect(Engine::Reflector& r) { r.Field("fireList", fireList); }
