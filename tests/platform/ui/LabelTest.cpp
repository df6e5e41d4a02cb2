#include <gmock/gmock.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UILabel.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

class LabelTest : public UiFixture {
 protected:
  UILabel* MakeLabel(const std::string& text, const std::string& font = "Latin") {
    GameObject* object = GameObject::Create("Label", root_->transform());
    object->SetLayer(UISystem::kGuiLayer);
    auto* label = object->AddComponent<UILabel>();
    label->SetFont(font);
    label->SetFontSize(24);
    label->SetDimensions(600, 40);
    label->SetText(text);
    return label;
  }
  std::vector<UIQuad> GlyphQuads(UILabel* label) {
    UIDrawList list;
    label->OnFill(list);
    std::vector<UIQuad> glyphs;
    std::copy_if(list.quads.begin(), list.quads.end(), std::back_inserter(glyphs), [](const UIQuad& q) { return q.glyphs; });
    return glyphs;
  }
  void SetUp() override {
    UiFixture::SetUp();
    root_ = MakeRoot();
  }
  GameObject* root_ = nullptr;
};

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
         std::abs(a.a - b.a) < 0.01f;
}

}  // namespace

TEST_F(LabelTest, MarkupColoursTheRunsItEncloses) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, base{1, 1, 1, 1};
  const struct {
    const char* text;
    std::vector<Color> glyphs;  // one colour per glyph, in logical order
  } cases[] = {
      {"[FF0000]ab[-]c", {red, red, base}},
      {"[00FF0080]ab[-]c", {{0, 1, 0, 128.0f / 255}, {0, 1, 0, 128.0f / 255}, base}},
      {"a[#FF0000]bc", {base, red, red}},  // the older form has no closing tag
      {"[b]ab[-]c", {base, base, base}},
      {"[FF0000]a[00FF00]b[-]c[-]d", {red, green, red, base}},
  };
  for (const auto& c : cases) {
    UILabel* label = MakeLabel(c.text);
    const std::vector<UIQuad> glyphs = GlyphQuads(label);
    ASSERT_EQ(glyphs.size(), c.glyphs.size()) << c.text;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_TRUE(Near(glyphs[i].colors[0], c.glyphs[i])) << c.text << " glyph " << i << " is "
                                                          << glyphs[i].colors[0].ToHex(true);
    }
    Object::DestroyImmediate(label->gameObject());
  }
}

TEST_F(LabelTest, BoldIsHeavierAndIconsComeFromTheIconAtlas) {
  UILabel* plain = MakeLabel("Hero");
  UILabel* bold = MakeLabel("[b]Hero[-]");
  EXPECT_GT(bold->printedSize().x, plain->printedSize().x);

  auto texture = std::make_shared<Texture>("icons", 8, 8);
  auto icons = std::make_shared<UIAtlas>("TestIcons", texture);
  icons->SetSprite({"gold", 0, 0, 4, 4});
  icons->SetSprite({"crystal", 4, 0, 4, 4});
  UIAtlas::Register(icons);
  UILabel::iconAtlas = "TestIcons";
  UILabel* price = MakeLabel("Free @ or 100 #");
  UIDrawList list;
  price->OnFill(list);
  const auto iconQuads = std::count_if(list.quads.begin(), list.quads.end(),
                                       [&](const UIQuad& q) { return q.texture == texture.get(); });
  EXPECT_EQ(iconQuads, 2);
  UILabel::iconAtlas = "Icons";
}

TEST_F(LabelTest, OverflowDecidesTheLabelsSize) {
  UILabel* freely = MakeLabel("A long line that would wrap");
  freely->overflowMethod = UILabel::Overflow::ResizeFreely;
  freely->SetDimensions(50, 20);
  const Vector2 size = freely->printedSize();
  EXPECT_GT(size.x, 200);
  EXPECT_EQ(freely->width(), static_cast<int>(std::ceil(size.x)));

  UILabel* tall = MakeLabel("A long line that wraps in a narrow label");
  tall->overflowMethod = UILabel::Overflow::ResizeHeight;
  tall->SetDimensions(120, 20);
  tall->printedSize();
  EXPECT_GT(tall->height(), 60);
  EXPECT_EQ(tall->width(), 120);

  UILabel* shrunk = MakeLabel("A long line that has to shrink to fit");
  shrunk->overflowMethod = UILabel::Overflow::ShrinkContent;
  shrunk->SetDimensions(120, 30);
  EXPECT_LE(shrunk->printedSize().x, 120.5f);
  EXPECT_LE(shrunk->printedSize().y, 30.5f);
}

