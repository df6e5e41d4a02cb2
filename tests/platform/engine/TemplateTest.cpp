/*
 * Loads templates and texts from the resource folder, builds objects from them and copies live
 * objects. The main rule under test is how references are carried over: one that points inside the
 * copied tree is turned to the matching part of the copy, and one that points outside stays as it
 * is. The other tests check that faulty, missing or forbidden paths give null or a discarded value
 * with a log line, and leave no objects behind. Several of them change the content path, which is
 * shared by the process, and must put it back themselves.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineTestSupport.h"
#include "platform/base/Application.h"
#include "platform/engine/Resources.h"

namespace EngineTest {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

class TemplateTest : public EngineFixture {};

TEST_F(TemplateTest, InstantiatedTemplatePointsIntoItsOwnCopy) {
  auto squad = Engine::Resources::Load("Test/Squad");
  ASSERT_TRUE(squad);
  EXPECT_EQ(Engine::Resources::Load("Test/Squad"), squad);  // cached

  Engine::GameObject* first = Engine::Object::Instantiate(squad.get(), Vector3(5, 0, 0), Quaternion::identity());
  Engine::GameObject* second = Engine::Object::Instantiate(squad.get(), Vector3(-5, 0, 0), Quaternion::identity());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Squad(Clone)");
  EXPECT_TRUE(first->CompareTag("Squad"));
  // The root stands at 5 and Leader is one unit further along x, which makes 6, as the copy is not
  // turned.
  EXPECT_EQ(first->transform()->Find("Leader")->position(), Vector3(6, 0, 0));

  for (Engine::GameObject* copy : {first, second}) {
    auto* root = copy->GetComponent<Fields>();
    auto* wing = copy->transform()->Find("Wing")->GetComponent<Fields>();
    Engine::GameObject* leader = copy->transform()->Find("Leader")->gameObject();
    EXPECT_EQ(root->target.get(), leader);
    EXPECT_EQ(root->partner.get(), wing);
    EXPECT_EQ(wing->target.get(), leader);  // by path
    EXPECT_EQ(wing->spawn.path(), "Test/Projectile");
  }
  // If both led to the same object, the copies would share one Leader and a change to one squad
  // would reach the other.
  EXPECT_NE(first->GetComponent<Fields>()->target.get(), second->GetComponent<Fields>()->target.get());
  // Find takes a path of child names, here through four levels, so the nested parts were built as
  // well.
  EXPECT_NE(first->transform()->Find("Wing/Graphics/_high/shadow"), nullptr);
  // Awake and OnEnable ran before Instantiate returned.
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Leader:Awake"), 2);
}

TEST_F(TemplateTest, LiveCopyRemapsInnerReferencesAndKeepsOuterOnes) {
  Engine::GameObject* outsider = Engine::GameObject::Create("outsider");
  Engine::GameObject* original = Engine::GameObject::Create("unit");
  Engine::GameObject* part = Engine::GameObject::Create("part", original->transform());
  part->transform()->SetLocalPosition(Vector3(0, 2, 0));
  auto* fields = original->AddComponent<Fields>();
  // Points down into the tree that is copied, so the copy must point to its own part.
  fields->target = part;
  fields->level = 9;
  fields->waves = {{3, 0.5f}};
  auto* partFields = part->AddComponent<Fields>();
  // This one leads out of the tree and must stay, while partner below leads from the part back up
  // to the root's component and must follow the copy.
  partFields->target = outsider;
  partFields->partner = fields;

  Engine::GameObject* copy = Engine::Object::Instantiate(original, Vector3(10, 0, 0), Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  Engine::GameObject* copiedPart = copy->transform()->Find("part")->gameObject();
  auto* copyFields = copy->GetComponent<Fields>();
  EXPECT_EQ(copyFields->target.get(), copiedPart);
  EXPECT_EQ(copyFields->level, 9);
  EXPECT_EQ(copyFields->waves[0].count, 3);
  EXPECT_EQ(copiedPart->GetComponent<Fields>()->target.get(), outsider);
  EXPECT_EQ(copiedPart->GetComponent<Fields>()->partner.get(), copyFields);
  // The copy's place (10, 0, 0) plus the part's local (0, 2, 0).
  EXPECT_EQ(copiedPart->transform()->position(), Vector3(10, 2, 0));

  // Copying a component copies the whole object it sits on and returns the matching component of
  // the copy. Only the part is copied this time, so its partner on the parent now counts as
  // outside.
  Fields* partCopy = Engine::Object::Instantiate(partFields, Vector3(0, 0, 0), Quaternion::identity());
  ASSERT_NE(partCopy, nullptr);
  EXPECT_NE(partCopy, partFields);
  EXPECT_EQ(partCopy->gameObject()->name(), "part(Clone)");
  EXPECT_EQ(partCopy->partner.get(), fields);  // outside the copied object: the same live one
}

TEST_F(TemplateTest, InstantiateUnderAParent) {
  auto projectile = Engine::Resources::LoadTemplate("Test/Projectile");
  Engine::GameObject* holder = Engine::GameObject::Create("holder");
  holder->transform()->SetPosition(Vector3(0, 0, 3));
  // With a parent and no position the copy sits on the parent's own spot, here (0, 0, 3).
  Engine::GameObject* shot = Engine::Object::Instantiate(projectile.get(), holder->transform());
  EXPECT_EQ(shot->transform()->parent(), holder->transform());
  EXPECT_EQ(shot->transform()->position(), Vector3(0, 0, 3));
  EXPECT_EQ(shot->layer(), Engine::LayerMask::NameToLayer("BlueSide"));
  EXPECT_FLOAT_EQ(shot->GetComponent<Fields>()->speed, 12.0f);
}

TEST_F(TemplateTest, BrokenMissingAndUnsafeTemplatesAreNull) {
  // Nothing restores the path if the test leaves early, so the checks up to the restoring line use
  // EXPECT, which goes on after a failure, and not ASSERT, which returns.
  const std::string previous = Engine::Application::contentPath();
  Engine::Application::SetContentPath(std::string(BRIGHTMARCH_TEST_DIR) + "/content");
  {
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Resources::LoadTemplate("Test/BadTemplate"));
    EXPECT_TRUE(log.Contains("BadTemplate.json: object \"Bad\": component \"Fields\": field \"side\": unknown name \"Green\""));
  }
  // Put back before the remaining checks, so that they run against the ordinary content.
  Engine::Application::SetContentPath(previous);
  Engine::LogCapture log;
  EXPECT_FALSE(Engine::Resources::LoadTemplate("Test/Nothing"));
  EXPECT_FALSE(Engine::Resources::LoadTemplate("../layers"));
  EXPECT_FALSE(Engine::Resources::LoadText("/etc/passwd"));
  EXPECT_TRUE(log.Contains("Resource path \"../layers\" is not allowed"));
  // The cast chooses the overload for templates, since a bare nullptr does not say which kind of
  // pointer is meant.
  EXPECT_EQ(Engine::Object::Instantiate(static_cast<const Engine::Template*>(nullptr)), nullptr);
  EXPECT_EQ(Engine::GameObject::AllObjects(true).size(), 0u);  // the failed checks left nothing behind
}

// A description is only read: what the template would build wrong is not looked at, nothing is built.
TEST_F(TemplateTest, ADescriptionIsReadWithoutBuildingTheTemplate) {
  const std::string previous = Engine::Application::contentPath();
  Engine::Application::SetContentPath(std::string(BRIGHTMARCH_TEST_DIR) + "/content");
  Engine::LogCapture log;
  // LoadTemplate refuses this same file in the test above because of the name "Green". As a
  // description it is readable, as nobody compares its values with the fields of a component.
  const Engine::Json bad = Engine::Resources::LoadDescription("Test/BadTemplate");
  EXPECT_EQ(bad.value("name", std::string()), "Bad");
  EXPECT_FALSE(log.Contains("unknown name")) << log.text();
  EXPECT_EQ(Engine::GameObject::AllObjects(true).size(), 0u);
  // A failed read is told by a discarded value, which the caller has to ask for; no exception is
  // thrown.
  EXPECT_TRUE(Engine::Resources::LoadDescription("Test/Nothing").is_discarded());
  EXPECT_TRUE(Engine::Resources::LoadDescription("../layers").is_discarded());
  EXPECT_TRUE(log.Contains("No template at")) << log.text();
  EXPECT_TRUE(log.Contains("Resource path \"../layers\" is not allowed")) << log.text();
  Engine::Application::SetContentPath(previous);
}

TEST_F(TemplateTest, TextAssetsAndWholeFolders) {
  auto notes = Engine::Resources::LoadText("Test/Notes");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->text, "plain text asset\n");
  // The name is the last part of the path, without the folder.
  EXPECT_EQ(notes->name, "Notes");
  std::vector<std::string> paths;
  for (const auto& loaded : Engine::Resources::LoadAllTemplates("Test")) paths.push_back(loaded->path());
  // The templates come in alphabetical order, and Notes is not among them, as it is a text.
  EXPECT_THAT(paths, ::testing::ElementsAre("Test/Platoon20", "Test/Projectile", "Test/Squad"));
}

TEST_F(TemplateTest, AnOversizedTextIsRefusedUnread) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "oversized-content";
  std::filesystem::create_directories(folder / "resources");
  { std::ofstream(folder / "resources" / "Huge.txt") << "x"; }
  // Far above the limit of 8 MiB, so the refusal must come from the size the file system reports.
  std::filesystem::resize_file(folder / "resources" / "Huge.txt", 60u * 1024 * 1024);  // sparse: nothing written
  const std::string previous = Engine::Application::contentPath();
  Engine::Application::SetContentPath(folder.string());
  Engine::LogCapture log;
  EXPECT_FALSE(Engine::Resources::LoadText("Huge"));
  EXPECT_TRUE(log.Contains("Huge.txt is 62914560 bytes, above the 8388608 a resource may have; refused unread"))
      << log.text();
  // The path goes back before the folder is deleted, so that it does not point at a folder that is
  // gone.
  Engine::Application::SetContentPath(previous);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace EngineTest
