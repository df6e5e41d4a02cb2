// The back key: popups first, busy screens and the menu tutorial hold it, else the open screen's
// action; kept across scenes, switched by the loading flow's hook.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "control/BackButtonManager.h"
#include "core/UIPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/engine/Subsystem.h"
#include "platform/engine/Time.h"
#include "support/GameFixture.h"

namespace {

using Vantiry::UIPopup;

// Set by PressEscape and cleared by the frame that delivers the key, so one call gives one press
// however many frames follow. It sits at file level because the loop owns the subsystem and the
// fixture keeps no pointer to it.
bool s_escapePending = false;

// Starts each frame's input and feeds a pending Escape press and release, as the window does.
class EscapeFrames final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override {
    // Comes before the pending check, so frames without a key press begin their input too.
    Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime());
    if (!std::exchange(s_escapePending, false)) return;
    Engine::InputEvent key;
    key.type = Engine::InputEvent::Type::KeyDown;
    key.key = Engine::KeyCode::Escape;
    Engine::Input::HandleEvent(key);
    // The same event is sent again with its type changed, so the release still carries Escape.
    // Press and release fall in one frame, and the key is not left held for the next PressEscape.
    key.type = Engine::InputEvent::Type::KeyUp;
    Engine::Input::HandleEvent(key);
  }
};

// Holds one popup made from the real template and the manager, whose screen action just counts.
// screenBacks_ therefore tells whether a key got past the popups and services to the screen.
class BackButtonManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto popupTemplate = Engine::Resources::LoadTemplate("UI/UIPopup");
    ASSERT_NE(popupTemplate, nullptr);
    popup_ = Engine::Object::Instantiate(popupTemplate.get())->GetComponent<UIPopup>();
    ASSERT_NE(popup_, nullptr);
    manager_ = &BackButtonManager::Ensure();
    manager_->SetButtonFunction([this] { ++screenBacks_; });
  }
  void AddSubsystems(Engine::EngineLoop& loop) override { loop.AddSubsystem(std::make_unique<EscapeFrames>()); }
  // Sends the key through a whole frame, where the manager's enabled switch matters. The tests
  // that call OnBackKey directly skip that switch and work although the manager starts disabled.
  void PressEscape() {
    s_escapePending = true;
    Frames(1);
  }
  // The services as installed, with the given answers in place of the screens.
  static void Answer(bool tutorialStep, BackKeyPanel panel, int* chestsClosed = nullptr, bool legacyPopup = false) {
    // The answers are captured by value, but chestsClosed is a pointer to the caller's counter,
    // which must live as long as these services can be called. Left null, closing a chest counts
    // nothing.
    BackButtonManager::Install(BackKeyServices{
        .tutorialStepShowing = [tutorialStep] { return tutorialStep; },
        .currentPanel = [panel] { return panel; },
        .closeChestScreen = [chestsClosed] { if (chestsClosed) ++*chestsClosed; },
        .dismissLegacyPopup = [legacyPopup] { return legacyPopup; },
    });
  }

  UIPopup* popup_ = nullptr;
  BackButtonManager* manager_ = nullptr;
  int screenBacks_ = 0;
};

TEST_F(BackButtonManagerTest, APopupOnScreenTakesTheKeyByItsKind) {
  int first = 0;
  int second = 0;
  popup_->TwoOptions("Quit?", "OK", "Cancel", [&first] { ++first; }, [&second] { ++second; }, "");
  manager_->OnBackKey();
  EXPECT_EQ(second, 1) << "two options: the second";
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(UIPopup::inScreen());

  popup_->WaitingMessage("Connecting", 30, nullptr);
  manager_->OnBackKey();
  EXPECT_EQ(UIPopup::type(), UIPopup::PopupType::Waiting) << "the waiting popup stays";

  // Shown straight over the waiting popup, which the last key left up, so the next key meets the
  // new kind.
  popup_->Message("Saved", "OK", nullptr, "");
  manager_->OnBackKey();
  EXPECT_FALSE(UIPopup::inScreen()) << "any other kind hides";
  EXPECT_EQ(screenBacks_, 0) << "a popup is never also the screen's back";

  manager_->OnBackKey();
  EXPECT_EQ(screenBacks_, 1) << "nothing on screen: the screen's action";
  // With the action cleared the key has nothing to run, and the count stays at 1.
  manager_->ResetButtonFunction();
  manager_->OnBackKey();
  EXPECT_EQ(screenBacks_, 1);
}

TEST_F(BackButtonManagerTest, TutorialBusyScreensLegacyPopupAndChestComeBeforeTheAction) {
  // Each of the first four rows turns on one thing that can take the key, and the last two turn on
  // none. The two expected counts tell who took it: the chest row closes one chest and runs no
  // screen action, while "no panel" gives 0 and 1.
  struct Case {
    const char* what;
    bool tutorialStep;
    BackKeyPanel panel;
    bool legacyPopup;
    int chestsClosed;
    int screenBacks;
  };
  for (const Case& c : {Case{"tutorial step", true, BackKeyPanel::Other, false, 0, 0},
                        Case{"busy screen", false, BackKeyPanel::Busy, false, 0, 0},
                        Case{"legacy popup", false, BackKeyPanel::Other, true, 0, 0},
                        Case{"closable chest", false, BackKeyPanel::ClosableChest, false, 1, 0},
                        Case{"another panel", false, BackKeyPanel::Other, false, 0, 1},
                        Case{"no panel", false, BackKeyPanel::None, false, 0, 1}}) {
    int chestsClosed = 0;
    // A fixture member, so without this the count of one row would carry into the next.
    screenBacks_ = 0;
    Answer(c.tutorialStep, c.panel, &chestsClosed, c.legacyPopup);
    manager_->OnBackKey();
    EXPECT_EQ(chestsClosed, c.chestsClosed) << c.what;
    EXPECT_EQ(screenBacks_, c.screenBacks) << c.what;
  }
  // Installing again also replaces the services that point at the last row's chestsClosed, which
  // is out of scope by now.
  Answer(false, BackKeyPanel::Busy);
  popup_->Message("Saved", "OK", nullptr, "");
  manager_->OnBackKey();
  EXPECT_TRUE(UIPopup::inScreen()) << "a busy screen holds even a popup";
}

TEST_F(BackButtonManagerTest, EscapeActsOnlyOnceTheLoadingFlowEnablesItAndItOutlivesTheScene) {
  PressEscape();
  EXPECT_EQ(screenBacks_, 0) << "starts disabled";
  BackButtonManager::Ensure().SetEnabled(true);
  PressEscape();
  EXPECT_EQ(screenBacks_, 1);

  Engine::SceneManager::LoadScene("EmptyScene");
  // Gives the requested load time to take effect before the manager is looked up again.
  Frames(2);
  ASSERT_TRUE(BackButtonManager::hasInstance());
  EXPECT_EQ(BackButtonManager::instance(), manager_) << "kept across scenes";
  BackButtonManager::Ensure().ResetButtonFunction();
  BackButtonManager::Ensure().SetEnabled(false);
  PressEscape();
  EXPECT_EQ(screenBacks_, 1);

  // The name is used nowhere else, so finding nothing under it after a frame shows that the second
  // manager's object went and the first one's did not.
  Engine::GameObject* second = Engine::GameObject::Create("SecondBack");
  second->AddComponent<BackButtonManager>();
  Frames(1);
  EXPECT_EQ(Engine::GameObject::Find("SecondBack"), nullptr) << "a second manager destroys its object";
  EXPECT_EQ(BackButtonManager::instance(), manager_);
}

}  // namespace
