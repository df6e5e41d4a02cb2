#pragma once

#include <string>
#include <vector>

#include "localization/Language.h"
#include "localization/LanguageFonts.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
}

// The fonts of the current language, kept across scenes. The widget labels of every scene name
// reference fonts (`m_refFonts`), which SetWidgetFont points at the language's replacement set; the
// labels of the older menus get their font per text style and screen-height class from SwitchFont.
// A set entry the scene leaves empty stands for the language's font of content/fonts.json.
class FontManager : public Engine::Behaviour {
 public:
  // The live manager, or null before the first one woke.
  static FontManager* instance() { return instance_.get(); }

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnDestroy() override;

  // Points every reference font at the current language's replacement of the same index; a language
  // value outside the ten changes nothing.
  void SetWidgetFont();
  // Gives an older label the font of the current language's set for the style (FontSelector's
  // FONT_STYLE) and the screen's height class; a style outside 0 to 7 changes nothing.
  void SwitchFont(Engine::SpriteText& label, int fontStyle);

  // The language's widget fonts with no manager and no scene data: the font table's font for it.
  static void ApplyTableWidgetFonts(Language language);
  // LanguageLoader's font switch: the live manager's SetWidgetFont, else the font table's fonts.
  static void SwitchFontsForCurrentLanguage();

  // 3 for 1080 lines and above, 0 for 800 to 1079, 1 for 480 to 799, 2 below 480.
  static int ScreenHeightClass(int screenHeight);
  static int ScreenHeight();

  Engine::Ref<LanguageFonts> englishFonts, portugueseFonts, russianFonts, chineseFonts, japaneseFonts,
      koreanFonts, persianFonts;

  std::vector<std::string> m_refFonts;  // empty: the font table's default font
  std::vector<std::string> m_ocidentalFonts, m_chineseFonts, m_japaneseFonts, m_koreanFonts, m_russianFonts,
      m_persianFonts;

 private:
  const std::vector<std::string>* WidgetSetFor(Language language) const;
  LanguageFonts* OlderSetFor(Language language) const;

  static inline Engine::Ref<FontManager> instance_;
};
