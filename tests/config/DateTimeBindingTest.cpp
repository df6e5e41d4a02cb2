/*
 * Checks that only one DateTimeBinding can stay alive. Two are put on separate objects, frames run
 * so that pending destruction takes effect, and the survivor must be the one that instance()
 * returns. Destroying the survivor's object must empty instance() again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/DateTimeBinding.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "support/GameFixture.h"

namespace {

class DateTimeBindingTest : public GameFixture {};

TEST_F(DateTimeBindingTest, OneBindingLivesAndItsCallsDoNothingHere) {
  DateTimeBinding::Register(Engine::ComponentRegistry::instance());
  DateTimeBinding::Register(Engine::ComponentRegistry::instance());
  EXPECT_NE(Engine::ComponentRegistry::instance().Find(DateTimeBinding::kTypeName), nullptr);

  auto* first = Engine::GameObject::Create("DateTime");
  first->AddComponent<DateTimeBinding>();
  auto* second = Engine::GameObject::Create("DateTime2");
  second->AddComponent<DateTimeBinding>();
  const Engine::Ref<Engine::GameObject> firstRef(first);
  const Engine::Ref<Engine::GameObject> secondRef(second);
  // After these frames second may point at a destroyed object, so its fate is read through
  // secondRef and the raw pointer is not used again.
  Frames(2);

  ASSERT_TRUE(firstRef);
  EXPECT_FALSE(secondRef) << "a second binding destroys its own object";
  DateTimeBinding* binding = DateTimeBinding::instance();
  ASSERT_EQ(binding, first->GetComponent<DateTimeBinding>());
  EXPECT_TRUE(DateTimeBinding::isAutomaticDateTime());
  EXPECT_TRUE(binding->showMessage);
  binding->SetMessage("title", "message", "yes", "no");
  binding->ShowMessage();

  Engine::Object::Destroy(first);
  Frames(1);
  EXPECT_EQ(DateTimeBinding::instance(), nullptr);
}

}  // namespace
