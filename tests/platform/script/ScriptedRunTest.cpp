/*
 * Plays small JSON scripts in a running UI loop and checks when each step takes effect, what it
 * logs and how a bad script is refused. Start() parses the text into run_ and starts it; the
 * Forward subsystem, added once in SetUp, then passes the begin, render and end of each frame to
 * whatever run_ holds. Scripts act on keys, on widgets, or on ScriptProbe objects, which record
 * what they are sent. Expected numbers mix two counts: script frames start at 0, while the probe
 * records Time::frameCount().
 */
#include <gmock/gmock.h>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptSteps.h"
#include "platform/script/ScriptedRun.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UiTestSupport.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Writes what it is sent into the log and into one list, so scripts can be checked by either.
class ScriptProbe : public Behaviour {
 public:
  // All probes share this list and it outlives each test, so SetUp clears it. An entry reads
  // name:text@frame, such as "Hub:half@33".
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
  void Say(std::string text) {
    Heard().push_back(gameObject()->name() + ":" + text + "@" + std::to_string(Time::frameCount()));
    // The "waitLog" and "after" steps look for a part of this line, such as "Probe heard ready".
    Debug::Log("Probe heard " + text);
  }
};

class ScriptedRunTest : public UiTest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Input::Reset();
    // The method name given here is the one a "send" step uses: ["Hub", "Say", "half"] calls
    // Say("half") on the object Hub.
    ComponentRegistry::instance().Register<ScriptProbe>("ScriptProbe").Method("Say", &ScriptProbe::Say);
    ScriptProbe::Heard().clear();
    // Forward gets a reference to the run_ pointer itself, still null here. A test can so call
    // Start() later, even several times, without adding another subsystem.
    loop_->AddSubsystem(std::make_unique<Forward>(run_));
  }
  void TearDown() override {
    run_.reset();
    Input::Reset();
    UiFixture::TearDown();
  }

  ScriptedRun& Start(const std::string& text, ScriptedRun::Settings settings = {}) {
    std::string error;
    run_ = ScriptedRun::Parse(text, "test.json", std::move(settings), error);
    EXPECT_NE(run_, nullptr) << error;
    // The expectation above has already failed the test; an empty script takes the place of the
    // bad one so that the returned reference and run_ stay valid for the lines that follow.
    if (!run_) run_ = ScriptedRun::Parse("[]", "empty.json", {}, error);
    // Forward does not pass OnStartup on, so each new run gets its call here.
    run_->OnStartup();
    return *run_;
  }

  // Plays the test's current run in the loop, between the input and the widgets as the game does;
  // the run stays with the test so it can be looked at afterwards.
  struct Forward final : Subsystem {
    explicit Forward(std::unique_ptr<ScriptedRun>& run) : run(run) {}
    const char* name() const override { return "ScriptForward"; }
    // The order matters: BeginFrame opens the frame's input, the script adds its keys and touches,
    // and the layout is brought up to date before ProcessInput takes the touches to the widgets. A
    // script run after ProcessInput would have its touches missed in this frame.
    void OnFrameBegin() override {
      Input::BeginFrame(Time::unscaledDeltaTime());
      if (run) run->OnFrameBegin();
      UISystem::UpdateLayout({1280, 720});
      UICamera::ProcessInput();
    }
    void OnRender() override {
      if (run) run->OnRender();
    }
    void OnFrameEnd() override {
      if (run) run->OnFrameEnd();
    }
    std::unique_ptr<ScriptedRun>& run;
  };

  GameObject* Probe(const std::string& name, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<ScriptProbe>();
    return object;
  }

  std::unique_ptr<ScriptedRun> run_;
};

TEST_F(ScriptedRunTest, FramesCountFromTheLastTimedStepAndWaitsFromThePreviousEntry) {
  Probe("Hub");
  // Frames 2 and 1 run in frame order; the send waits half a second (30 frames) after the second
  // event; the last event counts its 3 frames from the send.
  Start(R"([
    {"frame": 2, "event": "keydown", "key": "a"},
    {"frame": 1, "event": "keydown", "key": "b"},
    {"wait": 0.5, "send": ["Hub", "Say", "half"]},
    {"frame": 3, "event": "keydown", "key": "c"},
    {"wait": 0, "send": ["Hub", "Say", "end"]}])");
  std::vector<std::string> keys;
  // At 60 frames a second, b falls on 1, a on 2, "half" on 2 + 30 = 32, c on 32 + 3 = 35, and
  // "end", which waits 0, on 35 too. `frame` counts from 0 like the script, so the keys carry
  // these numbers and the probe's entries one more, 33 and 36.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    // A key counts as down only in the frame of its press, so it is read after every single frame.
    for (const char* key : {"a", "b", "c"})
      if (Input::GetKeyDown(*KeyCodeFromName(key))) keys.push_back(std::string(key) + std::to_string(frame));
  }
  EXPECT_THAT(keys, ElementsAre("b1", "a2", "c35"));
  // Time's frame count is the script's frame + 1.
  EXPECT_THAT(ScriptProbe::Heard(), ElementsAre("Hub:half@33", "Hub:end@36"));
  EXPECT_TRUE(run_->finished());
  EXPECT_FALSE(run_->failed());
}

