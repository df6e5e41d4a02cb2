/*
 * Shows a text in the plain or the shaded box and takes both down again. Show and Hide share one
 * timed Hide, which each cancels before its own work, and a box or label that is not set is
 * skipped.
 */
#include "control/InGameTextBox.h"

#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"

void InGameTextBox::Reflect(Engine::Reflector& r) {
  r.Field("m_containter", m_containter);
  r.Field("m_label", m_label);
  r.Field("m_containerShade", m_containerShade);
  r.Field("m_labelShade", m_labelShade);
  r.Field("bottomRightCorner", bottomRightCorner);
  r.Field("bottomRightCornerShade", bottomRightCornerShade);
}

std::string InGameTextBox::LabelText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // Steps over a '#' that follows '[': "[#FF0000]Go" comes out as "[FF0000]Go", while a '#'
    // elsewhere stays.
    if (text[i] == '[' && i + 1 < text.size() && text[i + 1] == '#') ++i;
  }
  return out;
}

void InGameTextBox::Show(const std::string& text, bool shade, float timeOut) {
  // Drops a Hide left from an earlier plain text, which would otherwise close this one too soon.
  CancelInvoke();
  const Engine::Ref<Engine::GameObject>& box = shade ? m_containerShade : m_containter;
  const Engine::Ref<Engine::UILabel>& label = shade ? m_labelShade : m_label;
  if (box && !box->activeSelf()) box->SetActive(true);
  if (label) label->SetText(LabelText(text));
  // The shaded box never hides itself.
  if (!shade && timeOut > 0) Invoke("Hide", timeOut);
}

void InGameTextBox::Hide() {
  CancelInvoke();
  if (m_containter && m_containter->activeSelf()) m_containter->SetActive(false);
  if (m_containerShade && m_containerShade->activeSelf()) m_containerShade->SetActive(false);
}
