/*
 * Checks how fonts are chosen from the current language, a label's style and the screen height.
 * FontManager is tested first, alone, with font names that spell out the set, style and height
 * class they came from, so a wrong pick can be read from the failure. FontSelector and
 * FontResolutionManager follow; they work on label lists over frames, so their fields are filled
 * before Frames runs them. Language, screen height and the manager instance are reached through
 * static calls, and each test sets the ones it depends on.
 */
#include <gtest/gtest.h>

#include "localization/FontManager.h"
#include "localization/FontResolutionManager.h"
#include "localization/FontSelector.h"
#include "LocalizationFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIRoot.h"

namespace {

using Engine::GameObject;

class FontManagerTest : public LocalizationTest::Fixture {
 protected:
  FontManager* MakeManager() {
    GameObject* object = GameObject::Create("FontManager");
    auto* manager = object->AddComponent<FontManager>();
    // The two reference fonts pair by index with the entries of each list below: RefA takes entry
    // 0, RefB entry 1.
    manager->m_refFonts = {"RefA", "RefB"};
    manager->m_ocidentalFonts = {"West0", "West1"};
    manager->m_chineseFonts = {"Han0", ""};  // an empty entry: the font table's Chinese font
    manager->m_persianFonts = {"Naskh0", "Naskh1"};
    manager->englishFonts = Set(object, "en");
    manager->portugueseFonts = Set(object, "pt");
    manager->persianFonts = Set(object, "fa");
    return manager;
  }
  // A set whose fonts name the set, the style's field and the height class ("pt.title.3").
  static LanguageFonts* Set(GameObject* object, const std::string& name) {
    // Only description, title and button are filled. Any other style finds an empty entry, which
    // the POPUP case below relies on.
    auto* set = object->AddComponent<LanguageFonts>();
    for (int heightClass = 0; heightClass < LanguageFonts::kHeightClasses; ++heightClass) {
      set->descFontAsset[heightClass] = name + ".desc." + std::to_string(heightClass);
      set->titleFontAsset[heightClass] = name + ".title." + std::to_string(heightClass);
      set->buttonFontAsset[heightClass] = name + ".button." + std::to_string(heightClass);
    }
    return set;
  }
  static std::string Replacement(const std::string& reference) {
    // Gives the font that a widget asking for the reference would really get.
    return Engine::UIFontSystem::instance().Resolve(reference);
  }
  // Only the height varies; the width stays at 1280 because the fonts here are picked by height.
  static void ScreenHeight(int height) { Engine::UIRoot::SetScreenSize({1280, height}); }
};

TEST_F(FontManagerTest, ScreenHeightClasses) {
  // The class numbers do not rise with height: below 480 is class 2, 480 to 799 class 1, 800 to
  // 1079 class 0, and 1080 upwards class 3. Both sides of each limit are listed.
  const std::pair<int, int> cases[] = {{479, 2}, {480, 1}, {799, 1}, {800, 0}, {1079, 0}, {1080, 3}, {100, 2}};
  for (const auto& [height, expected] : cases) EXPECT_EQ(FontManager::ScreenHeightClass(height), expected) << height;
}

TEST_F(FontManagerTest, WidgetFontsFollowTheLanguage) {
  FontManager* manager = MakeManager();
  const struct {
    Language language;
    const char* a;
    const char* b;
  } cases[] = {
      {Language::GERMAN, "West0", "West1"},   {Language::SPANISH, "West0", "West1"},
      {Language::CHINESE, "Han0", "Chinese"}, {Language::PERSIAN, "Naskh0", "Naskh1"},
      {Language::KOREAN, "Korean", "Korean"},  // a set the scene leaves empty: the font table's font
  };
  for (const auto& c : cases) {
    LanguageLoader::SetLanguage(c.language);
    // Setting the language does not itself exchange the widget fonts; this call does.
    manager->SetWidgetFont();
    EXPECT_EQ(Replacement("RefA"), c.a) << InfoOf(c.language).name;
    EXPECT_EQ(Replacement("RefB"), c.b) << InfoOf(c.language).name;
  }
  // 10 is outside the known languages. Korean was the last case, so its font must still be in
  // place; this step depends on running after the loop.
  LanguageLoader::SetLanguage(static_cast<Language>(10));
  manager->SetWidgetFont();
  EXPECT_EQ(Replacement("RefA"), "Korean") << "an unknown language leaves the widget fonts";
}

TEST_F(FontManagerTest, OlderLabelsTakeTheirStyleAndHeightClass) {
  FontManager* manager = MakeManager();
  auto* label = GameObject::Create("Label")->AddComponent<Engine::SpriteText>();
  // A known starting font, so that the first case cannot pass without a switch.
  label->SetFont("before");
  const struct {
    Language language;
    int style;
    int height;
    const char* expected;
  } cases[] = {
      {Language::FRENCH, FontSelector::TITLE, 720, "pt.title.1"},
      {Language::GERMAN, FontSelector::BUTTON, 1080, "pt.button.3"},
      {Language::ENGLISH, FontSelector::DESCRIPTION, 900, "en.desc.0"},
      {static_cast<Language>(10), FontSelector::DESCRIPTION, 400, "en.desc.2"},
      {Language::PERSIAN, FontSelector::POPUP, 720, "Persian"},  // empty in the set: the table's font
      {Language::CHINESE, FontSelector::TITLE, 720, "Chinese"},  // no set at all
  };
  for (const auto& c : cases) {
    LanguageLoader::SetLanguage(c.language);
    ScreenHeight(c.height);
    // French and German use the Portuguese set, and an unknown language uses the English one.
    // French with TITLE at 720 gives class 1 and so "pt.title.1"; the unknown language at 400
    // gives class 2 and so "en.desc.2".
    manager->SwitchFont(*label, c.style);
    EXPECT_EQ(label->font(), c.expected) << static_cast<int>(c.language) << " style " << c.style;
  }
  label->SetFont("kept");
  manager->SwitchFont(*label, 8);
  EXPECT_EQ(label->font(), "kept") << "an unknown style changes nothing";
}

TEST_F(FontManagerTest, FirstManagerStaysAcrossScenes) {
  FontManager* first = MakeManager();
  EXPECT_EQ(FontManager::instance(), first);
  GameObject* second = GameObject::Create("SecondManager");
  // Adding the component while a first manager exists must leave instance() alone, both at once
  // and after the frame in which the second object goes.
  second->AddComponent<FontManager>();
  Frames(1);
  EXPECT_EQ(FontManager::instance(), first);
  EXPECT_EQ(first->m_refFonts.size(), 2u);
  EXPECT_EQ(GameObject::Find("SecondManager"), nullptr) << "the second manager destroys its own object";
}

// Adds a parent panel and older labels to the manager fixture. It makes no manager itself, since
// one test needs the scene without it.
class FontSelectorTest : public FontManagerTest {
 protected:
  void SetUp() override {
    FontManagerTest::SetUp();
    parent_ = GameObject::Create("Panel");
    // The panel's scale of 2 times a label's 0.5 gives a world scale of 1, so a selector that
    // ignored the parent would leave a wrong local scale.
    parent_->transform()->SetLocalScale({2, 2, 2});
  }
  Engine::SpriteText* OlderLabel(const std::string& name, float maxWidth) {
    GameObject* object = GameObject::Create(name, parent_->transform());
    object->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* label = object->AddComponent<Engine::SpriteText>();
    label->SetMaxWidth(maxWidth);
    return label;
  }
  FontSelector* Selector(std::vector<Engine::SpriteText*> labels, int style) {
    auto* selector = GameObject::Create("Selector")->AddComponent<FontSelector>();
    // Labels and style are set after the component is added, which is early enough because no
    // frame has run yet.
    for (Engine::SpriteText* label : labels) selector->Label.push_back(label);
    selector->fontStyle = style;
    return selector;
  }
  GameObject* parent_ = nullptr;
};

TEST_F(FontSelectorTest, WorksOnItsSecondRunAndRemovesItself) {
  MakeManager();
  LanguageLoader::SetLanguage(Language::PTBR);
  // One below 640, so that width scaling shows, and still height class 1 for the font: 640 * 639 /
  // 640 = 639.
  ScreenHeight(639);
  Engine::SpriteText* label = OlderLabel("Label", 640);
  Engine::SpriteText* unscaled = OlderLabel("Unscaled", 640);
  unscaled->maxWidthInPixels = false;
  Engine::SpriteText* off = OlderLabel("Off", 100);
  off->gameObject()->SetActive(false);
  // The Ref turns false when the component is destroyed, so it can be asked after the selector is
  // gone; a plain pointer could not.
  Engine::Ref<FontSelector> selector = Selector({label, unscaled, off}, FontSelector::TITLE);

  Frames(1);
  EXPECT_NE(label->font(), "pt.title.1") << "nothing happens on the first run";
  ASSERT_TRUE(selector);
  Frames(1);
  EXPECT_FALSE(selector) << "the selector removed itself";
  EXPECT_EQ(label->font(), "pt.title.1");
  EXPECT_TRUE(label->pixelPerfect);
  EXPECT_FLOAT_EQ(label->maxWidth(), 639);
  // The flag is cleared along with the scaling, so the width is no longer marked as pixels.
  EXPECT_FALSE(label->maxWidthInPixels);
  EXPECT_FLOAT_EQ(unscaled->maxWidth(), 640) << "a width not given in pixels is kept";
  EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.5f) << "the world scale ends at 1";
  EXPECT_EQ(off->font(), "pt.title.1") << "a switched-off label gets its font";
  EXPECT_FALSE(off->gameObject()->activeSelf()) << "and is switched off again";
}

