/*
 * Enabled lights register themselves in a shared list that all() hands out, and Reflect passes a
 * light's settings to the reflector under fixed names.
 */
#include "platform/rendering/Light.h"

#include "platform/engine/LiveList.h"
#include "platform/engine/Reflector.h"

namespace Engine {

const std::vector<Light*>& Light::all() { return LiveList<Light>::items(); }

void Light::OnEnable() { LiveList<Light>::Add(this); }
void Light::OnDisable() { LiveList<Light>::Remove(this); }

void Light::Reflect(Reflector& reflector) {
  reflector.Field("type", type);
  reflector.Field("color", color);
  reflector.Field("intensity", intensity);
}

}  // namespace Engine
