// Draws the localized test scene in English, after a switch to a right-to-left table, in each western and
// each CJK table, and writes localization-samples/english.png, persian.png and one picture per language.
#include <algorithm>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "localization/LocalizationFixture.h"
#include "support/HiddenWindow.h"
#include "support/ScreenCapture.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/text/ArabicShaper.h"

namespace {

using namespace Engine;

constexpr const char* kScene = "LocalizationTest";

class LocalizedSceneScreenshotTest : public LocalizationTest::Fixture {
 protected:
  static void SetUpTestSuite() { TestSupport::HiddenWindow::Open(); }
  void SetUp() override {
    Fixture::SetUp();
    renderer_ = TestSupport::HiddenWindow::renderer();
    ASSERT_NE(renderer_, nullptr) << TestSupport::HiddenWindow::error();
  }

  Image DrawAndSave(const std::string& file) {
    UISystem::UpdateLayout(renderer_->screenSize());
    const Image image = TestSupport::DrawGui(*renderer_);
    const std::filesystem::path folder = std::filesystem::path(LocalizationTest::OutputDir()) / "localization-samples";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }

  GlRenderer* renderer_ = nullptr;
};

// Light pixels (text) in a box given from the screen's centre, y up.
int TextPixels(const Image& image, int left, int bottom, int right, int top) {
  const int cx = image.width / 2, cy = image.height / 2;
  int count = 0;
  for (int y = cy + bottom; y < cy + top; ++y)
    for (int x = cx + left; x < cx + right; ++x) {
      const Color32 c = image.At(x, y);
      if (c.r + c.g + c.b > 600) ++count;
    }
  return count;
}

// The leftmost and rightmost columns with text in a box.
std::pair<int, int> TextColumns(const Image& image, int left, int bottom, int right, int top) {
  const int cx = image.width / 2, cy = image.height / 2;
  int first = right, last = left;
  for (int x = cx + left; x < cx + right; ++x)
    for (int y = cy + bottom; y < cy + top; ++y) {
      const Color32 c = image.At(x, y);
      if (c.r + c.g + c.b > 600) {
        first = std::min(first, x - cx);
        last = std::max(last, x - cx);
      }
    }
  return {first, last};
}

TEST_F(LocalizedSceneScreenshotTest, EnglishSceneThenPersianAfterTheSwitch) {
  SplashLanguage()->LoadEnglish();
  SceneManager::LoadScene(kScene);
  Frames(1);
  ASSERT_EQ(LabelText("UI Root/PlayNow"), "Play Now");
  const Image english = DrawAndSave("english.png");
  ASSERT_EQ(english.width, 1280);
  // The "Play Now" row (y 120) and the OK button's caption (y -240) show text.
  EXPECT_GT(TextPixels(english, -270, 100, 270, 140), 150);
  EXPECT_GT(TextPixels(english, -230, -260, -30, -220), 50);

  LanguageSwitch::SwitchTo(Language::PERSIAN, kScene);
  Frames(1);
  ASSERT_EQ(LabelText("UI Root/PlayNow"), ArabicShaper::Shape("همین حالا بازی کن"));
  EXPECT_EQ(DefaultLabelFont(), "Persian");
  const Image persian = DrawAndSave("persian.png");
  EXPECT_GT(TextPixels(persian, -270, 100, 270, 140), 150) << "the Persian row shows its letters";
  EXPECT_GT(TextPixels(persian, -230, -260, -30, -220), 30);
  EXPECT_GT(TextPixels(persian, 310, -250, 610, 250), 1000) << "the wrapped Persian paragraph";
  // The centred rows differ in width between the two languages: the text really changed.
  EXPECT_NE(TextColumns(english, -270, 100, 270, 140), TextColumns(persian, -270, 100, 270, 140));
}

TEST_F(LocalizedSceneScreenshotTest, EachWesternTableDrawsItsOwnTexts) {
  SplashLanguage()->LoadEnglish();
  SceneManager::LoadScene(kScene);
  Frames(1);
  const Image english = DrawAndSave("english.png");
  for (const Language language :
       {Language::PTBR, Language::RUSSIAN, Language::SPANISH, Language::FRENCH, Language::GERMAN}) {
    LanguageSwitch::SwitchTo(language, kScene);
    Frames(1);
    const std::string name(InfoOf(language).name);
    ASSERT_EQ(LabelText("UI Root/PlayNow"), Strings::MENU_PLAY_NOW.str()) << name;
    EXPECT_EQ(DefaultLabelFont(), "Latin") << name;
    const Image image = DrawAndSave(name + ".png");
    EXPECT_GT(TextPixels(image, -270, 100, 270, 140), 150) << name;
    EXPECT_GT(TextPixels(image, 310, -250, 610, 250), 2000) << name << ": the wrapped paragraph";
  }
}

// The CJK tables draw with their own face, and the paragraph wraps between characters inside its width.
TEST_F(LocalizedSceneScreenshotTest, EachCjkTableDrawsWithItsFaceAndWrapsTheParagraph) {
  SplashLanguage()->LoadEnglish();
  SceneManager::LoadScene(kScene);
  Frames(1);
  const std::pair<Language, const char*> tables[] = {
      {Language::CHINESE, "Chinese"}, {Language::JAPANESE, "Japanese"}, {Language::KOREAN, "Korean"}};
  for (const auto& [language, face] : tables) {
    LanguageSwitch::SwitchTo(language, kScene);
    Frames(1);
    const std::string name(InfoOf(language).name);
    ASSERT_EQ(LabelText("UI Root/PlayNow"), Strings::MENU_PLAY_NOW.str()) << name;
    EXPECT_EQ(DefaultLabelFont(), face) << name;
    const Image image = DrawAndSave(name + ".png");
    EXPECT_GT(TextPixels(image, -270, 100, 270, 140), 150) << name;
    EXPECT_GT(TextPixels(image, 310, -250, 610, 250), 2000) << name << ": the wrapped paragraph";
    EXPECT_EQ(TextPixels(image, 615, -250, 640, 250), 0) << name << ": nothing runs past the paragraph's width";
  }
}

}  // namespace
