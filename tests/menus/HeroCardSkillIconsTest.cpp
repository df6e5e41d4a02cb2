// The hero panel's skill buttons show the chosen hero's own icons, as its match buttons do, not the
// shared numbered tiles.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UISprite.h"

namespace {

// Opens the hero panel through SetUpMatch, then compares each skill button's atlas with the shared
// "Skills" atlas, by name and by texture.
class HeroCardSkillIconsTest : public ScreensFixture {};

TEST_F(HeroCardSkillIconsTest, TheSkillButtonsShowTheHerosOwnIcons) {
  EnterWith(Save::FirstDay);
  SetUpMatch::instance()->OnCampaining();
  SetUpMatch::instance()->Next();
  Frames(20);
  const std::shared_ptr<Engine::UIAtlas> shared = Engine::UIAtlas::Find("Skills");
  ASSERT_TRUE(shared);
  for (const char* button : {"Skill1Info", "Skill2Info", "Skill3Info", "Skill14Info"}) {
    Engine::GameObject* object = Engine::GameObject::Find(std::string("UI Root/HeroPanel/HeroCard/Skills/") + button);
    ASSERT_TRUE(object) << button;
    const Engine::UISprite* sprite = object->GetComponent<Engine::UISprite>();
    ASSERT_TRUE(sprite && sprite->atlas()) << button;
    // A result of 0 from `rfind` with position 0 means the name starts with this prefix.
    EXPECT_EQ(sprite->atlas()->name().rfind("Skills:resources/HeroIcons/", 0), 0u) << button << ": " << sprite->atlas()->name();
    // The name alone would not prove it: an atlas named for the hero could still draw from the
    // shared texture.
    EXPECT_NE(sprite->atlas()->sharedTexture(), shared->sharedTexture()) << button;
  }
}

}  // namespace
