#pragma once

#include <string>

#include "control/CoinFXController.h"
#include "platform/engine/GameObject.h"
#include "support/GameFixture.h"

class AttributesController;

namespace ControlTest {

// A match HUD on its own: a world camera looking down at the origin, a GUI root with the overlay
// root and its pools from the shipped templates, and a 1280 x 720 screen.
class HudFixture : public GameFixture {
 protected:
  void SetUp() override;
  static void SetScreen(int width, int height);
  // A unit whose health owner makes an overlay bar from `barTemplate` ("HUD/HeroHealthBar").
  Engine::GameObject* UnitWithBar(const std::string& name, const std::string& layer, const std::string& barTemplate,
                                  Engine::Vector3 at = {});

  CoinFXController* coins = nullptr;
};

}  // namespace ControlTest