// Nothing draws a headless frame, yet a label that takes its size from its text must have it, as
// the HUD places widgets by such sizes; a label that is not shown keeps the size it had.
TEST_F(LabelTest, AHeadlessFrameSizesTheLabelsSizedByTheirText) {
  // What the render subsystem calls in place of drawing the GUI.
  const auto undrawnFrame = [] { UISystem::PrepareUndrawn({1280, 720}); };
  UILabel* freely = MakeLabel("Short");
  freely->overflowMethod = UILabel::Overflow::ResizeFreely;
  UILabel* tall = MakeLabel("Short");
  tall->overflowMethod = UILabel::Overflow::ResizeHeight;
  tall->SetWidth(120);
  UILabel* faded = MakeLabel("Short");
  faded->overflowMethod = UILabel::Overflow::ResizeFreely;
  faded->SetAlpha(0);
  undrawnFrame();
  const int shortWidth = freely->width(), shortHeight = tall->height();
  EXPECT_LT(shortWidth, 200);
  EXPECT_EQ(faded->width(), 600) << "an invisible label is not laid out";

  const std::string longer = "A long line that wraps in a narrow label";
  for (UILabel* label : {freely, tall, faded}) label->SetText(longer);
  freely->gameObject()->SetActive(false);
  undrawnFrame();
  EXPECT_EQ(freely->width(), shortWidth) << "an inactive label is not laid out";
  EXPECT_GT(tall->height(), shortHeight);
  EXPECT_EQ(tall->width(), 120);
  freely->gameObject()->SetActive(true);
  undrawnFrame();
  EXPECT_GT(freely->width(), 300) << "shown again, it takes its new text's size";
}

