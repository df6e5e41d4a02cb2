/*
 * Runs coroutines on a behaviour and checks in which frame they go on, and what stops them.
 * Sequencer's routines leave their marks in its public fields, mostly the frame number at which a
 * wait ended, and the tests step the loop with Frames and compare. A frame advances the clock by a
 * sixtieth of a second, so 0.5 seconds are 30 frames. A routine runs up to its first wait inside
 * StartCoroutine, and from there the frames carry it on. The later tests check that the runner
 * lets go of routines that failed or whose object was removed.
 */
#include <gmock/gmock.h>

#include <memory>

#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

class Sequencer : public Engine::Behaviour {
 public:
  Engine::Routine Scaled(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    scaledAt = Engine::Time::frameCount();
  }
  Engine::Routine Realtime(float seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    realtimeAt = Engine::Time::frameCount();
  }
  Engine::Routine Steps() {
    log.push_back("first");  // runs inside StartCoroutine
    co_await Engine::NextFrame{};
    log.push_back("next frame " + std::to_string(Engine::Time::frameCount()));
    co_await Engine::EndOfFrame{};
    log.push_back("end of frame " + std::to_string(Engine::Time::frameCount()));
    // Steps goes on only when the whole of Child has ended, two frames later.
    co_await Child();
    log.push_back("after child " + std::to_string(Engine::Time::frameCount()));
    // The condition reads a member through this, so it must not be asked again once the behaviour
    // is gone.
    co_await Engine::WaitUntil{[this] { return flag; }};
    log.push_back("flag " + std::to_string(Engine::Time::frameCount()));
  }
  Engine::Routine Child() {
    log.push_back("child " + std::to_string(Engine::Time::frameCount()));
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
  }
  Engine::Routine Forever() {
    while (true) {
      // Counts before it waits, so starting the routine already adds one without a frame.
      ++ticks;
      co_await Engine::NextFrame{};
    }
  }
  // The pointer is taken by value so that the suspended routine holds its own share of the
  // operation; a reference could be left dangling between frames.
  Engine::Routine Await(std::shared_ptr<Engine::AsyncOperation> operation) {
    co_await operation;
    doneAt = Engine::Time::frameCount();
  }
  // Waits first, so that the error is thrown while a frame runs and not inside StartCoroutine.
  Engine::Routine Fails() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("lost connection");
  }
  Engine::Routine Fixed() {
    co_await Engine::WaitForFixedUpdate{};
    fixedAt = Engine::Time::fixedTime();
  }

  std::vector<std::string> log;
  bool flag = false;
  int ticks = 0;
  // A value of -1 means that the routine has not got that far, as real frame numbers are not
  // negative.
  int scaledAt = -1, realtimeAt = -1, doneAt = -1;
  float fixedAt = -1;
};

// Finishes when the test says so, by setting done.
class Operation : public Engine::AsyncOperation {
 public:
  bool isDone() const override { return done; }
  bool done = false;
};

class RoutineTest : public EngineFixture {
 protected:
  Sequencer* Make() { return Engine::GameObject::Create("host")->AddComponent<Sequencer>(); }
};

TEST_F(RoutineTest, StepsWaitForFramesEndOfFrameNestedRoutinesAndConditions) {
  Sequencer* host = Make();
  host->StartCoroutine(host->Steps());
  EXPECT_THAT(host->log, ElementsAre("first"));
  Frames(1);
  // The nested child starts at once, in the same step as the end-of-frame wait ends.
  EXPECT_THAT(host->log, ElementsAre("first", "next frame 1", "end of frame 1", "child 1"));
  // Child waits twice from frame 1 on, through frames 2 and 3, so Steps goes on in frame 3.
  Frames(2);
  EXPECT_EQ(host->log.back(), "after child 3");
  // Frames 4 to 8 pass with the flag down and add no sixth line. The flag is raised after them and
  // noticed in frame 9.
  Frames(5);
  EXPECT_EQ(host->log.size(), 5u);
  host->flag = true;
  Frames(1);
  EXPECT_EQ(host->log.back(), "flag 9");
}

TEST_F(RoutineTest, ScaledWaitsStopDuringAPauseAndRealTimeWaitsDoNot) {
  Sequencer* host = Make();
  Engine::Time::SetTimeScale(0.0f);
  host->StartCoroutine(host->Scaled(0.5f));
  host->StartCoroutine(host->Realtime(0.5f));
  // At scale zero the real-time wait ends in frame 30 while the scaled one has made no progress at
  // all after 60.
  Frames(60);
  EXPECT_EQ(host->scaledAt, -1);
  EXPECT_EQ(host->realtimeAt, 30);
  Engine::Time::SetTimeScale(1.0f);
  // The scaled wait still has its full 30 frames ahead of it, so it ends in frame 60 + 30 = 90.
  Frames(31);
  EXPECT_EQ(host->scaledAt, 90);
}

