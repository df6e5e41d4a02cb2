/*
 * Tests a group of small components on a simulated scene: a string list kept in PlayerPrefs,
 * platform-dependent objects, the frame rate display, price checks, animation relays and unscaled
 * particles. The list tests read the numbered PlayerPrefs slots directly to check the storage
 * layout. The scene tests create objects, add components and then advance frames, since some
 * effects appear only after a frame. Several settings are static, such as the running platform,
 * the debug switch and the time scale, so a test that changes one sets it back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/AnimationStateBehavior.h"
#include "core/DebugU.h"
#include "core/EditorAttributes.h"
#include "core/FPSDisplay.h"
#include "core/LinkedPlayerPrefs.h"
#include "core/Monetary.h"
#include "core/TargetEnabled.h"
#include "core/UnscaledTimeParticle.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using Strings = std::vector<std::string>;

class SmallComponentsTest : public CoreTest::CoreFixture {};

TEST_F(SmallComponentsTest, LinkedListKeepsTheTenMostRecentOldestFirst) {
  // The list holds ten strings in slots k_000 to k_009. The eleventh add drops "1" and moves the
  // others down, which leaves "2" in the first slot.
  for (int i = 1; i <= 11; ++i) LinkedPlayerPrefs::AddString("k", std::to_string(i));
  EXPECT_EQ(LinkedPlayerPrefs::GetString("k"), (Strings{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  EXPECT_EQ(PlayerPrefs::GetString("k_000"), "2");
  EXPECT_EQ(PlayerPrefs::GetString("k_009"), "11");
  EXPECT_EQ(LinkedPlayerPrefs::ToString("k"), "LinkedPlayerPrefs(k) { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }");
}

TEST_F(SmallComponentsTest, LinkedListStopsAtTheFirstGapAndFillsIt) {
  PlayerPrefs::SetString("k_000", "a");
  PlayerPrefs::SetString("k_001", "b");
  // Slot 2 is left empty, so reading stops after b and does not see d. The next add fills the
  // first free slot, k_002, and with the gap closed d can be read again.
  PlayerPrefs::SetString("k_003", "d");
  EXPECT_EQ(LinkedPlayerPrefs::GetString("k"), (Strings{"a", "b"}));
  LinkedPlayerPrefs::AddString("k", "c");
  EXPECT_EQ(PlayerPrefs::GetString("k_002"), "c");
  EXPECT_EQ(LinkedPlayerPrefs::ToString("k"), "LinkedPlayerPrefs(k) { a, b, c, d, }");
}

TEST_F(SmallComponentsTest, AnEmptyLinkedListWarns) {
  Engine::LogCapture log;
  EXPECT_TRUE(LinkedPlayerPrefs::GetString("none").empty());
  EXPECT_EQ(LinkedPlayerPrefs::ToString("none"), "LinkedPlayerPrefs(none) { }");
  // Reading and printing each log the warning once, hence two.
  EXPECT_EQ(log.Count("LinkedPlayerPrefs: key(none) don't have elements;"), 2);
  LinkedPlayerPrefs::AddString("gone", "x");
  LinkedPlayerPrefs::DeleteKey("gone");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone_000"));
}

TEST_F(SmallComponentsTest, TargetEnabledByPlatformAndDebugSwitch) {
  struct Case {
    TargetEnabled::Platform platform;
    bool keptFlag;
    bool debugFlag;
    bool debugOn;
    bool kept;
  };
  // Desktop goes by m_Standalone and Android by m_Android. With m_Debug set, the platform flag
  // alone is not enough: the third and fourth cases differ only in the debug switch. The Editor
  // keeps the object with no flag set.
  const Case cases[] = {
      {TargetEnabled::Platform::Desktop, false, false, false, false},
      {TargetEnabled::Platform::Desktop, true, false, false, true},
      {TargetEnabled::Platform::Android, true, true, true, true},
      {TargetEnabled::Platform::Android, true, true, false, false},
      {TargetEnabled::Platform::Editor, false, false, false, true},
  };
  for (const Case& c : cases) {
    TargetEnabled::runningPlatform = c.platform;
    if (c.debugOn) Vantiry::DebugU::SetEnabled(true);
    Engine::GameObject* object = Engine::GameObject::Create("Target");
    // The object stays inactive while the fields are filled in, because the component acts on them
    // when it is activated. Set after activation, they would come too late.
    object->SetActive(false);
    auto* target = object->AddComponent<TargetEnabled>();
    target->m_Standalone = target->m_Android = c.keptFlag;
    target->m_Debug = c.debugFlag;
    object->SetActive(true);
    EXPECT_EQ(object->activeSelf(), c.kept) << static_cast<int>(c.platform) << " debug " << c.debugOn;
    if (c.debugOn) Vantiry::DebugU::SetEnabled(false);
  }
  TargetEnabled::runningPlatform = TargetEnabled::Platform::Desktop;

  Engine::GameObject* doomed = Engine::GameObject::Create("Doomed");
  doomed->SetActive(false);
  doomed->AddComponent<TargetEnabled>()->m_handle = TargetEnabled::TargetEnabledHandle::Destroy;
  // The object is destroyed by the end of the frame, after which the raw pointer must not be used.
  // The Ref turns false instead, so it can still be tested.
  Engine::Ref<Engine::GameObject> handle(doomed);
  doomed->SetActive(true);
  Frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(SmallComponentsTest, FpsDisplayStripAndText) {
  // These checks need to run before the display exists: it reads as disabled with interval 0, and
  // switching it off must not create it.
  EXPECT_FALSE(Vantiry::FPSDisplay::enabled());
  EXPECT_EQ(Vantiry::FPSDisplay::updateInterval(), 0.0f);
  Vantiry::FPSDisplay::SetEnabled(false);
  EXPECT_EQ(Vantiry::FPSDisplay::display(), nullptr);

  Engine::Input::SetScreenSize(1920, 1080);
  Vantiry::FPSDisplay::SetEnable(true, 0.5f);
  auto* display = Vantiry::FPSDisplay::display();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(Vantiry::FPSDisplay::enabled());
  EXPECT_EQ(display->gameObject()->name(), "_FPSDisplay");
  // The strip is as tall as the font size and sits on the bottom edge: 1080 - 28 = 1052. It spans
  // the full width of 1920.
  EXPECT_EQ(display->style().fontSize, 28);
  EXPECT_EQ(display->rect().y, 1052.0f);
  EXPECT_EQ(display->rect().width, 1920.0f);
  EXPECT_EQ(Vantiry::FPSDisplay::updateInterval(), 0.5f);

  // 200 steps of 1/60 s make about 3.3 s, enough for several updates at the 0.5 s interval. A
  // steady 60 fps means 1000 / 60 = 16.67 ms per frame.
  for (int i = 0; i < 200; ++i) display->Advance(1.0f / 60.0f);
  EXPECT_EQ(display->text(), "[fps: 60.00 ms:16.67]");
  Vantiry::FPSDisplay::SetEnabled(false);
  EXPECT_FALSE(Vantiry::FPSDisplay::enabled());
  // Switching off keeps the same display object, so the pointer must not change.
  EXPECT_EQ(Vantiry::FPSDisplay::display(), display);
  Vantiry::FPSDisplay::display()->gameObject()->SetActive(true);
}

TEST_F(SmallComponentsTest, MonetaryAndInspectorData) {
  EXPECT_TRUE(Vantiry::Monetary::SuficientAmount(100, 100));
  // The first argument is the price and the second the money at hand; equal amounts suffice.
  // Dropping the fraction of 100.5 would wrongly let 100 cover it.
  EXPECT_FALSE(Vantiry::Monetary::SuficientAmount(100.5f, 100.0f));
  EXPECT_EQ(Vantiry::Monetary::CalcChange(100, 250), 150);
  bool checked = false;
  // The callback also runs when the money falls short. It receives false for 5 against 3, which
  // sets checked to true.
  Vantiry::Monetary::SuficientAmount(5, 3, [&checked](bool enough) { checked = !enough; });
  EXPECT_TRUE(checked);

  // With green and blue at 0 no colour is stored. With all three channels above 0 there is one,
  // and its alpha is 255.
  EXPECT_FALSE(Vantiry::BetterArrayDrawer("{0}.", 255, 0, 0).color.has_value());
  const Vantiry::BetterArrayDrawer coloured("{0}.", 255, 128, 1);
  ASSERT_TRUE(coloured.color.has_value());
  EXPECT_EQ(*coloured.color, (Vantiry::BetterArrayDrawer::Rgba{255, 128, 1, 255}));
  EXPECT_EQ(Vantiry::BetterArrayDrawer().customIndexFormat, "{0}.");
}

// Records the calls it receives in order, as text, so that a test can compare the whole sequence
// at once.
class StateListener : public Engine::Behaviour, public Vantiry::IAnimationController {
 public:
  void OnStateEnter(const Engine::AnimatorStateInfo& state, int) override {
    calls.push_back("enter " + state.name);
  }
  void OnStateExit(const Engine::AnimatorStateInfo& state, int) override {
    calls.push_back("exit " + state.name);
  }
  void OnStateUpdate(const Engine::AnimatorStateInfo& state, int) override {
    calls.push_back("update " + state.name);
  }
  std::vector<std::string> calls;
};

TEST_F(SmallComponentsTest, AnimationStatesRelayToReceiversFoundOnTheFirstCall) {
  Engine::GameObject* animated = Engine::GameObject::Create("Animated");
  auto* first = animated->AddComponent<StateListener>();
  Vantiry::AnimationStateBehavior relay;
  Engine::AnimatorStateInfo state;
  state.name = "Run";
  // The first call looks up the receivers on the object and keeps them. The listener added
  // afterwards is therefore never called, and the count stays at 1.
  relay.OnStateEnter(animated, state, 0);
  auto* late = animated->AddComponent<StateListener>();
  relay.OnStateUpdate(animated, state, 0);
  relay.OnStateExit(animated, state, 0);
  EXPECT_EQ(first->calls, (Strings{"enter Run", "update Run", "exit Run"}));
  EXPECT_TRUE(late->calls.empty());
  EXPECT_EQ(relay.controllersCount(), 1);
}

TEST_F(SmallComponentsTest, ParticlesKeepMovingWhilePausedAndRunNormallyAfter) {
  Engine::GameObject* sparks = Engine::GameObject::Create("Sparks");
  auto* system = sparks->AddComponent<Engine::ParticleSystem>();
  Engine::GameObject* embers = Engine::GameObject::Create("Embers", sparks->transform());
  auto* child = embers->AddComponent<Engine::ParticleSystem>();
  sparks->AddComponent<Vantiry::UnscaledTimeParticle>();
  Frames(1);
  Engine::Time::SetTimeScale(0);
  // Taken from the parent but used for the child as well, which works because both systems started
  // together. Thirty frames add about 0.5 s even though the time scale is 0.
  const float before = system->time();
  Frames(30);
  EXPECT_NEAR(system->time() - before, 0.5f, 0.02f);
  EXPECT_NEAR(child->time() - before, 0.5f, 0.02f);
  Engine::Time::SetTimeScale(1);
  Frames(2);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  // Measured again after the time scale is back at 1. A rise near 1.0 rather than 0.5 would mean
  // that the particles were being advanced twice per frame.
  const float running = system->time();
  Frames(30);
  EXPECT_NEAR(system->time() - running, 0.5f, 0.02f);
}

}  // namespace
