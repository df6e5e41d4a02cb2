// The popup service's fixed captions and the charity popup's link.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ButtonSweep.h"
#include "MenuFixture.h"
#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "menus/UIPopupExtraParameters.h"
#include "menus/URLOpener.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

// Checks the popup window's fixed captions and help link, and the layout of the unlocked hero's
// notice. The fixture adds no set-up, so each test enters the menu itself. Captions are read by
// their index in the label lists, while the layout test opens the notice, lets 30 frames pass and
// compares boxes built from world corners.
class PopupExtrasTest : public MenuFixture {};

TEST_F(PopupExtrasTest, TheCaptionsAreFilledInOrderAndTheCharityLinkOpensOnlyTheLinksFilesAddress) {
  EnterMenu();
  auto* extras = Engine::GameObject::FindObjectOfType<UIPopupExtraParameters>(true);
  ASSERT_NE(extras, nullptr);
  // The size is asserted first because index 5 below is valid only with six labels.
  ASSERT_EQ(extras->statsLabels.size(), 6u);
  EXPECT_EQ(extras->statsLabels[0]->text(), "Armor");
  EXPECT_EQ(extras->statsLabels[5]->text(), Strings::POPUP_OK.str());
  ASSERT_EQ(extras->synergiesLabels.size(), 7u);
  EXPECT_EQ(extras->synergiesLabels[0]->text(), "Synergies");
  EXPECT_EQ(extras->synergiesLabels[4]->text(), "Effective");
  EXPECT_EQ(extras->news3Labels[0]->text(), "Update 3.0");
  EXPECT_EQ(extras->unlockAllLabels[3]->text(), Strings::MENU_UNLOCKALL_VIDEO.str());

  const std::string address = URLOpener::LinkAddress(UIPopupExtraParameters::kHelpLink);
  // A match at position 0 means "starts with". It also rejects an empty address, which could
  // otherwise equal the last opened URL without any link having been opened.
  ASSERT_EQ(address.rfind("https://", 0), 0u);
  extras->transform()->Find("HelpIndonesia")->gameObject()->SetActive(true);
  Click("HelpPage");
  EXPECT_EQ(Engine::Application::lastOpenedURL(), address);
}

// The unlocked hero's notice: its title, its text and the hero's picture each keep a place of their
// own in the window.
TEST_F(PopupExtrasTest, TheUnlockedHerosTextsStayClearOfThePicture) {
  EnterMenu();
  Vantiry::UIPopup::instance()->UnlockedHero(Strings::MENU_HERO_UNLOCKED.str(), Strings::POPUP_OK.str(),
                                             {"Crusader", "PaladinSkins"}, 0);
  Frames(30);
  struct Box {
    // Starts inside out, so the first corner sets all four edges and the others only widen them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    explicit Box(const Engine::UIWidget& widget) {
      for (const Engine::Vector3& c : widget.worldCorners())
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    // Strict comparisons let boxes touch: spans 0 to 10 and 10 to 20 do not overlap, as 10 > 10 is
    // false.
    bool Overlaps(const Box& o) const { return x1 > o.x0 && x0 < o.x1 && y1 > o.y0 && y0 < o.y1; }
  };
  const Engine::GameObject* picture = Engine::GameObject::Find("UI Root/UIPopup(Clone)/UnlockedHero/HeroSkin");
  ASSERT_TRUE(picture && picture->activeInHierarchy());
  std::vector<std::pair<std::string, Box>> shown{{"HeroSkin", Box(*picture->GetComponent<Engine::UISprite>())}};
  for (const auto& [path, label] : VisibleLabels())
    if (path.find("UnlockedHero/") != std::string::npos && path.find("Button") == std::string::npos)
      shown.emplace_back(path, Box(*label));
  // Guards the filter above: if it matched no labels, the loops would have no pairs to compare and
  // would pass.
  ASSERT_EQ(shown.size(), 3u) << "the picture, the hero's name and the text";
  for (size_t a = 0; a < shown.size(); ++a)
    for (size_t b = a + 1; b < shown.size(); ++b)
      EXPECT_FALSE(shown[a].second.Overlaps(shown[b].second)) << shown[a].first << " and " << shown[b].first;
}

}  // namespace
