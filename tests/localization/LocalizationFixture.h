#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/GameFixture.h"

#include "localization/LanguageLoader.h"
#include "localization/LanguageOption.h"
#include "localization/LanguageSwitch.h"
#include "localization/LanguageTables.h"
#include "localization/LocalizationComponents.h"
#include "localization/SplashLoadLanguage.h"
#include "localization/Strings.h"
#include "platform/base/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"

namespace LocalizationTest {

inline std::string OutputDir() {
  const char* dir = std::getenv("BRIGHTMARCH_BIN_DIR");
  return dir != nullptr ? dir : ".";
}

// The game (GameFixture: an empty text store in English, no saved language, the loader's own shaper
// and font switch) on a 1280 x 720 screen.
class Fixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Engine::UISystem::UpdateLayout({1280, 720});
  }

  static Engine::UILabel* Label(const std::string& path) {
    Engine::GameObject* object = Engine::GameObject::Find(path);
    return object ? object->GetComponent<Engine::UILabel>() : nullptr;
  }
  static std::string LabelText(const std::string& path) {
    Engine::UILabel* label = Label(path);
    return label ? label->text() : "<no label " + path + ">";
  }
  // A start-up language component in the active scene, for its language handlers.
  static SplashLoadLanguage* SplashLanguage() {
    return Engine::GameObject::Create("SplashLoadLanguage")->AddComponent<SplashLoadLanguage>();
  }
  // The font a label that names no font of its own draws with.
  static std::string DefaultLabelFont() { return Engine::UIFontSystem::instance().Resolve(""); }
};

}  // namespace LocalizationTest