TEST_F(ScriptedRunTest, ClickRunsTheClickActionsAndPressTouchesWhatIsOnTop) {
  GameObject* root = MakeRoot();
  GameObject* popup = GameObject::Create("Popup", root->transform());
  UISprite* ok = MakeSprite("Button1", popup, {-200, 0, 0}, 100, 100, 1);
  UISprite* covered = MakeSprite("Covered", root, {200, 0, 0}, 100, 100, 1);
  MakeSprite("Cover", root, {200, 0, 0}, 100, 100, 9)->raycastTarget = true;
  MakeSprite("Button1", root, {0, 200, 0}, 50, 50, 1);  // same name, elsewhere: the path picks
  std::vector<std::string> events;
  // Both widgets report clicks and presses, so the absence of "Covered" from the list shows that
  // its touch went to the sprite on top.
  for (UISprite* sprite : {ok, covered}) {
    auto* button = sprite->gameObject()->AddComponent<UIButton>();
    EventDelegate::Add(button->onClick, [&events, sprite] { events.push_back(sprite->gameObject()->name() + " click"); });
    UIEventListener::Get(sprite->gameObject())->onPress.Add([&events](GameObject* o, bool down) {
      events.push_back(o->name() + (down ? " down" : " up"));
    });
  }
  LogCapture log;
  Start(R"([
    {"click": "Popup/Button1"},
    {"press": "Popup/Button1"},
    {"press": "Covered"},
    {"click": "Nowhere"},
    {"press": "Hub"}])");
  // Made after Start() on purpose: a step looks its object up when it runs, not when the script is
  // parsed.
  Probe("Hub");
  Frames(6);
  // "click" runs the click actions alone and leaves one entry, while "press" sends a touch and
  // leaves three: down, up, click.
  EXPECT_THAT(events, ElementsAre("Button1 click", "Button1 down", "Button1 up", "Button1 click"));
  EXPECT_TRUE(log.Contains("Script test.json, step 3 (press): the touch on \"Covered\" lands on \"Cover\""));
  EXPECT_TRUE(log.Contains("step 4 (click): no active object \"Nowhere\" to click"));
  EXPECT_TRUE(log.Contains("step 5 (press): \"Hub\" has no widget to press"));
  EXPECT_TRUE(run_->finished());
  EXPECT_FALSE(run_->failed()) << "a step that finds nothing only says so";
}

TEST_F(ScriptedRunTest, WaitLogSeesLinesFromThePreviousStepAndTimesOut) {
  Probe("Hub");
  LogCapture log;
  Start(R"([
    {"send": ["Hub", "Say", "ready"]},
    {"waitLog": "Probe heard ready"},
    {"wait": 0.1, "send": ["Hub", "Say", "after"]},
    {"waitLog": "Probe heard never", "timeout": 0.5}])");
  // The send and the wait for its line both finish in script frame 0, so 0.1 s, 6 frames, leads to
  // frame 6, heard as @7. The last wait gives up about 30 frames later, well within these 60.
  Frames(60);
  EXPECT_THAT(ScriptProbe::Heard(), ElementsAre("Hub:ready@1", "Hub:after@7"));
  EXPECT_TRUE(log.Contains("Script test.json, step 4 (waitLog): no log line with \"Probe heard never\" within 0.5 s"));
  // Unlike a click that finds nothing, a wait that times out fails the run and asks the
  // application to quit with code 1.
  EXPECT_TRUE(run_->failed());
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(Application::exitCode(), 1);
}

