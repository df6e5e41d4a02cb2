#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class RenderComponent;
}

// Renderers one hero's skill script lights one after another.
class InspireComponent : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  std::vector<Engine::Ref<Engine::RenderComponent>> fireList;
};

// A marker with no behaviour, kept for the templates that carry it.
class CharacterStatus : public Engine::Behaviour {};
