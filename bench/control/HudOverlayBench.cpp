// One frame of the match HUD's overlay: 80 units with their bars and 255 floating numbers over a
// 1280 x 720 screen, placed after all movement and gathered into the GUI's quads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GameRegistration.h"
#include "GameResets.h"
#include "control/CoinFXController.h"
#include "control/NGDamageFX.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderFrame.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "units/HealthManager.h"

namespace {

constexpr int kBars = 80;
constexpr Engine::Vector2Int kScreen{1280, 720};

std::string ContentDir() {
  return Engine::Application::DefaultContentPath();
}

// Builds the fixed scene once: a tagged main camera pitched 50 degrees down from height 14, a UI
// root with its panel, and the overlay parented under that root. The returned pointer is not owned
// by the caller.
CoinFXController* MakeOverlay() {
  auto* camera = Engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Engine::Camera>();
  camera->transform()->SetPosition({0, 14, -12});
  camera->transform()->SetRotation(Engine::Quaternion::Euler(50, 0, 0));
  auto* root = Engine::GameObject::Create("UI Root");
  root->AddComponent<Engine::UIRoot>();
  root->AddComponent<Engine::UIPanel>();
  auto* overlay = Engine::GameObject::Create("CoinFXController");
  overlay->transform()->SetParent(root->transform(), false);
  auto* coins = overlay->AddComponent<CoinFXController>();
  coins->m_coinFXTemplate = Engine::TemplateRef(Engine::Resources::LoadTemplate("HUD/CoinFX"));
  coins->m_damageFxTemplate = Engine::TemplateRef(Engine::Resources::LoadTemplate("HUD/DamageFX"));
  return coins;
}

// Lays the units out in rows of ten: x runs from -9 to 9 in steps of 2 and z from 0 to 7. Unit 23,
// for example, stands at x = -3, z = 2 on the RedSide layer, as odd indices do.
void MakeUnits() {
  const char* bars[] = {"HUD/HeroHealthBar", "HUD/MinionHealthBar"};
  const int layers[] = {Engine::LayerMask::NameToLayer("BlueSide"), Engine::LayerMask::NameToLayer("RedSide")};
  for (int i = 0; i < kBars; ++i) {
    auto* unit = Engine::GameObject::Create("Unit" + std::to_string(i));
    unit->SetLayer(layers[i % 2]);
    unit->transform()->SetPosition({static_cast<float>(i % 10) * 2 - 9, 0, static_cast<float>(i / 10)});
    // The unit stays inactive until its bar template is assigned, so the template is already in
    // place when the unit is activated.
    unit->SetActive(false);
    auto* health = unit->AddComponent<HealthManager>();
    // Every tenth unit gets the hero bar, which gives 8 hero bars and 72 minion bars.
    health->healthBarPrefabNG = Engine::TemplateRef(Engine::Resources::LoadTemplate(bars[i % 10 == 0 ? 0 : 1]));
    unit->SetActive(true);
    health->StartHealth(500);
    // Health runs from 100 to 495 out of 500, so the bars differ in fill and none is full.
    health->SetHp(static_cast<float>(100 + i * 5));
    health->UpdateLevel(1 + i % 15);
  }
}

// Numbers that ended their tweens come back at once, so every frame holds 255.
void FillNumbers(CoinFXController& coins) {
  for (int i = 0; i < CoinFXController::kMaxDamageNumbers; ++i) {
    // The pointer serves only as a test: null ends the refill early.
    if (NGDamageFX* number = coins.NextDamageFX(); number == nullptr) break;
    coins.ActivateDamageFX({static_cast<float>(i % 17) - 8, 1, static_cast<float>(i % 7)}, -(i + 1), i % 3 ? 1.0f : 1.5f);
  }
}

void OverlayFrame(benchmark::State& state) {
  Engine::Debug::SetEchoToStderr(false);
  Engine::Application::SetContentPath(ContentDir());
  // The reset has to come before InstallGameServices, because it empties the hooks that call
  // fills.
  Brightmarch::ResetProcess();
  Brightmarch::RegisterGameComponents();
  Brightmarch::InstallGameServices();
  auto loop = std::make_unique<Engine::EngineLoop>(true);
  Engine::UIRoot::SetScreenSize(kScreen);
  Engine::Camera::SetScreenSize(kScreen);
  CoinFXController* coins = MakeOverlay();
  // Runs one untimed frame with the overlay alone, before the units are created.
  loop->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
  MakeUnits();
  Engine::RenderFrame frame;
  size_t quads = 0;
  for (auto _ : state) {
    // Refilling the numbers and emptying the frame stay outside the measured time.
    state.PauseTiming();
    FillNumbers(*coins);
    // The frame is reused, so without clearing, quads from earlier iterations would add to the
    // count.
    frame.quads.clear();
    frame.cameras.clear();
    state.ResumeTiming();
    loop->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
    Engine::UISystem::AppendToFrame(frame, kScreen);
    // Overwritten each iteration, so the counter reports the last frame's quads, not a sum.
    quads = frame.quads.size();
  }
  state.counters["numbers"] = static_cast<double>(coins->m_damage.size());
  state.counters["quads"] = static_cast<double>(quads);
  // The counters above read through coins, so they are taken before the loop and the process state
  // go.
  loop.reset();
  Brightmarch::ResetProcess();
}
BENCHMARK(OverlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
