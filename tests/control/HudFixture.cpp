/*
 * Builds the scene the HUD tests run in and gives them units with health bars. SetUp sizes the
 * screen, makes the camera, GUI root and coin overlay, then runs one frame, so a test begins with
 * these objects already started. UnitWithBar adds units to that scene.
 */
#include "HudFixture.h"

#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "units/HealthManager.h"

namespace ControlTest {

void HudFixture::SetUp() {
  GameFixture::SetUp();
  SetScreen(1280, 720);
  auto* camera = Engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Engine::Camera>();
  camera->transform()->SetPosition({0, 10, -10});
  camera->transform()->SetRotation(Engine::Quaternion::Euler(45, 0, 0));
  auto* root = Engine::GameObject::Create("UI Root");
  root->AddComponent<Engine::UIRoot>();
  root->AddComponent<Engine::UIPanel>();
  auto* overlay = Engine::GameObject::Create("CoinFXController");
  overlay->transform()->SetParent(root->transform(), false);
  coins = overlay->AddComponent<CoinFXController>();
  coins->m_coinFXTemplate = Engine::TemplateRef(Engine::Resources::LoadTemplate("HUD/CoinFX"));
  coins->m_damageFxTemplate = Engine::TemplateRef(Engine::Resources::LoadTemplate("HUD/DamageFX"));
  Frames(1);
}


// Input, GUI and cameras are each told the screen size separately; one left out would disagree
// with the others about where a point lies.
void HudFixture::SetScreen(int width, int height) {
  Engine::Input::SetScreenSize(width, height);
  Engine::UIRoot::SetScreenSize({width, height});
  Engine::Camera::SetScreenSize({width, height});
}

Engine::GameObject* HudFixture::UnitWithBar(const std::string& name, const std::string& layer,
                                            const std::string& barTemplate, Engine::Vector3 at) {
  auto* unit = Engine::GameObject::Create(name);
  unit->SetLayer(Engine::LayerMask::NameToLayer(layer));
  unit->transform()->SetPosition(at);
  // Kept inactive while the health component is added, so that it wakes only once its bar template
  // is set.
  unit->SetActive(false);
  auto* health = unit->AddComponent<HealthManager>();
  health->healthBarPrefabNG = Engine::TemplateRef(Engine::Resources::LoadTemplate(barTemplate));
  unit->SetActive(true);
  return unit;
}

}  // namespace ControlTest