TEST_F(ScriptedRunTest, AfterHoldsTheRestUntilALaterLineAndTheirFramesCountFromIt) {
  Probe("Hub");
  Start(R"([
    {"send": ["Hub", "Say", "early"]},
    {"after": "Probe heard"},
    {"frame": 3, "send": ["Hub", "Say", "three frames on"]}])");
  Frames(10);
  // The line logged before the step began does not release it.
  EXPECT_THAT(ScriptProbe::Heard(), ElementsAre("Hub:early@1"));
  Debug::Log("Probe heard outside");
  // The line is logged between two frames, so the held step notices it in the next one, and
  // "frame": 3 counts from there. Six frames leave room for 1 + 3.
  const int seen = Time::frameCount() + 1;
  Frames(6);
  EXPECT_THAT(ScriptProbe::Heard(), ElementsAre("Hub:early@1", "Hub:three frames on@" + std::to_string(seen + 3)));
  EXPECT_TRUE(run_->finished());
  EXPECT_FALSE(run_->failed());
}

TEST_F(ScriptedRunTest, StartSceneAndWaitSceneHoldTheScriptUntilTheSceneIsLoaded) {
  Probe("Hub");
  ScriptedRun::Settings settings;
  settings.startScene = "ScriptTestLater";
  Start(R"([{"send": ["Hub", "Say", "started"]}, {"waitScene": "ScriptTestOther", "timeout": 1}])",
        std::move(settings));
  // No scene of the awaited name exists yet, so these ten frames run no step; the first one runs
  // in the eleventh, hence @11.
  Frames(10);
  EXPECT_TRUE(ScriptProbe::Heard().empty());
  SceneManager::CreateScene("ScriptTestLater");
  Frames(1);
  EXPECT_THAT(ScriptProbe::Heard(), ElementsAre("Hub:started@11"));
  SceneManager::CreateScene("ScriptTestOther");
  // The scene is made between frames, so the wait ends in this one, long before its timeout of one
  // second.
  Frames(1);
  EXPECT_TRUE(run_->finished());
  EXPECT_FALSE(run_->failed());
}

TEST_F(ScriptedRunTest, ScreenshotsAreTakenAtTheEndOfTheirFrameOrSkippedHeadless) {
  Probe("Hub");
  std::vector<std::string> saved;
  ScriptedRun::Settings settings;
  settings.screenshotDir = "/tmp/shots";
  // Besides path and frame, the saver notes how many sends were heard by then, which shows the
  // order of shots and sends.
  settings.saveScreenshot = [&saved](const std::string& path) {
    saved.push_back(path + "@" + std::to_string(Time::frameCount()) + " after " +
                    std::to_string(ScriptProbe::Heard().size()));
    return true;
  };
  Start(R"([{"frame": 2, "screenshot": "first"}, {"send": ["Hub", "Say", "x"]}, {"screenshot": "second.png"}])",
        std::move(settings));
  // "first" is due in script frame 2, where Time counts 3. The send runs in the frame after, and
  // the second shot is taken at the end of that same frame, so it already counts one send. "first"
  // gains .png; "second.png" stays as it is.
  Frames(6);
  // The send waits for the frame after the first screenshot.
  EXPECT_THAT(saved, ElementsAre("/tmp/shots/first.png@3 after 0", "/tmp/shots/second.png@4 after 1"));
  EXPECT_FALSE(run_->failed());

  LogCapture log;
  // The default settings hold no function to save with, so the step is skipped with a log line and
  // the script goes on.
  Start(R"([{"screenshot": "headless"}, {"send": ["Hub", "Say", "goes on"]}])");
  Frames(3);
  EXPECT_TRUE(log.Contains("no screenshot headless.png: a headless run draws nothing, skipped"));
  // "Hub:goes on@" is 12 characters long; the cut drops the frame number, which does not matter
  // here.
  EXPECT_EQ(ScriptProbe::Heard().back().substr(0, 12), "Hub:goes on@");
  EXPECT_FALSE(run_->failed());

  // A saver that returns false is a different case from having none: the shot was tried and not
  // written, so the run fails.
  Start(R"([{"screenshot": "unwritable"}])", {"/tmp/shots", [](const std::string&) { return false; }, ""});
  Frames(2);
  EXPECT_TRUE(run_->failed());

  // At time scale 100 a frame shown runs nine frames and draws the last: the shot waits for it.
  saved.clear();
  Time::SetTimeScale(100);
  Start(R"([{"screenshot": "fast"}])", {"/tmp/shots", [&saved](const std::string& path) {
                                         saved.push_back(path + "@" + std::to_string(Time::frameCount()));
                                         return true;
                                       }, ""});
  const int before = Time::frameCount();
  Frames(1);
  Time::SetTimeScale(1);
  EXPECT_EQ(Time::frameCount() - before, 9);
  // A shot taken in the first of the nine frames would carry before + 1; this one must carry
  // before + 9, the frame that was drawn.
  EXPECT_THAT(saved, ElementsAre("/tmp/shots/fast.png@" + std::to_string(Time::frameCount())));
}