// A headless frame settles again only the labels it found to settle before, until something that
// decides that changes: whatever the game changes (as it does it: tweens, a language switch, a new
// screen size) shows in the frames that follow as a label made that way from the start.
TEST_F(LabelTest, ASettledLabelFollowsWhatTheGameChanges) {
  const auto undrawnFrames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      Frames(1);
      UISystem::PrepareUndrawn(UIRoot::screenSize());  // what the render subsystem calls headless
    }
  };
  // Hung in a panel of its own, hidden.
  static constexpr auto kInHiddenPanel = [](UILabel& label) {
    GameObject* holder = GameObject::Create("Panel", label.transform()->parent());
    holder->AddComponent<UIPanel>()->SetAlpha(0);
    label.transform()->SetParent(holder->transform(), false);
  };
  const struct {
    const char* what;
    void (*before)(UILabel& label);
    void (*change)(UILabel& label);
    // The state the change ends in, for a label made in it.
    void (*after)(UILabel& label);
    void (*undo)();
  } cases[] = {
      {"text", [](UILabel&) {}, [](UILabel& l) { l.SetText("A much longer line of text"); },
       [](UILabel& l) { l.SetText("A much longer line of text"); }, [] {}},
      {"language switch", [](UILabel&) {}, [](UILabel&) { UIFontSystem::instance().SetReplacement("Latin", "Chinese"); },
       [](UILabel&) {}, [] { UIFontSystem::instance().ClearReplacements(); }},
      {"alpha tween from hidden", [](UILabel& l) { l.SetAlpha(0); },
       [](UILabel& l) { TweenAlpha::Begin(l.gameObject(), 0.05f, 1); }, [](UILabel& l) { l.SetAlpha(1); }, [] {}},
      {"panel shown", kInHiddenPanel,
       [](UILabel& l) { l.transform()->parent()->gameObject()->GetComponent<UIPanel>()->SetAlpha(1); },
       [](UILabel& l) { l.transform()->parent()->gameObject()->GetComponent<UIPanel>()->SetAlpha(1); }, [] {}},
      {"scale tween", [](UILabel&) {}, [](UILabel& l) { TweenScale::Begin(l.gameObject(), 0.05f, {0.37f, 0.37f, 0.37f}); },
       [](UILabel& l) { l.transform()->SetLocalScale({0.37f, 0.37f, 0.37f}); }, [] {}},
      {"screen resize", [](UILabel&) {}, [](UILabel&) { UISystem::UpdateLayout({480, 270}); }, [](UILabel&) {},
       [] { UISystem::UpdateLayout({1280, 720}); }},
      {"overflow set", [](UILabel& l) { l.overflowMethod = UILabel::Overflow::ClampContent; },
       [](UILabel& l) { l.overflowMethod = UILabel::Overflow::ResizeFreely; },
       [](UILabel& l) { l.overflowMethod = UILabel::Overflow::ResizeFreely; }, [] {}},
  };
  // Its size as the frames left it, then where its glyphs are drawn in its own space: text shaped at
  // one scale and drawn at another keeps its size but not its glyphs.
  const auto shown = [&](UILabel* label) {
    const std::pair size(label->width(), label->height());
    std::vector<Vector2> corners;
    for (const UIQuad& quad : GlyphQuads(label)) corners.insert(corners.end(), quad.corners.begin(), quad.corners.end());
    return std::pair(size, corners);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto make = [&] {
      UILabel* label = MakeLabel("Short, then tall");
      label->overflowMethod = UILabel::Overflow::ResizeFreely;
      return label;
    };
    UILabel* settled = make();
    c.before(*settled);
    undrawnFrames(3);
    // Drawing lays a label out: the hidden ones are drawn only after the change.
    const auto was = settled->finalAlpha() == 0 || !settled->settlesUndrawn()
                         ? std::pair(std::pair(settled->width(), settled->height()), std::vector<Vector2>())
                         : shown(settled);
    c.change(*settled);
    undrawnFrames(10);
    const auto changed = shown(settled);

    UILabel* fresh = make();
    c.before(*fresh);
    c.after(*fresh);
    undrawnFrames(3);
    EXPECT_NE(changed, was);
    EXPECT_EQ(changed, shown(fresh));
    c.undo();
    undrawnFrames(1);
  }
}

// Floating numbers shrink from 1.4 times their size over a few frames: each frame's size would
// rasterise its own glyphs and grow the atlas.
TEST_F(LabelTest, AScaleInMotionKeepsTheShapedTextUntilItComesToRest) {
  const GlyphAtlas& atlas = UIFontSystem::instance().atlas();
  const auto label = [&](float scale) {
    UILabel* made = MakeLabel("-1234");
    made->SetFontSize(37);  // sizes no other test rasterises
    made->transform()->SetLocalScale({scale, scale, scale});
    return made;
  };
  const auto corners = [&](UILabel* of) {
    std::vector<Vector2> points;
    for (const UIQuad& quad : GlyphQuads(of)) points.insert(points.end(), quad.corners.begin(), quad.corners.end());
    return points;
  };
  UILabel* number = label(1.4f);
  GlyphQuads(number);
  const std::vector<Vector2> shapedLarge = corners(number);
  const size_t glyphsShaped = atlas.glyphCount();
  for (const float scale : {1.3f, 1.2f, 1.1f, 1.0f}) {
    Frames(1);
    number->transform()->SetLocalScale({scale, scale, scale});
    EXPECT_EQ(corners(number), shapedLarge) << "at " << scale << " the text shaped at 1.4 is drawn scaled";
  }
  EXPECT_EQ(atlas.glyphCount(), glyphsShaped);

  Frames(1);  // the scale held still for a frame: shaped at its size, as a label that never moved
  const std::vector<Vector2> atRest = corners(number);
  EXPECT_GT(atlas.glyphCount(), glyphsShaped);
  EXPECT_EQ(atRest, corners(label(1.0f)));
  EXPECT_NE(atRest, shapedLarge);


  Frames(1);
  number->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
  EXPECT_EQ(corners(number), atRest) << "a little growth draws the text shaped at rest";
  Frames(1);
  number->transform()->SetLocalScale({1.6f, 1.6f, 1.6f});
  EXPECT_EQ(corners(number), corners(label(1.6f))) << "growing far past it shapes the text again at once";
}