TEST_F(RoutineTest, RealTimeWaitsOfAFixedStepWindowFollowTheStepNotTheWallClock) {
  // Takes the place of the fixture's loop, since this test needs one with the fixed step switched
  // on.
  loop_ = std::make_unique<Engine::EngineLoop>(false);
  loop_->SetFixedStep(true);
  Sequencer* host = Make();
  host->StartCoroutine(host->Realtime(0.5f));
  // Thirty unpaced frames take far less than half a second of wall time.
  for (int frame = 0; frame < 30; ++frame) loop_->RunFrame();
  EXPECT_EQ(host->realtimeAt, 30);
  EXPECT_NEAR(Engine::Time::realtimeAsDouble(), 0.5, 1e-9);
}

TEST_F(RoutineTest, AwaitsAnAsynchronousOperation) {
  Sequencer* host = Make();
  auto operation = std::make_shared<Operation>();
  host->StartCoroutine(host->Await(operation));
  Frames(3);
  EXPECT_EQ(host->doneAt, -1);
  operation->done = true;
  // The operation was finished after frame 3, so the next look at it, in frame 4, is the one that
  // ends the wait.
  Frames(1);
  EXPECT_EQ(host->doneAt, 4);
}

TEST_F(RoutineTest, ResumesAfterTheNextFixedStep) {
  Sequencer* host = Make();
  host->StartCoroutine(host->Fixed());
  // One frame covers about 0.017 seconds and two about 0.033, so the step at 0.02 falls into the
  // second.
  Frames(2);
  EXPECT_NEAR(host->fixedAt, 0.02f, 1e-5f);
}

TEST_F(RoutineTest, StopOneOrAll) {
  Sequencer* host = Make();
  const Engine::Coroutine first = host->StartCoroutine(host->Forever());
  host->StartCoroutine(host->Forever());
  Frames(2);
  EXPECT_EQ(host->ticks, 6);  // two at the start, two a frame
  // Ends just the routine behind this handle. The other goes on with one tick a frame, which takes
  // the count from 6 to 8.
  host->StopCoroutine(first);
  Frames(2);
  EXPECT_EQ(host->ticks, 8);
  host->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(host->ticks, 8);
}

TEST_F(RoutineTest, NeverResumesAfterItsBehaviourIsGone) {
  // Under the sanitizer a resumed frame of a destroyed behaviour would be a use after free.
  Sequencer* destroyed = Make();
  destroyed->StartCoroutine(destroyed->Forever());
  Engine::Object::Destroy(destroyed->gameObject());
  Frames(3);
  EXPECT_EQ(Engine::RoutineRunner::instance().count(), 0u);

  Sequencer* immediate = Make();
  immediate->StartCoroutine(immediate->Steps());
  // The other way to remove an object, again with a routine waiting on it.
  Engine::Object::DestroyImmediate(immediate->gameObject());
  Frames(3);
  EXPECT_EQ(Engine::RoutineRunner::instance().count(), 0u);
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedAndCannotStartOnAnInactiveOne) {
  Sequencer* host = Make();
  host->StartCoroutine(host->Forever());
  host->gameObject()->SetActive(false);
  // Switching the object on again does not revive the routine: the count stays at the one tick
  // from its start.
  host->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(host->ticks, 1);

  host->gameObject()->SetActive(false);
  Engine::LogCapture log;
  // A start that was refused gives back a handle that reads as false.
  EXPECT_FALSE(host->StartCoroutine(host->Forever()));
  EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the game object 'host' is inactive!"));
}

TEST_F(RoutineTest, ErrorEndsTheRoutineWithALogLine) {
  Sequencer* host = Make();
  host->StartCoroutine(host->Fails());
  Engine::LogCapture log;
  Frames(2);
  EXPECT_TRUE(log.Contains("Routine ended by an error: lost connection"));
  EXPECT_EQ(Engine::RoutineRunner::instance().count(), 0u);
}

TEST_F(RoutineTest, AwaitsAnotherStartedRoutine) {
  class Waiter : public Engine::Behaviour {
   public:
    Engine::Routine Outer(Sequencer* other) {
      // Waits on the handle of a routine that runs on the other behaviour, not on a nested one as
      // in Steps.
      co_await other->StartCoroutine(other->Scaled(0.1f));
      endedAt = Engine::Time::frameCount();
    }
    int endedAt = -1;
  };
  Sequencer* other = Make();
  auto* waiter = other->gameObject()->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->Outer(other));
  // A wait of 0.1 seconds takes 6 frames, and the waiting routine goes on in the very frame in
  // which the other ends.
  Frames(10);
  EXPECT_EQ(other->scaledAt, 6);
  EXPECT_EQ(waiter->endedAt, 6);
}

}  // namespace
}  // namespace EngineTest
