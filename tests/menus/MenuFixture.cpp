/*
 * Prepares a disk-backed profile for menu tests, drives the game into its menu and cleans up
 * afterwards. Preferences open on the temporary folder before anything is saved to the profile, so
 * the tour marks land there. The log capture is shared state: EnterMenu waits on it through
 * Logged.
 */
#include "MenuFixture.h"

#include "config/ArenaInfoLoader.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "localization/LanguageLoader.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "support/TempFolder.h"

void MenuFixture::SetUp() {
  dataDir_ = TestSupport::MakeTempFolder("brightmarch-menus");
  ASSERT_FALSE(dataDir_.empty()) << "no temporary folder";
  StartFresh();
  Engine::Application::SetPersistentDataPath(dataDir_.string());
  ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDir_.string()));
  log_ = std::make_unique<Engine::LogCapture>();
  LanguageLoader::RunTable(Language::ENGLISH, false);
  ASSERT_TRUE(MapInformation::LoadStages(false));
  ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
  // Past the menu tours, which would hold the back key and take the taps.
  Profile& profile = LiveProfile();
  for (const std::string& tour : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_FREECHEST})
    profile.Save(tour, 1, true);
  profile.Save(SaveKey::TUTORIAL_MENU_CHEST, 3, true);
  profile.Save(SaveKey::TUTORIAL_UPGRADEHOROES, 2, true);
}

void MenuFixture::TearDown() {
  // The run ends while the log capture and the data folder still exist; the folder goes last.
  EndRun();
  log_.reset();
  TestSupport::RemoveTempFolder(dataDir_);
}

void MenuFixture::EnterMenu() {
  // A new capture, so that on a second entry the first one's line cannot end the wait below at
  // once.
  log_ = std::make_unique<Engine::LogCapture>();
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_MENU);
  ASSERT_TRUE(FramesUntil([this] { return Logged("Menu entry: "); }, 600)) << log_->text();
  Frames(5);
}

SetUpMatch& MenuFixture::setUp() const { return *SetUpMatch::instance(); }

NGSetupMatch& MenuFixture::hub() const { return *NGSetupMatch::instance(); }

// Sends OnClick straight to the object without the hit test Press makes, so it doesn't show that a
// finger could reach the widget.
void MenuFixture::Click(const std::string& name) {
  Engine::GameObject* object = Engine::GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name;
  Engine::UICamera::Notify(object, "OnClick");
  Frames(2);
}
