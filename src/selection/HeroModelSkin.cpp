/*
 * Switches a hero model between skins by disabling every skin's renderers, then enabling one set;
 * CollectSkins fills in the sets and textures that SetSkin works from.
 */
#include "selection/HeroModelSkin.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void HeroModelSkin::ModelSkin::SetActive(bool value) {
  for (const Engine::Ref<Engine::RenderComponent>& renderer : renderers) {
    if (!renderer) continue;
    renderer->SetEnabled(value);
    if (value && texture) renderer->material()->SetMainTexture(texture);
  }
}

void HeroModelSkin::ModelSkin::Reflect(Engine::Reflector& r) { r.Field("renderers", renderers); }

void HeroModelSkin::Reflect(Engine::Reflector& r) { r.Field("m_skins", m_skins); }

void HeroModelSkin::SetSkin(uint8_t index) {
  // The stored index starts at 0, so SetSkin(0) on a fresh model returns here and leaves its
  // renderers as built.
  if (index == m_lastSkinIndex) return;
  m_lastSkinIndex = index;
  for (ModelSkin& skin : m_skins) skin.SetActive(false);
  if (m_skins.empty()) return;
  // The index is stored unclamped: with 3 skins, 5 wears skin 0, and shownSkin maps it back to 0.
  m_skins[index < m_skins.size() ? index : 0].SetActive(true);
}

void HeroModelSkin::CollectSkins() {
  if (!m_skins.empty()) {
    for (ModelSkin& skin : m_skins) {
      Engine::RenderComponent* first = skin.renderers.empty() ? nullptr : skin.renderers.front().get();
      if (!skin.texture && first && first->sharedMaterial()) skin.texture = first->sharedMaterial()->mainTexture();
    }
    return;
  }
  for (size_t k = 0;; ++k) {
    // The first missing number ends the search: with Skin0 and Skin2, only Skin0 is collected.
    Engine::Transform* child = transform()->Find("Skin" + std::to_string(k));
    if (!child) break;
    ModelSkin skin;
    for (Engine::RenderComponent* renderer : child->gameObject()->GetComponentsInChildren<Engine::RenderComponent>(true))
      skin.renderers.emplace_back(renderer);
    m_skins.push_back(std::move(skin));
  }
}