TEST_F(ScriptedRunTest, GameCodeAddsKindsWithTheirOwnFields) {
  std::vector<std::string> done;
  // A kind is registered with its name, a function that builds the step while the script is
  // parsed, and the names of the further fields it accepts.
  ScriptSteps::Register({"shout",
                         [&done](const Json& entry, std::string& error) -> std::unique_ptr<ScriptStep> {
                           struct Shout final : ScriptStep {
                             std::vector<std::string>* done;
                             std::string text;
                             Status Run(ScriptContext&) override {
                               done->push_back(text);
                               return Status::Done;
                             }
                           };
                           // A builder refuses an entry by setting `error` and returning null;
                           // Parse then puts the file, the step number and the kind in front of
                           // the text, as the last check shows.
                           if (!entry.at("shout").is_string()) {
                             error = "\"shout\" needs a text";
                             return nullptr;
                           }
                           auto step = std::make_unique<Shout>();
                           step->done = &done;
                           // An entry without "mark" gets an empty one, so the second step says
                           // plain "ho".
                           step->text = entry["shout"].get<std::string>() + entry.value("mark", "");
                           return step;
                         },
                         {"mark"}});
  Start(R"([{"shout": "hey", "mark": "!"}, {"wait": 0.05, "shout": "ho"}])");
  // 0.05 s is 3 frames, so "ho" is due in script frame 3, the fourth of these five.
  Frames(5);
  EXPECT_THAT(done, ElementsAre("hey!", "ho"));
  std::string error;
  EXPECT_EQ(ScriptedRun::Parse(R"([{"shout": 3}])", "s.json", {}, error), nullptr);
  EXPECT_EQ(error, "The script s.json could not be read: step 1 (shout): \"shout\" needs a text");
}

TEST_F(ScriptedRunTest, BadScriptsNameTheFileAndTheStep) {
  // The kind stands in brackets once one is settled; an unknown kind, two kinds at once or an
  // entry that is no object gives the step number alone. Steps count from 1, so "klik" is step 2,
  // behind a valid step that only waits.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"{not json", "it is not valid JSON"},
      {R"({"frame": 1})", "it is not a list of steps"},
      {R"([{"frame": 1, "event": "explode"}])", "step 1 (event): unknown event \"explode\""},
      {R"([{"event": "keydown", "key": "nokey"}])", "step 1 (event): unknown key \"nokey\""},
      {R"([{"frame": 0, "event": "touchdown", "x": "left"}])", "step 1 (event): [json.exception"},
      {R"([{"wait": 1}, {"klik": "Play"}])", "step 2: unknown step \"klik\""},
      {R"([{"click": "A", "press": "B"}])", "step 1: both \"click\" and \"press\" in one step"},
      {R"([{"waitLog": "x", "timout": 3}])", "step 1 (waitLog): unknown field \"timout\" for \"waitLog\""},
      {R"([{"waitLog": "x", "timeout": 0}])", "step 1 (waitLog): \"timeout\" must be seconds, more than 0"},
      {R"([{"wait": -1, "tap": true}])", "step 1 (tap): \"wait\" must be seconds, 0 or more"},
      {R"([{"frame": 1.5, "tap": true}])", "step 1 (tap): \"frame\" must be a frame count, 0 or more"},
      {R"([{"wait": 1, "frame": 2, "tap": true}])", "step 1 (tap): \"wait\" and \"frame\" in one step"},
      {R"([{"tap": [1]}])", "step 1 (tap): \"tap\" is true (the middle of the screen) or [x, y]"},
      {R"([{"send": ["Hub"]}])", "step 1 (send): \"send\" is [object, method]"},
      {R"([{"screenshot": "../up.png"}])", "step 1 (screenshot): \"screenshot\" is a file name, without folders"},
      {R"([3])", "step 1: a step is a JSON object"},
  };
  for (const auto& c : cases) {
    std::string error;
    // One bad step refuses the whole script, even when the steps before it are good.
    EXPECT_EQ(ScriptedRun::Parse(c.text, "bad.json", {}, error), nullptr) << c.text;
    EXPECT_THAT(error, ::testing::StartsWith("The script bad.json could not be read: ")) << c.text;
    EXPECT_THAT(error, ::testing::HasSubstr(c.error)) << c.text;
  }
  std::string error;
  // A file that cannot be opened is reported in the same form as one that cannot be parsed, with
  // its full path.
  EXPECT_EQ(ScriptedRun::Load("/nonexistent/run.json", {}, error), nullptr);
  EXPECT_EQ(error, "The script /nonexistent/run.json could not be read: it cannot be opened");
}

}  // namespace
