#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "flow/SceneInitializer.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "localization/Strings.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/SpriteText.h"
#include "units/AttributesController.h"

namespace {

using MatchBannerTest = MatchFixture;

// The match's banners are upper-cased by letter: a German allied hero's fall keeps its umlauts
// (byte-wise upper-casing left "VERBüNDETER"), reached as a player meets it, by the hero's death.
TEST_F(MatchBannerTest, AnAlliedHerosFallIsAnnouncedUpperCasedInGerman) {
  LanguageLoader::SwitchLanguage(Language::GERMAN);
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  AttributesController* ally = Unit(Scene().Heroes01.at(1));
  ally->SetCurrentHealth(-2 * (ally->hpMax + ally->hpMaxBuff) - 1, true, true, Unit(Scene().Heroes01[0]));
  Frames(2);

  const std::string prefix = "VERBÜNDETER HELD IST GEFALLEN: ";
  ASSERT_EQ(Strings::EVENT_FEEDBACK_ALLY_HERO_KILLED.str(), "Verbündeter Held ist gefallen: ");
  ASSERT_TRUE(Scene().feedbackMessagesLabel);
  const std::string shown = Scene().feedbackMessagesLabel->text();
  ASSERT_EQ(shown.substr(0, prefix.size()), prefix) << shown;
  EXPECT_EQ(shown.substr(prefix.size()), Engine::CaseMapping::Upper(ally->GetLocalizedName()));
}

}  // namespace
