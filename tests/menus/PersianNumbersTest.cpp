// Persian captions made of a translated text and a number written after it ("level" and the
// hero's level): read from the right, the text comes first and the number after it, at its left.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "localization/Strings.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UILabel.h"
#include "selection/NGCharacterSelectionUI.h"

namespace {

using Glyphs = std::set<std::pair<const Engine::Font*, uint32_t>>;

class PersianNumbersTest : public ScreensFixture {
 protected:
  // The shown labels under the path that still hold an ASCII digit outside a colour code.
  static std::vector<std::string> LatinNumbersUnder(const std::string& root) {
    std::vector<std::string> latin;
    for (const auto& [path, text] : VisibleLabelTexts()) {
      std::string plain = text;
      for (size_t at = plain.find('['); at != std::string::npos; at = plain.find('[', at + 1))
        if (plain.size() >= at + 8 && plain[at + 7] == ']') plain.erase(at, 8);
      if (path.rfind(root, 0) == 0 && std::any_of(plain.begin(), plain.end(), [](char c) { return c >= '0' && c <= '9'; }))
        latin.push_back(path + " \"" + text + "\"");
    }
    return latin;
  }
  static Engine::TextSettings SettingsOf(const Engine::UILabel& label) {
    Engine::TextSettings settings;
    settings.font = Engine::UIFontSystem::instance().Resolve(label.font());
    settings.fontSize = static_cast<float>(label.fontSize());
    return settings;
  }

  static Glyphs GlyphsOf(const std::string& text, const Engine::TextSettings& settings) {
    Glyphs glyphs;
    for (const Engine::PlacedGlyph& g : Engine::UIFontSystem::instance().layout().Layout(text, settings).glyphs)
      glyphs.insert({g.font, g.glyph});
    return glyphs;
  }

  // The visible label whose text begins with `text`, laid out as the label lays it out: "" when its
  // value's glyphs all lie left of the text's, else what was found.
  static std::string ValueLeftOfText(const std::string& text) {
    for (const auto& [path, label] : VisibleLabels()) {
      if (label->text().rfind(text, 0) != 0 || label->text().size() == text.size()) continue;
      const Engine::TextSettings settings = SettingsOf(*label);
      const Glyphs word = GlyphsOf(text, settings);
      const Glyphs value = GlyphsOf(label->text().substr(text.size()), settings);
      float valueRight = -1e9f, wordLeft = 1e9f;
      for (const Engine::PlacedGlyph& g : Engine::UIFontSystem::instance().layout().Layout(label->text(), settings).glyphs) {
        const bool inWord = word.contains({g.font, g.glyph}), inValue = value.contains({g.font, g.glyph});
        if (inValue && !inWord) valueRight = std::max(valueRight, g.pen.x + g.size * 0.1f);
        if (inWord && !inValue) wordLeft = std::min(wordLeft, g.pen.x);
      }
      if (valueRight < wordLeft) return "";
      return path + ": the value ends at " + std::to_string(valueRight) + ", the text begins at " + std::to_string(wordLeft);
    }
    return "no visible label begins with the text";
  }
};

TEST_F(PersianNumbersTest, TheHeroLevelAndTheSkillLevelReadTheirNumberLast) {
  EnterWith(Save::FirstDay);
  SwitchLanguage(Language::PERSIAN);
  SetUpMatch::instance()->OnCampaining();
  SetUpMatch::instance()->Next();
  Frames(20);
  EXPECT_EQ(ValueLeftOfText(Strings::HUD_LV.str()), "") << "the hero card's level";
  NGSetupMatch::instance()->charSelectionUI->Skill1Info();
  Frames(20);
  EXPECT_EQ(ValueLeftOfText(Strings::MENU_LEVEL.str()), "") << "the skill card's level";
}

// The hero screen as a player opens it from the campaign: its levels, stats, gains, card counts
// and unlock captions are written in Persian digits, as the currency bar's are.
TEST_F(PersianNumbersTest, TheHeroScreenWritesItsNumbersInPersianDigits) {
  EnterWith(Save::FirstDay);
  SwitchLanguage(Language::PERSIAN);
  OpenHeroScreenFromCampaign();
  if (HasFatalFailure()) return;
  EXPECT_EQ(LatinNumbersUnder("UI Root/HeroPanel/"), std::vector<std::string>{});
}

// The skin panel's buffs and the item screen's descriptions and limit came from the text tables
// with their digits as written ("+4", "45s", "3 items"); colour codes keep theirs.
TEST_F(PersianNumbersTest, TheSkinPanelAndTheItemScreenWriteTheirNumbersInPersianDigits) {
  EnterWith(Save::FirstDay);
  SwitchLanguage(Language::PERSIAN);
  OpenHeroScreenFromCampaign();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Press("HeroSkins"), "");
  Frames(20);
  EXPECT_EQ(LatinNumbersUnder("UI Root/HeroPanel/SkinPanel/"), std::vector<std::string>{});
  EXPECT_EQ(Press("UI Root/HeroPanel/SkinPanel/SkinsBack"), "");
  Frames(20);
  EXPECT_EQ(Press("BtnNext"), "");
  Frames(20);
  ASSERT_TRUE(Logged("panel item")) << log_->text();
  EXPECT_EQ(LatinNumbersUnder("UI Root/ItemPanel/"), std::vector<std::string>{});
}

}  // namespace
