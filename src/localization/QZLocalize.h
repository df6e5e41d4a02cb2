#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UILabel.h"

// Fills the label on its object from the text store by a key set in the scene, once per key: enabling
// it again does not refresh it. A language switch reloads the scene, whose new labels fill themselves.
class QZLocalize : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnEnable() override;

  // An empty key, or the key already applied, leaves the label as it is.
  void ApplyKey();

  std::string m_key;
  Engine::Ref<Engine::UILabel> m_label;
  std::string m_lastKey;
};
