/*
 * Fills, shows and hides the widgets of one popup kind. Display checks the number of texts against
 * the count that OnStart took from the labels before it touches any widget, so a refusal leaves
 * the element as it was.
 */
#include "core/UIPopupElement.h"

#include "core/DebugU.h"
#include "platform/engine/Reflector.h"

namespace Vantiry {

void UIPopupElement::Reflect(Engine::Reflector& reflector) {
  reflector.Field("container", container);
  reflector.Field("labels", labels);
  reflector.Field("misc", misc);
}

bool UIPopupElement::Display(const std::vector<std::string>& texts) {
  const int count = static_cast<int>(texts.size());
  // The match must be exact because texts[i] goes to labels[i], with the count as the only bound
  // on i; labels must not shrink after OnStart. Two texts for three labels are refused.
  if (count != textArgsCount) {
    if (DebugU::enabled()) {
      std::string warning = "PopupMan: arguments count and required arguments cound mismatch, ";
      warning += count < textArgsCount
                     ? "missing " + std::to_string(textArgsCount - count) + " arguments;"
                     : "there is " + std::to_string(count - textArgsCount) + "extra arguments";
      DebugU::LogWarning(warning);
    }
    return false;
  }
  for (int i = 0; i < count; ++i) {
    // An empty label slot drops its text but still counts towards the required number.
    if (Engine::UILabel* label = labels[i].get()) label->SetText(texts[i]);
  }
  if (Engine::GameObject* root = container.get()) root->SetActive(true);
  for (const auto& object : misc) {
    if (object) object->SetActive(true);
  }
  return true;
}

void UIPopupElement::Hide() {
  if (Engine::GameObject* root = container.get()) root->SetActive(false);
  for (const auto& object : misc) {
    if (object) object->SetActive(false);
  }
}

}  // namespace Vantiry
