/*
 * Chooses fonts for the current language along two paths. Widget labels are served by redirecting
 * reference font names in the font system, while older labels are given a font directly, by text
 * style and screen height. Both paths fall back to the font table wherever a set has no usable
 * entry. Awake and OnDestroy keep the one live manager that the static entry points look for.
 */
#include "localization/FontManager.h"

#include "localization/LanguageLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UIRoot.h"

namespace {

// Both the length of the array in StyleFonts and the bound SwitchFont checks; the two must change
// together.
constexpr int kStyleCount = 8;

bool IsKnownLanguage(Language language) {
  const int value = static_cast<int>(language);
  return value >= 0 && value < kLanguageCount;
}

// An unknown language value is read as English before InfoOf sees it.
const std::string& TableFontFor(Language language) {
  const Language known = IsKnownLanguage(language) ? language : Language::ENGLISH;
  return Engine::UIFontSystem::instance().fonts().table().FontForLanguage(InfoOf(known).name);
}

// Pairs the lists by index and fills gaps from the table: with three references and the
// replacements "A" and "", the first reference gets "A", the second and third the language's table
// font.
void PointReferenceFonts(const std::vector<std::string>& references, const std::vector<std::string>* replacements,
                         Language language) {
  Engine::UIFontSystem& system = Engine::UIFontSystem::instance();
  // Has to be a named local, because refs below may bind to it for the rest of the function.
  const std::vector<std::string> defaultReference{system.fonts().table().defaultFont()};
  const std::vector<std::string>& refs = references.empty() ? defaultReference : references;
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const bool given = replacements && i < replacements->size() && !(*replacements)[i].empty();
    system.SetReplacement(refs[i], given ? (*replacements)[i] : TableFontFor(language));
  }
}

// The array order is that of FontSelector's FONT_STYLE, for example 3 for the pop-up title. The
// index is not checked here, so callers must do it first.
const std::vector<std::string>& StyleFonts(const LanguageFonts& set, int fontStyle) {
  const std::vector<std::string>* const assets[kStyleCount] = {
      &set.descFontAsset,   &set.titleFontAsset,   &set.popUpFontAsset,    &set.popUpTitleFontAsset,
      &set.achievFontAsset, &set.loadingFontAsset, &set.feedbackFontAsset, &set.buttonFontAsset};
  return *assets[fontStyle];
}

}  // namespace

void FontManager::Reflect(Engine::Reflector& reflector) {
  reflector.Field("englishFonts", englishFonts);
  reflector.Field("portugueseFonts", portugueseFonts);
  reflector.Field("russianFonts", russianFonts);
  reflector.Field("chineseFonts", chineseFonts);
  reflector.Field("japaneseFonts", japaneseFonts);
  reflector.Field("koreanFonts", koreanFonts);
  reflector.Field("persianFonts", persianFonts);
  reflector.Field("m_refFonts", m_refFonts);
  reflector.Field("m_ocidentalFonts", m_ocidentalFonts);
  reflector.Field("m_chineseFonts", m_chineseFonts);
  reflector.Field("m_japaneseFonts", m_japaneseFonts);
  reflector.Field("m_koreanFonts", m_koreanFonts);
  reflector.Field("m_russianFonts", m_russianFonts);
  reflector.Field("m_persianFonts", m_persianFonts);
}

void FontManager::Awake() {
  // A manager arriving with a later scene gives way to the live one, and returns before it can
  // replace it.
  if (instance_) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  Engine::Object::DontDestroyOnLoad(gameObject());
  instance_ = this;
}

void FontManager::OnDestroy() {
  // A duplicate destroyed by Awake also ends up here and must not clear the pointer to the
  // surviving manager.
  if (instance_.get() == this) instance_ = nullptr;
}

const std::vector<std::string>* FontManager::WidgetSetFor(Language language) const {
  switch (language) {
    case Language::RUSSIAN: return &m_russianFonts;
    case Language::CHINESE: return &m_chineseFonts;
    case Language::JAPANESE: return &m_japaneseFonts;
    case Language::KOREAN: return &m_koreanFonts;
    case Language::PERSIAN: return &m_persianFonts;
    default: return &m_ocidentalFonts;
  }
}

// The result is null when the scene left the chosen set unassigned; SwitchFont then uses the font
// table.
LanguageFonts* FontManager::OlderSetFor(Language language) const {
  switch (language) {
    case Language::PTBR:
    case Language::FRENCH:
    case Language::SPANISH:
    case Language::GERMAN: return portugueseFonts.get();
    case Language::RUSSIAN: return russianFonts.get();
    case Language::CHINESE: return chineseFonts.get();
    case Language::JAPANESE: return japaneseFonts.get();
    case Language::KOREAN: return koreanFonts.get();
    case Language::PERSIAN: return persianFonts.get();
    default: return englishFonts.get();
  }
}

void FontManager::SetWidgetFont() {
  const Language language = LanguageLoader::language();
  // Needed because WidgetSetFor would answer an unknown value with its default set.
  if (!IsKnownLanguage(language)) return;
  PointReferenceFonts(m_refFonts, WidgetSetFor(language), language);
}

void FontManager::ApplyTableWidgetFonts(Language language) {
  if (!IsKnownLanguage(language)) return;
  // The empty list stands for the table's default font, and the null replacements send it to the
  // language's table font.
  PointReferenceFonts({}, nullptr, language);
}

void FontManager::SwitchFontsForCurrentLanguage() {
  if (FontManager* manager = instance()) {
    manager->SetWidgetFont();
    return;
  }
  // The usual case: the scenes carry no FontManager, and the labels take the font table's fonts.
  ApplyTableWidgetFonts(LanguageLoader::language());
}

void FontManager::SwitchFont(Engine::SpriteText& label, int fontStyle) {
  const Language language = LanguageLoader::language();
  const LanguageFonts* set = OlderSetFor(language);
  if (fontStyle < 0 || fontStyle >= kStyleCount) return;
  const int heightClass = ScreenHeightClass(ScreenHeight());
  std::string font;
  if (set) {
    const std::vector<std::string>& fonts = StyleFonts(*set, fontStyle);
    // A set may list fewer fonts than there are height classes: with three entries, a 1080-line
    // screen has class 3 and falls through to the table font.
    if (heightClass < static_cast<int>(fonts.size())) font = fonts[heightClass];
  }
  label.SetFont(font.empty() ? TableFontFor(language) : font);
}

// The class is an index into a style's font list, not a ranking by size, so renumbering would pick
// other fonts from the scene data.
int FontManager::ScreenHeightClass(int screenHeight) {
  if (screenHeight > 1079) return 3;
  if (screenHeight > 799) return 0;
  if (screenHeight < 480) return 2;
  return 1;
}

int FontManager::ScreenHeight() { return Engine::UIRoot::screenSize().y; }
