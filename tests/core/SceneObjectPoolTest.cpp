/*
 * Checks that the object pool reuses, grows and tells its instances as expected, and that the
 * native Android bridge behaves quietly on a desktop. The pool fixture puts two poolable
 * components on one prefab object, and both write to a shared list of notes from which the tests
 * read who was told and in which order. The pools are reached through static calls, so each test
 * first destroys them and runs a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CoreFixture.h"
#include "core/AndroidNative.h"
#include "core/CoreComponents.h"
#include "core/DebugU.h"
#include "core/SceneObjectPool.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace CoreTest {
namespace {

using Vantiry::SceneObjectPool;

// Static because the pool creates the component copies itself and they have no link back to the
// fixture. It outlives each test, so SetUp clears it.
std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}

class Bullet : public Vantiry::AbsPoolableGO {
 public:
  void OnSpawn() override { Notes().push_back("spawn"); }
  void OnDespawn() override { Notes().push_back("despawn"); }
};

// Implements the poolable interface directly, without the pooled base class that Bullet has, to
// show that such a part is told as well.
class Trail : public Engine::Behaviour, public Vantiry::IPoolable {
 public:
  void OnSpawn() override { Notes().push_back("trail spawn"); }
  void OnDespawn() override { Notes().push_back("trail despawn"); }
};

class SceneObjectPoolTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto& registry = Engine::ComponentRegistry::instance();
    registry.Register<Bullet, Vantiry::AbsPoolableGO>("Test.Bullet");
    registry.Register<Trail>("Test.Trail");
    Notes().clear();
    prefabObject_ = Engine::GameObject::Create("Bullet");
    prefab_ = prefabObject_->AddComponent<Bullet>();
    prefabObject_->AddComponent<Trail>();
    SceneObjectPool::DestroyPools();
    // Lets the destruction of the pools take effect before the test spawns anything.
    Frames(1);
  }

  Engine::GameObject* prefabObject_ = nullptr;
  Bullet* prefab_ = nullptr;
};

TEST_F(SceneObjectPoolTest, ReleasedInstancesComeBackInCursorOrder) {
  Bullet* a = SceneObjectPool::Spawn(prefab_);
  Bullet* b = SceneObjectPool::Spawn(prefab_);
  Bullet* c = SceneObjectPool::Spawn(prefab_);
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  SceneObjectPool::DespawnAll(prefab_);
  EXPECT_FALSE(a->activeSelf() || b->activeSelf() || c->activeSelf());
  // After three spawns the cursor stands on the second instance, so the released ones come back as
  // b, c, a and not in the order they were made.
  EXPECT_EQ(SceneObjectPool::Spawn(prefab_), b);
  EXPECT_EQ(SceneObjectPool::Spawn(prefab_), c);
  EXPECT_EQ(SceneObjectPool::Spawn(prefab_), a);
  EXPECT_EQ(a->transform()->parent()->gameObject()->name(), "Bullet");
  // Still three after six spawns: the second round reused the instances. The pool sits on an
  // object named after the prefab, below a common root.
  EXPECT_EQ(Engine::GameObject::Find("_SceneObjectPool/Bullet")->GetComponent<SceneObjectPool::SimpleObjectPool>()->count(), 3);
}

TEST_F(SceneObjectPoolTest, AnInstanceInUseUnderTheCursorMakesThePoolGrow) {
  Bullet* a = SceneObjectPool::Spawn(prefab_);
  Bullet* b = SceneObjectPool::Spawn(prefab_);
  SceneObjectPool::Despawn(b);
  // The cursor is on a, which is still in use. The pool does not search on for the free b but
  // makes a new instance, so b stays switched off.
  Bullet* third = SceneObjectPool::Spawn(prefab_);
  EXPECT_NE(third, a);
  EXPECT_NE(third, b);
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(SceneObjectPoolTest, EveryPoolablePartIsToldInComponentOrder) {
  Bullet* a = SceneObjectPool::Spawn(prefab_);
  // The order follows the AddComponent calls in SetUp: Bullet first, then Trail.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"spawn", "trail spawn"}));
  Notes().clear();
  a->Despawn();
  a->Despawn();  // already off: told again, nothing switched
  EXPECT_EQ(Notes(), (std::vector<std::string>{"despawn", "trail despawn", "despawn", "trail despawn"}));
}

TEST_F(SceneObjectPoolTest, PlainTemplatesAreInstantiatedAndUnknownPoolsIgnored) {
  Engine::GameObject* plain = Engine::GameObject::Create("Rock");
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  Engine::GameObject* copy = SceneObjectPool::Spawn(plain);
  Vantiry::DebugU::SetEnabled(false);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, plain);
  EXPECT_TRUE(log.Contains("SceneObjectPool is trying to instantiate a non Poolable game object;"));
  // Nothing was spawned from this prefab here, so it has no pool, and the call has to be harmless.
  EXPECT_NO_THROW(SceneObjectPool::DespawnAll(prefab_));
  // Neither the plain copy nor the despawn created the pool root.
  EXPECT_EQ(Engine::GameObject::Find("_SceneObjectPool"), nullptr);
}

TEST_F(SceneObjectPoolTest, DestroyingThePoolsStartsAfreshOnTheNextSpawn) {
  // The reference turns false when its object is destroyed; a raw pointer would dangle and could
  // not be tested.
  Engine::Ref<Bullet> old = SceneObjectPool::Spawn(prefab_);
  SceneObjectPool::DestroyPools();
  Frames(1);
  EXPECT_FALSE(old);
  Bullet* fresh = SceneObjectPool::Spawn(prefab_);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeSelf());
}

using AndroidNativeTest = CoreFixture;

TEST_F(AndroidNativeTest, DesktopSharesNothingButWritesTheSamePictureFile) {
  using Vantiry::Native::AndroidNative;
  const std::string previousDataPath = Engine::Application::persistentDataPath();
  // Sends written files to the test's own folder; the previous path is put back at the end because
  // the setting is shared by the whole process.
  Engine::Application::SetPersistentDataPath(dataDir_);
  Engine::LogCapture log;
  EXPECT_NO_THROW(AndroidNative::ShareFile(dataDir_ + "/missing.png", "s", "b", false));
  AndroidNative::ShareByteArray({1, 2, 3}, "subject", "body", false, false);
  AndroidNative::ShareByteArray({9}, "subject", "body", false, true);
  std::ifstream file(dataDir_ + "/screenshot.png", std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The file holds exactly the second call's single byte, so nothing from the first call is left
  // in front of it.
  EXPECT_EQ(bytes, std::vector<char>{9});
  AndroidNative::ShareByteArray({1}, "", "body", "other.png", false);
  EXPECT_TRUE(log.Contains("Body and subject cannot be null"));
  // The empty subject is refused before anything is written, so the named file does not appear.
  EXPECT_FALSE(std::filesystem::exists(dataDir_ + "/other.png"));
  EXPECT_EQ(AndroidNative::GetInstallerPackageName(), "Unknown");
  EXPECT_EQ(AndroidNative::GetPackageManager(), nullptr);
  // The stamp changes with the clock, so only the length is compared: 21 characters including the
  // extension.
  EXPECT_EQ(AndroidNative::ImageName(true).size(), std::string("2024-03-05-142233.png").size());
  Engine::Application::SetPersistentDataPath(previousDataPath);
}

}  // namespace
}  // namespace CoreTest
