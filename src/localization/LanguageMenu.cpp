/*
 * Copies three texts from the text store into the popup's labels once, in Start, so a language
 * table has to be loaded before then.
 */
#include "localization/LanguageMenu.h"

#include "localization/Strings.h"
#include "platform/engine/Reflector.h"

namespace {
// A label the scene leaves unset is skipped.
void Fill(const Engine::Ref<Engine::SpriteText>& label, const Text& text) {
  if (label) label->SetText(text.str());
}
}  // namespace

void LanguageMenu::Reflect(Engine::Reflector& reflector) {
  reflector.Field("tittleText", tittleText);
  reflector.Field("okText", okText);
  reflector.Field("cancelText", cancelText);
}

void LanguageMenu::Start() {
  Fill(tittleText, Strings::MENU_CHANGE_LANGUAGE);
  Fill(okText, Strings::POPUP_OK);
  Fill(cancelText, Strings::POPUP_CANCEL);
}
