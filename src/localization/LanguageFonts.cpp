/*
 * Binds the font and material lists of one language's set, for eight text styles, to the names
 * they carry in the scene data.
 */
#include "localization/LanguageFonts.h"

#include "platform/engine/Reflector.h"

// The per-language subclasses inherit this method, so one binding serves them all. Each string
// repeats its member's name, and a member renamed in code has to keep its string for existing
// scene data to match.
void LanguageFonts::Reflect(Engine::Reflector& reflector) {
  reflector.Field("descFontMaterial", descFontMaterial);
  reflector.Field("descFontAsset", descFontAsset);
  reflector.Field("titleFontMaterial", titleFontMaterial);
  reflector.Field("titleFontAsset", titleFontAsset);
  reflector.Field("popUpFontMaterial", popUpFontMaterial);
  reflector.Field("popUpFontAsset", popUpFontAsset);
  reflector.Field("popUpTitleFontMaterial", popUpTitleFontMaterial);
  reflector.Field("popUpTitleFontAsset", popUpTitleFontAsset);
  reflector.Field("achievFontMaterial", achievFontMaterial);
  reflector.Field("achievFontAsset", achievFontAsset);
  reflector.Field("loadingFontMaterial", loadingFontMaterial);
  reflector.Field("loadingFontAsset", loadingFontAsset);
  reflector.Field("feedbackFontMaterial", feedbackFontMaterial);
  reflector.Field("feedbackFontAsset", feedbackFontAsset);
  reflector.Field("buttonFontMaterial", buttonFontMaterial);
  reflector.Field("buttonFontAsset", buttonFontAsset);
}
