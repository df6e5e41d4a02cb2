/*
 * Loads scenes from content files and checks what becomes of the objects already there, what the
 * files set, and when a load takes effect. Outside a frame LoadScene works at once; called during
 * a frame it waits for the end of that frame, and the asynchronous form can be held back until it
 * is allowed to activate. Objects are held through Engine::Ref where a load may destroy them,
 * because a Ref then reads as false. The second half points the content path at files with faults
 * and expects log lines that name the place, with as much kept as possible. That path is shared by
 * the process, so BrokenSceneTest puts it back after each test.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneManager.h"

namespace EngineTest {
namespace {

using Engine::LoadSceneMode;
using Engine::SceneManager;

class SceneTest : public EngineFixture {};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsKeptObjects) {
  Engine::LogCapture log;
  SceneManager::LoadScene("TestArena");
  Engine::Ref<Engine::GameObject> kept = Engine::GameObject::Create("Kept");
  Engine::Object::DontDestroyOnLoad(kept.get());
  Engine::Ref<Engine::GameObject> tower = Engine::GameObject::Find("Tower");
  ASSERT_TRUE(tower);

  // An additive load leaves the first scene and its objects in place, and leaves it the active one
  // too.
  SceneManager::LoadScene("TestOverlay", LoadSceneMode::Additive);
  EXPECT_TRUE(tower);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestArena");

  // A single load removes both earlier scenes. The kept object outlives them, yet the count is 1,
  // so what holds it is not counted as a scene.
  SceneManager::LoadScene("TestOverlay");
  EXPECT_FALSE(tower);
  EXPECT_TRUE(kept);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestOverlay");
  EXPECT_NE(Engine::GameObject::Find("Kept"), nullptr);
  EXPECT_EQ(log.Count("Scene loaded: TestArena (single)"), 1);
  EXPECT_EQ(log.Count("Scene loaded: TestOverlay (additive)"), 1);
  EXPECT_EQ(log.Count("Scene loaded: TestOverlay (single)"), 1);
}

TEST_F(SceneTest, FileSetsEveryKindOfField) {
  SceneManager::LoadScene("TestArena");
  Engine::GameObject* tower = Engine::GameObject::Find("Tower");
  ASSERT_NE(tower, nullptr);
  EXPECT_TRUE(tower->CompareTag("Tower"));
  EXPECT_EQ(tower->layer(), Engine::LayerMask::NameToLayer("RedStructures"));
  EXPECT_EQ(tower->transform()->position(), Engine::Vector3(10, 0, 5));
  // The angle has been through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(tower->transform()->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(tower->transform()->localScale(), Engine::Vector3(2, 2, 2));

  auto* fields = tower->GetComponent<Fields>();
  ASSERT_NE(fields, nullptr);
  EXPECT_FLOAT_EQ(fields->speed, 2.5f);
  EXPECT_EQ(fields->level, 3);
  EXPECT_EQ(fields->label, "north");
  EXPECT_TRUE(fields->flying);
  EXPECT_EQ(fields->offset, Engine::Vector3(0, 1, 0));
  EXPECT_NEAR(fields->tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(fields->side, Side::Red);
  EXPECT_EQ(fields->levels, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(fields->waves.size(), 1u);
  EXPECT_EQ(fields->waves[0].count, 4);
  EXPECT_EQ(fields->target.get(), Engine::GameObject::Find("Gate"));
  // A name with a slash is a path from parent to child; the reference then leads to the component
  // on that object.
  EXPECT_EQ(fields->partner.get(), Engine::GameObject::Find("Gate/Guard")->GetComponent<Fields>());
  ASSERT_TRUE(fields->spawn);
  EXPECT_EQ(fields->spawn.path(), "Test/Projectile");
  EXPECT_EQ(fields->mask.value(), Engine::LayerMask::GetMask({"BlueSide", "RedSide"}));
  ASSERT_TRUE(fields->notes);
  // The line break at the end belongs to the asset and is not trimmed.
  EXPECT_EQ(fields->notes->text, "plain text asset\n");

  auto* guard = Engine::GameObject::Find("Guard")->GetComponent<Recorder>();
  EXPECT_FALSE(guard->enabled());
  EXPECT_EQ(Engine::GameObject::Find("Sleeper"), nullptr);  // inactive objects are not found
  EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(SceneTest, LoadedEventAndBackgroundLoadOverFrames) {
  std::vector<std::string> loaded;
  // The listener writes to a local of this test, so it has to be removed before the test ends or a
  // later load would call it with a dangling reference.
  const int listener = SceneManager::AddSceneLoaded(
      [&](Engine::Scene scene, LoadSceneMode mode) { loaded.push_back(scene.name()); });
  auto operation = SceneManager::LoadSceneAsync("TestArena");
  // With activation held back the load stops at 0.9, and its objects do not exist yet, however
  // many frames pass.
  operation->SetAllowSceneActivation(false);
  Frames(3);
  EXPECT_FALSE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_EQ(Engine::GameObject::Find("Tower"), nullptr);
  operation->SetAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(operation->isDone());
  EXPECT_NE(Engine::GameObject::Find("Tower"), nullptr);
  EXPECT_EQ(loaded, std::vector<std::string>{"TestArena"});
  SceneManager::RemoveSceneLoaded(listener);
}

TEST_F(SceneTest, UnloadByNameAndLoadDuringAFrameWaitsForItsEnd) {
  class Loader : public Engine::Behaviour {
   public:
    void Update() override {
      // The load is asked for in the first frame only. This object belongs to the scene to be
      // replaced, and the line below still writes to it, so it has to live until the frame is
      // over.
      if (Engine::Time::frameCount() == 1) Engine::SceneManager::LoadScene("TestOverlay");
      updatedAfterLoadCall = true;
    }
    bool updatedAfterLoadCall = false;
  };
  // No frame is running here, so the scene is there at once and Tower can be looked up on the next
  // line.
  SceneManager::LoadScene("TestArena");
  Engine::Ref<Loader> loader = Engine::GameObject::Find("Tower")->AddComponent<Loader>();
  Frames(1);
  EXPECT_FALSE(loader);  // its scene went at the end of the frame, not under its feet
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestOverlay");
  EXPECT_TRUE(SceneManager::UnloadScene("TestOverlay"));
  EXPECT_EQ(Engine::GameObject::Find("OverlayPanel"), nullptr);
  // The second attempt finds no loaded scene of that name and says so by its result.
  EXPECT_FALSE(SceneManager::UnloadScene("TestOverlay"));
}

// Runs with the test's own content folder, which holds the scenes with faults, and restores the
// former path afterwards.
class BrokenSceneTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The old path has to be read before it is replaced, or TearDown would have nothing to go back
    // to.
    previous_ = Engine::Application::contentPath();
    Engine::Application::SetContentPath(std::string(BRIGHTMARCH_TEST_DIR) + "/content");
  }
  void TearDown() override {
    Engine::Application::SetContentPath(previous_);
    EngineFixture::TearDown();
  }
  std::string previous_;
};

TEST_F(BrokenSceneTest, ErrorNamesFileObjectAndFieldAndTheRestLoads) {
  // The fragments must all appear in the log. The survivor is an object of the same file that must
  // load in spite of the fault; an empty name means that this is not checked.
  struct Case {
    std::string scene;
    std::vector<std::string> fragments;
    std::string survivor;
  };
  const std::vector<Case> cases = {
      {"BadField", {"BadField.json", "object \"Broken/Turret\"", "component \"Fields\"", "field \"speed\"",
                    "expected a number"}, "Fine"},
      {"BadComponent", {"BadComponent.json", "object \"Ghost\"", "unknown component \"NoSuchThing\""}, "Fine"},
      {"BadUnknownField", {"BadUnknownField.json", "object \"Unit\"", "unknown field \"sped\""}, ""},
      {"BadReference", {"BadReference.json", "field \"target\"", "no object with id \"nobody\""}, ""},
  };
  for (const Case& c : cases) {
    // A new capture for each scene, so that a line from an earlier one cannot satisfy a later
    // check.
    Engine::LogCapture log;
    SceneManager::LoadScene(c.scene);
    for (const std::string& fragment : c.fragments) EXPECT_TRUE(log.Contains(fragment)) << c.scene << ": " << fragment;
    // In BadField the fault sits in the child Turret, but the whole of Broken is missing
    // afterwards, while Fine beside it has loaded.
    EXPECT_EQ(Engine::GameObject::Find("Broken"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Ghost"), nullptr);
    if (!c.survivor.empty()) {
      EXPECT_NE(Engine::GameObject::Find(c.survivor), nullptr) << c.scene;
    }
  }
}

TEST_F(BrokenSceneTest, MissingOrUnreadableFileKeepsTheCurrentScene) {
  Engine::GameObject::Create("Current");
  // The third name leads back to a file that loads under its plain name in the test above; written
  // with a climb out of the folder it is turned down. The names are made into std::string so that
  // they can be joined into the expected message.
  for (const std::string name : {"NotJson", "NoSuchScene", "../scenes/BadField"}) {
    Engine::LogCapture log;
    SceneManager::LoadScene(name);
    EXPECT_TRUE(log.Contains("Scene '" + name + "' couldn't be loaded")) << name;
    EXPECT_NE(Engine::GameObject::Find("Current"), nullptr) << name;
  }
}

// A scene file far above any of ours is refused by its size, as a resource is, before it is read.
TEST_F(BrokenSceneTest, AnOversizedSceneFileIsRefusedUnread) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "oversized-scene";
  std::filesystem::create_directories(folder / "scenes");
  { std::ofstream(folder / "scenes" / "Huge.json") << "{"; }
  // 60 * 1024 * 1024 is 62914560 bytes, the size quoted in the message, against a limit of 8 *
  // 1024 * 1024 = 8388608.
  std::filesystem::resize_file(folder / "scenes" / "Huge.json", 60u * 1024 * 1024);  // sparse: nothing written
  // TearDown puts the path back, so it is not restored here.
  Engine::Application::SetContentPath(folder.string());
  Engine::GameObject::Create("Current");
  Engine::LogCapture log;
  SceneManager::LoadScene("Huge");
  EXPECT_TRUE(log.Contains("Scene 'Huge' couldn't be loaded: " + (folder / "scenes" / "Huge.json").string() +
                           " is 62914560 bytes, above the 8388608 a scene file may have; refused unread"))
      << log.text();
  EXPECT_NE(Engine::GameObject::Find("Current"), nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace EngineTest
