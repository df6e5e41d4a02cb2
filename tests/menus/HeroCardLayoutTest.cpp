// The hero card as a player opens it from the campaign: every caption, value and next-level gain
// printed inside the card's frame, in the languages with the longest and the right-to-left texts
// (the hit points' "+10" ran over the card's right edge), and the get-cards caption's letters clear
// of the button's icon ("Получить карты" and the Persian caption ran under it).
#include <algorithm>
#include <string>
#include <vector>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"

namespace {

constexpr const char* kCard = "UI Root/HeroPanel/HeroCard";
// The card frame's drawn edge: its line and the rounding of its corners.
constexpr float kFrameEdge = 8;

float FullWidth(const Engine::UILabel& label, const std::string& text) {
  Engine::TextSettings settings;
  settings.font = Engine::UIFontSystem::instance().Resolve(label.font());
  settings.fontSize = static_cast<float>(label.fontSize());
  return Engine::UIFontSystem::instance().layout().Layout(text, settings).size.x;
}

// Where the caption's first letter is drawn, on the screen: the caption leaves room for the icon
// with blanks before its words, and a caption shrunk to fit shrinks its blanks too.
float FirstLetterX(Engine::UILabel& label) {
  const std::string& text = label.text();
  const std::string letters = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  const float full = FullWidth(label, text);
  const float shrink = full > 0 ? label.printedSize().x / full : 1;
  const float scale = label.transform()->lossyScale().x;
  const auto corners = label.worldCorners();
  const float middle = (corners[0].x + corners[2].x) / 2;
  return middle - label.printedSize().x * scale / 2 + (full - FullWidth(label, letters)) * shrink * scale;
}

float RightEdge(const Engine::UIWidget& widget) {
  float right = -1e9f;
  for (const auto& corner : widget.worldCorners()) right = std::max(right, corner.x);
  return right;
}

class HeroCardLayoutTest : public ScreensFixture, public ::testing::WithParamInterface<Language> {};

TEST_P(HeroCardLayoutTest, TheHeroCardsTextsStayInsideTheCardAndClearOfTheIcons) {
  EnterWith(Save::FirstDay);
  if (GetParam() != Language::ENGLISH) SwitchLanguage(GetParam());
  OpenHeroScreenFromCampaign();
  if (HasFatalFailure()) return;
  // The first day's hero is owned and below the top level: its next level's gain is on show.
  const Engine::GameObject* gain = Engine::GameObject::Find(std::string(kCard) + "/Stats/Row2/Gain");
  ASSERT_NE(gain, nullptr);
  ASSERT_FALSE(gain->GetComponent<Engine::UILabel>()->text().empty()) << "no gain shown for the hit points";
  EXPECT_EQ(LabelsOutside(kCard, kFrameEdge), std::vector<std::string>{});

  const std::string more = std::string(kCard) + "/CardSection/MoreCardsButton";
  const Engine::GameObject* icon = Engine::GameObject::Find(more + "/Video");
  ASSERT_TRUE(icon && icon->activeInHierarchy());
  auto& caption = *Engine::GameObject::Find(more + "/Caption")->GetComponent<Engine::UILabel>();
  EXPECT_GE(FirstLetterX(caption), RightEdge(*icon->GetComponent<Engine::UIWidget>()))
      << "\"" << caption.text() << "\" begins under the icon";
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroCardLayoutTest,
                         ::testing::Values(Language::ENGLISH, Language::GERMAN, Language::RUSSIAN, Language::PERSIAN),
                         [](const auto& info) { return std::string(InfoOf(info.param).name); });

}  // namespace