// A label laid out once must lay out again after any change its text depends on, and then draw as
// a label made that way from the start.
TEST_F(LabelTest, AnyChangeTheTextDependsOnShapesItAgain) {
  const struct {
    const char* change;
    void (*apply)(UILabel& label);
  } cases[] = {
      {"text", [](UILabel& l) { l.SetText("Another line of text"); }},
      {"font size", [](UILabel& l) { l.SetFontSize(30); }},
      {"wrap width", [](UILabel& l) { l.SetWidth(90); }},
      {"colour", [](UILabel& l) { l.SetColor({0.2f, 0.6f, 1, 1}); }},
      {"alignment", [](UILabel& l) { l.alignment = UILabel::Alignment::Right; }},
      {"line spacing", [](UILabel& l) { l.spacingY = 9; }},
      {"icons", [](UILabel& l) { l.supportEncoding = false; }},
  };
  const auto drawn = [&](UILabel* label) {
    std::vector<std::pair<Vector2, Color>> corners;
    for (const UIQuad& quad : GlyphQuads(label))
      for (int c = 0; c < 4; ++c) corners.push_back({quad.corners[c], quad.colors[c]});
    return corners;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const auto make = [&] {
      UILabel* label = MakeLabel("A [ff0000]line[-] of 12# that wraps in a narrow label");
      label->overflowMethod = UILabel::Overflow::ClampContent;
      label->SetWidth(150);
      return label;
    };
    UILabel* shaped = make();
    const auto before = drawn(shaped);
    c.apply(*shaped);
    UILabel* fresh = make();
    c.apply(*fresh);
    const auto after = drawn(shaped);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, drawn(fresh));
  }
}

TEST_F(LabelTest, PersianReadsRightToLeftWithJoinedLetters) {
  const std::string word = "سلام";  // four letters: seen, lam, alef, meem
  UILabel* persian = MakeLabel(word, "Persian");
  const std::vector<UIQuad> glyphs = GlyphQuads(persian);
  ASSERT_FALSE(glyphs.empty());
  // Joined letters are fewer, wider shapes than the letters drawn alone.
  UILabel* isolated = MakeLabel("س ل ا م", "Persian");
  EXPECT_LT(persian->printedSize().x, isolated->printedSize().x);
  // The first letter (seen) is the rightmost glyph: the left-most glyph is the final meem.
  const auto [leftmost, rightmost] = std::minmax_element(glyphs.begin(), glyphs.end(), [](const UIQuad& a, const UIQuad& b) {
    return a.corners[0].x < b.corners[0].x;
  });
  EXPECT_GT(rightmost->corners[2].x - rightmost->corners[0].x, 8) << "seen is a wide glyph";
  (void)leftmost;
  // The game's own shaping pass gives the same picture as shaping by the font.
  UILabel* preShaped = MakeLabel(ArabicShaper::Shape(word), "Persian");
  EXPECT_NEAR(preShaped->printedSize().x, persian->printedSize().x, 3.0f);
}

TEST_F(LabelTest, ReplacementFontServesEveryLabelOfTheReferenceFont) {
  // Laid out before the language switch: its kept layout names the old font.
  UILabel* laidOutBefore = MakeLabel("[b]选择[-]你的英雄", "MenuFont");
  (void)laidOutBefore->printedSize();
  UIFontSystem::instance().SetReplacement("MenuFont", "Chinese");
  UILabel* viaReference = MakeLabel("[b]选择[-]你的英雄", "MenuFont");
  UILabel* direct = MakeLabel("[b]选择[-]你的英雄", "Chinese");
  EXPECT_FLOAT_EQ(viaReference->printedSize().x, direct->printedSize().x);
  EXPECT_FLOAT_EQ(laidOutBefore->printedSize().x, direct->printedSize().x);
  UIFontSystem::instance().ClearReplacements();
}
