#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UILabel.h"

namespace Vantiry {

// Marks the loader scene's progress display; it does nothing itself.
class UILoaderProgress : public Engine::Behaviour {};

namespace Examples {

// Shows the loader's progress as "Loading 42%...".
class SceneLoaderProgress : public Engine::Behaviour {
 public:
  static std::string Format(float progress);

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  Engine::Ref<Engine::UILabel> m_text;
};

}  // namespace Examples
}  // namespace Vantiry
