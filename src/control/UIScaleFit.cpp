/*
 * Fits one widget into its parent's widget. Every run starts from the scale stored in Awake, not
 * the current one, so repeated runs do not compound. The references are looked up on the first
 * run, then a common factor is chosen and the position worked out from it.
 */
#include "control/UIScaleFit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void UIScaleFit::Reflect(Engine::Reflector& r) {
  r.Field("contentPivot", contentPivot);
  r.Field("m_runOnlyOnce", m_runOnlyOnce);
}

void UIScaleFit::Awake() { m_scale = transform()->localScale(); }

void UIScaleFit::Execute() {
  if (!taken_) {
    taken_ = true;
    m_holder = transform();
    m_widget = GetComponent<Engine::UIWidget>();
    if (Engine::Transform* parent = transform()->parent()) m_parentWidget = parent->GetComponent<Engine::UIWidget>();
  }
  if (!m_widget || !m_parentWidget) return;
  const float w = static_cast<float>(m_widget->width());
  const float h = static_cast<float>(m_widget->height());
  const int W = m_parentWidget->width();
  const int H = m_parentWidget->height();
  Place(Fit(w, h, static_cast<float>(W), static_cast<float>(H)), w, h, W, H);
}

float UIScaleFit::Fit(float w, float h, float W, float H) {
  const float a = m_scale.x * w;
  const float e = m_scale.y * h;
  const float byWidth = W / a;
  // Filling the width is tried first: 200x100 in 400x300 gives factor 2 and height 200, which
  // fits. For 100x200 the factor 4 would make it 800 high, so the height decides: 300 / 200 = 1.5.
  if (byWidth * e < H) {
    m_holder->SetLocalScale({byWidth * m_scale.x, byWidth * m_scale.y, 0});
    return byWidth;
  }
  const float byHeight = H / e;
  if (W > (a / e) * (m_scale.x * h * byHeight)) {
    m_holder->SetLocalScale({byHeight * m_scale.x, byHeight * m_scale.y, 0});
    return byHeight;
  }
  return byWidth;
}

void UIScaleFit::Place(float c, float w, float h, int W, int H) {
  // Pivots count row by row from the top left, so pivot / 3 is the row and pivot % 3 the column.
  // Offsets run from the parent's centre: content 200 high at the top of a parent 300 high gets y
  // = 150 - 100 = 50.
  const int pivot = static_cast<int>(contentPivot);
  const float halfW = static_cast<float>(W / 2);
  const float halfH = static_cast<float>(H / 2);
  const float halfHeight = 0.5f * m_scale.y * c * h;
  const float halfWidth = 0.5f * m_scale.x * c * w;
  float y = 0;
  if (pivot <= 2) y = halfH - halfHeight;
  if (pivot >= 6) y = halfHeight - halfH;
  float x = 0;
  if (pivot % 3 == 0) x = halfWidth - halfW;
  if (pivot % 3 == 2) x = halfW - halfWidth;
  m_holder->SetLocalPosition({x, y, 0});
}
