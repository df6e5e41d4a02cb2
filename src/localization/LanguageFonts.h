#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

// The fonts of one language for the labels of the older menus: per text style a font (a name of the
// font table) and a material, each indexed by the screen-height class 0 to 3. An empty font entry
// stands for the language's font of the font table. Our labels draw every font from the shared glyph
// atlas, so the material names are kept only for the scene data.
class LanguageFonts : public Engine::Behaviour {
 public:
  static constexpr int kHeightClasses = 4;

  void Reflect(Engine::Reflector& reflector) override;

  std::vector<std::string> descFontMaterial = Slots(), descFontAsset = Slots();
  std::vector<std::string> titleFontMaterial = Slots(), titleFontAsset = Slots();
  std::vector<std::string> popUpFontMaterial = Slots(), popUpFontAsset = Slots();
  std::vector<std::string> popUpTitleFontMaterial = Slots(), popUpTitleFontAsset = Slots();
  std::vector<std::string> achievFontMaterial = Slots(), achievFontAsset = Slots();
  std::vector<std::string> loadingFontMaterial = Slots(), loadingFontAsset = Slots();
  std::vector<std::string> feedbackFontMaterial = Slots(), feedbackFontAsset = Slots();
  std::vector<std::string> buttonFontMaterial = Slots(), buttonFontAsset = Slots();

 private:
  static std::vector<std::string> Slots() { return std::vector<std::string>(kHeightClasses); }
};

// Names of one language's set in the scene data; they add nothing.
class LanguagesFontCN : public LanguageFonts {};
class LanguagesFontDE : public LanguageFonts {};
class LanguagesFontEN : public LanguageFonts {};
class LanguagesFontIRN : public LanguageFonts {};
class LanguagesFontJP : public LanguageFonts {};
class LanguagesFontKR : public LanguageFonts {};
class LanguagesFontRU : public LanguageFonts {};
