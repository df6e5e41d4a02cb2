/*
 * Finds a camera in Awake and narrows its viewport once in Start, so a later change of screen size
 * or of the fields has no effect by itself.
 */
#include "core/LetterBox.h"

#include "core/DebugU.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

float LetterBox::AspectOf(Orientation orientation, AspectRatio ratio) {
  // 16:9 is also the fallback for a ratio not tested below. In portrait it becomes 9/16 = 0.5625.
  float landscape = 16.0f / 9.0f;
  if (ratio == AspectRatio::Aspect3by2) landscape = 3.0f / 2.0f;
  if (ratio == AspectRatio::Aspect16by10) landscape = 16.0f / 10.0f;
  return orientation == Orientation::Landscape ? landscape : 1.0f / landscape;
}

void LetterBox::Reflect(Engine::Reflector& reflector) {
  reflector.Field("orientation", m_orientation);
  reflector.Field("aspectRatio", m_aspectRation);
  reflector.Field("targetCamera", m_targetCamera);
}

void LetterBox::Awake() {
  if (!m_targetCamera) m_targetCamera = gameObject()->GetComponent<Engine::Camera>();
  if (!m_targetCamera) m_targetCamera = Engine::Camera::main();
  if (m_targetCamera) return;
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::LogWarning("No camare has been found.", this);
  Engine::Object::Destroy(this);
}

void LetterBox::Start() {
  if (!m_targetCamera) return;
  const Engine::Vector2Int screen = Engine::Camera::screenSize();
  const float ratio =
      (static_cast<float>(screen.x) / static_cast<float>(screen.y)) / AspectOf(m_orientation, m_aspectRation);
  // On a 1024x768 screen with a 16:9 target, ratio is 1.333 / 1.778 = 0.75, so the band starts at
  // 0.125 and leaves an eighth of the height above and below.
  m_targetCamera->rect = Engine::Rect(0, (1 - ratio) * 0.5f, 1, ratio);
}
