#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "localization/LanguageLoader.h"
#include "localization/LanguageOption.h"
#include "localization/LanguageSwitch.h"
#include "localization/LocalizationComponents.h"
#include "localization/SplashLoadLanguage.h"
#include "localization/StoreReset.h"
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
#include "localization/TestPersianTable.h"

namespace LocalizationTest {

inline std::string ContentDir() {
  const char* dir = std::getenv("BRIGHTMARCH_CONTENT_DIR");
  return dir != nullptr ? dir : BRIGHTMARCH_CONTENT_DIR;
}

inline std::string OutputDir() {
  const char* dir = std::getenv("BRIGHTMARCH_BIN_DIR");
  return dir != nullptr ? dir : ".";
}

// A clean engine with the UI and localization types registered, an empty text store in English, no
// saved language and the loader's own shaper and font switch.
class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetContentPath(ContentDir());
    Engine::RegisterUIComponents(Engine::ComponentRegistry::instance());
    RegisterLocalizationComponents(Engine::ComponentRegistry::instance());
    Engine::EngineLoop::ResetAll();
    Engine::UICamera::Reset();
    loop_ = std::make_unique<Engine::EngineLoop>(true);
    Engine::UISystem::UpdateLayout({1280, 720});
    Engine::PlayerPrefs::DeleteAll();
    Engine::UIFontSystem::instance().ClearReplacements();
    ResetStore();
    LanguageLoader::SetLanguage(Language::ENGLISH);
    LanguageLoader::ResetHooks();
    LanguageSwitch::SetSceneLoader(nullptr);
    LanguageOption::indexOfActiveLanguage = 0;
    LanguageOption::changedLanguage = false;
  }
  void TearDown() override {
    TestPersianTable::Unregister();
    Engine::UICamera::Reset();
    loop_.reset();
    Engine::EngineLoop::ResetAll();
    Engine::PlayerPrefs::DeleteAll();
    Engine::UIFontSystem::instance().ClearReplacements();
    LanguageLoader::SetLanguage(Language::ENGLISH);
    ResetStore();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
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

  std::unique_ptr<Engine::EngineLoop> loop_;
};

}  // namespace LocalizationTest