TEST_F(FontSelectorTest, NoWidthScalingAt640AndNoFontUnderAnInactiveParent) {
  MakeManager();
  ScreenHeight(640);
  Engine::SpriteText* label = OlderLabel("Label", 640);
  // The label itself stays active; only its parent is off. Unlike the switched-off label above, it
  // must be left untouched.
  parent_->SetActive(false);
  Selector({label}, FontSelector::DESCRIPTION);
  // Two frames, because the selector does its work on the second run.
  Frames(2);
  EXPECT_EQ(label->font(), "");
  EXPECT_FLOAT_EQ(label->maxWidth(), 640);
  EXPECT_FALSE(label->pixelPerfect);
}

TEST_F(FontSelectorTest, WithoutAManagerItRemovesItselfAtOnce) {
  // No MakeManager here, so one frame must be enough for the selector to go, with the label's font
  // still empty.
  Engine::SpriteText* label = OlderLabel("Label", 100);
  Engine::Ref<FontSelector> selector = Selector({label}, FontSelector::TITLE);
  Frames(1);
  EXPECT_FALSE(selector);
  EXPECT_EQ(label->font(), "");
}

TEST_F(FontSelectorTest, ResolutionManagerPicksByScreenHeight) {
  // Below 320 the standard font is taken, from 320 to 479 the middle one, from 480 the HD one. The
  // raise depends on the font as well: 0.2 for the standard font at 319, 0.7 for "verdana_wvga",
  // none for "wvga" or "hd".
  const struct {
    int height;
    const char* middleFont;
    const char* expected;
    float raise;
  } cases[] = {
      {319, "wvga", "small", 0.2f},
      {320, "wvga", "wvga", 0},
      {479, "verdana_wvga", "verdana_wvga", 0.7f},
      {480, "wvga", "hd", 0},
  };
  for (const auto& c : cases) {
    ScreenHeight(c.height);
    Engine::SpriteText* label = OlderLabel("Label", 0);
    // A start away from zero shows that the raise is added to the position: at 319 the label ends
    // at 10 + 0.2 = 10.2.
    label->transform()->SetLocalPosition({0, 10, 0});
    auto* fonts = GameObject::Create("Fonts")->AddComponent<FontResolutionManager>();
    fonts->Label.push_back(label);
    fonts->standardFontAsset = "small";
    fonts->wvgaFontAsset = c.middleFont;
    fonts->hDFontAsset = "hd";
    Frames(2);
    EXPECT_EQ(label->font(), c.expected) << c.height;
    EXPECT_NEAR(label->transform()->localPosition().y, 10 + c.raise, 1e-4) << c.height;
    EXPECT_TRUE(label->pixelPerfect);
  }
}

}  // namespace
