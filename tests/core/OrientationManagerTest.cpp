/*
 * Drives OrientationManager with screen and sensor values chosen by the test and compares the
 * orientation codes it reports. The fixture replaces the static source with lambdas that read its
 * own fields, so changing a field imitates turning the device. The first report comes from the
 * screen, and later ones from the device, which is polled at an interval. Tests therefore change a
 * field, advance frames and compare the list of reports.
 */
#include <vector>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/OrientationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

using Vantiry::DeviceOrientation;
using Vantiry::OrientationManager;
using Vantiry::OrientationSource;

// A device whose screen and sensor answers the test sets.
class OrientationManagerTest : public CoreTest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The lambdas capture this, so they may be called only while the current test object is alive;
    // the next SetUp replaces them.
    OrientationManager::source() = {[this] { return screen_; }, [this] { return device_; },
                                    [] { return true; }, [] { return true; }};
  }

  OrientationManager* Start() {
    OrientationManager::SetEnabled(true);
    OrientationManager* manager = OrientationManager::instance();
    // Added before a frame runs, so the first report is not missed. The handler survives switching
    // off and on, and a second Start would record each report twice.
    manager->onOrientationChange.Add(
        [this](DeviceOrientation o) { reported_.push_back(static_cast<int>(o)); });
    return manager;
  }

  int screen_ = 1;
  int device_ = 1;
  std::vector<int> reported_;
};

TEST_F(OrientationManagerTest, TheDesktopReportsLandscape) {
  OrientationManager::source() = OrientationSource::Desktop();
  OrientationManager* manager = Start();
  EXPECT_TRUE(manager->detectLandscape());
  EXPECT_FALSE(manager->detectPortrait());
  Frames(1);
  EXPECT_EQ(reported_, std::vector<int>{3});
  EXPECT_EQ(manager->gameObject()->name(), "_OrientationManager");
}

TEST_F(OrientationManagerTest, ReportsChangesToDetectedGroupsAtTheInterval) {
  Start();
  Frames(1);
  EXPECT_EQ(reported_, std::vector<int>{1});
  device_ = 3;
  // Thirty frames are enough for at least one poll, so both 3 and 4 are seen.
  Frames(30);
  device_ = 4;
  Frames(30);
  EXPECT_EQ(reported_, (std::vector<int>{1, 3, 4}));
}

TEST_F(OrientationManagerTest, ATurnAndBackWithinOneIntervalRaisesNothing) {
  Start();
  Frames(2);
  // The device is turned for only five frames, less than the wait for the next poll, which then
  // finds 1 again.
  device_ = 3;
  Frames(5);
  device_ = 1;
  Frames(60);
  EXPECT_EQ(reported_, std::vector<int>{1});
}

TEST_F(OrientationManagerTest, FaceUpIsIgnoredUnlessDetectedAndNotStored) {
  OrientationManager* manager = Start();
  Frames(1);
  device_ = 5;
  Frames(30);
  // Had the ignored 5 been stored, going back to 1 would look like a change and add a second 1.
  device_ = 1;
  Frames(30);
  EXPECT_EQ(reported_, std::vector<int>{1});
  manager->SetDetectFace(true);
  device_ = 6;
  Frames(30);
  EXPECT_EQ(reported_, (std::vector<int>{1, 6}));
}

TEST_F(OrientationManagerTest, AnUnknownScreenReportsOnlyFromTheDeviceLater) {
  screen_ = 0;
  device_ = 4;
  Start();
  Frames(1);
  EXPECT_TRUE(reported_.empty());
  Frames(30);
  EXPECT_EQ(reported_, std::vector<int>{4});
}

TEST_F(OrientationManagerTest, PollingStopsWhilePausedAndWhileSwitchedOff) {
  Start();
  Frames(1);
  Engine::Time::SetTimeScale(0);
  device_ = 3;
  Frames(60);
  EXPECT_EQ(reported_, std::vector<int>{1});
  // No frame runs between restoring the time scale and switching off, so the pending 3 cannot be
  // polled in between.
  Engine::Time::SetTimeScale(1);
  OrientationManager::SetEnabled(false);
  EXPECT_FALSE(OrientationManager::enabled());
  Frames(60);
  EXPECT_EQ(reported_, std::vector<int>{1});
  OrientationManager::SetEnabled(true);
  EXPECT_TRUE(OrientationManager::enabled());
  Frames(30);
  // Switching on again starts over from the screen's orientation.
  EXPECT_EQ(reported_, (std::vector<int>{1, 1, 3}));
}

}  // namespace
