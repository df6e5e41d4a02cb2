/*
 * Shows one list item as on or off by swapping the depths of its two sprites, while static fields
 * shared by the items hold the selected index and whether a change is due. Start marks the item of
 * the active language; a click turns the recorded item off through the list and then records its
 * own.
 */
#include "localization/LanguageOption.h"

#include "localization/LanguageLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace {
// The hidden sprite goes out of the GUI camera's depth range.
constexpr float kShownDepth = -1;
constexpr float kHiddenDepth = -2000;

void PlaceAt(Engine::GameObject* sprite, Engine::Vector3 onPosition, float depth) {
  if (sprite) sprite->transform()->SetLocalPosition({onPosition.x, onPosition.y, depth});
}
}  // namespace

void LanguageOption::Reflect(Engine::Reflector& reflector) {
  reflector.Field("languagesList", languagesList);
  reflector.Field("myIndex", myIndex);
  reflector.Field("language", language);
  reflector.Field("switchOn", switchOn);
  reflector.Field("switchOff", switchOff);
}

void LanguageOption::Start() {
  ShowSwitch(false);
  if (language == LanguageLoader::language()) {
    ShowSwitch(true);
    indexOfActiveLanguage = myIndex;
  }
}

void LanguageOption::SelectLanguage() {
  Engine::GameObject* selected = languagesList ? languagesList->GetItem(indexOfActiveLanguage) : nullptr;
  if (LanguageOption* previous = selected ? selected->GetComponentInChildren<LanguageOption>(true) : nullptr) {
    previous->UnselectLanguage();
  } else {
    Engine::Debug::LogWarning("no list item " + std::to_string(indexOfActiveLanguage) + " to unselect",
                              gameObject()->name());
  }
  // Comes after the lookup, which needs the old index. Turning this item on last also matters when
  // it was already selected, since the step above has just turned it off.
  indexOfActiveLanguage = myIndex;
  ShowSwitch(true);
  // Compared with the active language, not the previous pick: with English active, picking German
  // gives true and going back to English gives false.
  changedLanguage = language != LanguageLoader::language();
}

void LanguageOption::ShowSwitch(bool on) {
  if (!switchOn) return;
  // Both sprites take x and y from the on sprite, so they share one spot and differ only in depth.
  const Engine::Vector3 onPosition = switchOn->transform()->localPosition();
  PlaceAt(switchOn.get(), onPosition, on ? kShownDepth : kHiddenDepth);
  PlaceAt(switchOff.get(), onPosition, on ? kHiddenDepth : kShownDepth);
}

bool LanguageOption::switchShownOn() const {
  return switchOn && switchOn->transform()->localPosition().z == kShownDepth;
}
