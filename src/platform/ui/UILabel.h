#pragma once

#include <array>
#include <limits>
#include <string>

#include "platform/engine/EnumNames.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextQuads.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

class UIFontSystem;

// A widget that shows text with the game's markup ("[RRGGBB]", "[RRGGBBAA]", "[#RRGGBB]", "[b]",
// "[u]", "[-]") and icons ("#" gold, "@" crystal, drawn from the "gold" and "crystal" sprites of
// `iconAtlas`). Overflow decides what happens when the text does not fit the widget: shrink it,
// clip it, or resize the widget to the text.
class UILabel : public UIWidget {
 public:
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  enum class Alignment { Automatic, Left, Center, Right, Justified };

  // The overflow decides whether a headless frame sizes the label by its text, so setting another
  // tells the GUI, as the setters do.
  class OverflowSetting {
   public:
    OverflowSetting(Overflow value) : value_(value) {}
    operator Overflow() const { return value_; }
    OverflowSetting& operator=(Overflow value) {
      if (value != value_) value_ = value, UIWidget::NoteSettleChange();
      return *this;
    }
    Overflow& field() { return value_; }

   private:
    Overflow value_;
  };

  void Reflect(Reflector& reflector) override;
  void OnFill(UIDrawList& list) override;
  void PrepareFill() override {
    if (!text_.empty()) UpdateLayout();
  }
  bool prepares() const override { return true; }
  // A label sized by its text; any other lays out when something asks it for its printed size.
  bool settlesUndrawn() const override {
    return (overflowMethod == Overflow::ResizeFreely || overflowMethod == Overflow::ResizeHeight) && !text_.empty();
  }
  void MakePixelPerfect() override;
  void MarkAsChanged() override { layoutKept_ = false; }
  void SetWidth(int width) override;
  void SetHeight(int height) override;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  const std::string& font() const { return font_; }
  void SetFont(const std::string& font) {
    if (font != font_) font_ = font, NoteChange();
  }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) {
    const int clamped = size < 1 ? 1 : size;
    if (clamped != fontSize_) fontSize_ = clamped, NoteChange();
  }

  OverflowSetting overflowMethod = Overflow::ShrinkContent;
  Alignment alignment = Alignment::Automatic;
  bool supportEncoding = true;  // markup and icons; off shows the characters themselves
  int spacingY = 0;

  // The laid-out text's size in local units, for layout.
  Vector2 printedSize();
  // Whether the whole text fits (shrink-to-fit may have made it smaller).
  bool fits();
  // Whether some line ends inside a word (one wider than the box at the smallest size).
  bool splitsWord();

  static inline std::string iconAtlas = "Icons";

 private:
  // What the layout depends on besides the text and the scale; a label whose scale alone changes
  // keeps its shaped text.
  // Held apart from the font's name, which is compared without a copy.
  struct LayoutInputs {
    int fontSize = 0, width = 0, height = 0, alignment = 0;
    bool icons = false;
    std::array<unsigned, 3> color{};  // bytes, as the colour outside tags is drawn
    int spacingY = 0, atlasGeneration = 0;
    bool operator==(const LayoutInputs&) const = default;
  };

  // What a layout check that found the shaped text fitting the label read besides the layout's own
  // inputs: while none of it moved, the next check finds the same and needs only note the frame.
  // A copy starts unchecked: it belongs to another object.
  struct SettledFrom {
    uint64_t changes = 0, replacements = 0;
    uint32_t moveStamp = 0;
    int atlasGeneration = 0;
    Overflow overflow = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;
    bool icons = false;
    int spacingY = 0;
    bool operator==(const SettledFrom&) const = default;
  };
  struct SettledCheck {
    bool held = false;
    SettledFrom from;

    SettledCheck() = default;
    SettledCheck(const SettledCheck&) {}
    SettledCheck& operator=(const SettledCheck&) {
      held = false;
      return *this;
    }
  };

  void UpdateLayout();
  SettledFrom SettledNow(UIFontSystem& system) const;
  bool StillSettled(UIFontSystem& system) const;
  void NoteSettled(UIFontSystem& system, float scale);
  LayoutInputs MakeLayoutInputs(float scale, int atlasGeneration) const;
  TextSettings MakeSettings(const std::string& font, float scale) const;
  TextAlignment ResolvedAlignment() const;
  float PixelScale() const;
  bool ScaleInMotion(float scale);

  std::string text_;
  std::string font_;
  int fontSize_ = 20;

  // What the kept layout was made from; none after a change.
  bool layoutKept_ = false;
  std::string layoutText_;
  LayoutInputs layoutInputs_;
  std::string layoutFont_;
  LaidOutText laidOut_;
  TextQuads quads_;
  float layoutScale_ = 1;
  // The scale of the last frame this label was asked on and of the frame before that one.
  int scaleFrame_ = std::numeric_limits<int>::min(), previousScaleFrame_ = std::numeric_limits<int>::min();
  float frameScale_ = 1, previousFrameScale_ = 1;
  SettledCheck settled_;
};

template <>
struct EnumNames<UILabel::Overflow> {
  static constexpr std::pair<std::string_view, UILabel::Overflow> values[] = {
      {"ShrinkContent", UILabel::Overflow::ShrinkContent}, {"ClampContent", UILabel::Overflow::ClampContent},
      {"ResizeFreely", UILabel::Overflow::ResizeFreely}, {"ResizeHeight", UILabel::Overflow::ResizeHeight}};
};

template <>
struct EnumNames<UILabel::Alignment> {
  static constexpr std::pair<std::string_view, UILabel::Alignment> values[] = {
      {"Automatic", UILabel::Alignment::Automatic}, {"Left", UILabel::Alignment::Left},
      {"Center", UILabel::Alignment::Center}, {"Right", UILabel::Alignment::Right},
      {"Justified", UILabel::Alignment::Justified}};
};

}  // namespace Engine
