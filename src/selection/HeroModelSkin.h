#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Texture.h"
#include "platform/rendering/RenderComponent.h"

// One hero model on an altar and the skins it can wear. A skin is a set of renderers and,
// optionally, the texture their materials take when it is switched on; index 0 is the basic skin,
// which the model shows as built. Skins may share renderers (the body every skin wears): switching
// one on after the others are off gives them its texture.
class HeroModelSkin : public Engine::Behaviour {
 public:
  struct ModelSkin {
    Engine::TexturePtr texture;  // null: the renderers keep their own
    std::vector<Engine::Ref<Engine::RenderComponent>> renderers;

    void SetActive(bool value);
    void Reflect(Engine::Reflector& r);
  };

  void Reflect(Engine::Reflector& r) override;

  // A skin at or past the skin count wears skin 0; the skin already worn changes nothing.
  void SetSkin(uint8_t index);
  // Skins listed by the model (each skin's texture: its first renderer's, the skin's own part);
  // a model that lists none has them from its children named "Skin0", "Skin1"… (each child's
  // renderers).
  void CollectSkins();

  std::vector<ModelSkin> m_skins;
  uint8_t m_lastSkinIndex = 0;
};
