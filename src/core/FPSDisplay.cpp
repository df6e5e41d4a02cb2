/*
 * Measures a smoothed frame time and publishes it as one debug-text item. Advance updates the
 * average, and when its countdown runs out it rebuilds the text and publishes it. The static
 * methods reach the component through display(), and SetEnabled creates it on demand.
 */
#include "core/FPSDisplay.h"

#include <cstdio>

#include "platform/debuggui/DebugText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace Vantiry {

float FPSDisplay::FPSDisplayObject::RealFrameSeconds() { return Engine::Time::unscaledDeltaTime(); }

void FPSDisplay::FPSDisplayObject::Advance(float realDeltaTime) {
  m_delay -= realDeltaTime;
  // A moving average that takes a tenth of the difference: 0.020 s followed by a 0.030 s frame
  // gives 0.021, shown as "[fps: 47.62 ms:21.00]". It runs before the early return so that frames
  // between refreshes count too.
  m_deltaTime += (realDeltaTime - m_deltaTime) * 0.1f;
  if (m_delay > 0) return;
  char text[64];
  std::snprintf(text, sizeof(text), "[fps: %.2f ms:%.2f]", 1.0f / m_deltaTime, m_deltaTime * 1000.0f);
  m_fps = text;
  Publish();
  m_delay = m_interval;
}

void FPSDisplay::FPSDisplayObject::Show(bool value, float interval) {
  gameObject()->SetActive(value);
  if (!value) return;
  m_interval = interval;
  UpdateDisplay();
}

void FPSDisplay::FPSDisplayObject::UpdateDisplay() {
  const int screenWidth = Engine::Input::screenWidth();
  const int screenHeight = Engine::Input::screenHeight();
  // Integer division: a height of 1080 gives 28, so the strip starts at y 1052.
  const int strip = (2 * screenHeight) / 75;
  m_style = TextStyle{};
  m_style.fontSize = strip;
  m_rect = Engine::Rect(0, static_cast<float>(screenHeight - strip), static_cast<float>(screenWidth),
                        static_cast<float>(strip));
  Publish();
}

void FPSDisplay::FPSDisplayObject::Publish() const {
  Engine::DebugText::Item item;
  item.id = "_FPSDisplay";
  item.rect = m_rect;
  item.text = m_fps;
  item.color = m_style.textColor;
  item.fontSize = static_cast<float>(m_style.fontSize);
  item.alignRight = m_style.alignRight;
  item.centreVertically = m_style.centreVertically;
  Engine::DebugText::Set(std::move(item));
}

// The id must match the one Publish sets, or the text would stay listed.
void FPSDisplay::FPSDisplayObject::OnDisable() { Engine::DebugText::Remove("_FPSDisplay"); }

FPSDisplay::FPSDisplayObject* FPSDisplay::display() {
  return hasInstance() ? instance().m_current.get() : nullptr;
}

bool FPSDisplay::enabled() {
  const FPSDisplayObject* current = display();
  return current != nullptr && current->gameObject()->activeSelf();
}

void FPSDisplay::SetEnabled(bool value) {
  FPSDisplayObject* current = display();
  if (current == nullptr) {
    if (!value) return;
    Engine::GameObject* host = Engine::GameObject::Create("_FPSDisplay");
    Engine::Object::DontDestroyOnLoad(host);
    current = host->AddComponent<FPSDisplayObject>();
    instance().m_current = current;
  }
  current->Show(value, current->updateInterval());
}

float FPSDisplay::updateInterval() {
  const FPSDisplayObject* current = display();
  return current != nullptr ? current->updateInterval() : 0.0f;
}

// A countdown already running keeps its length; the new interval counts from the next refresh.
// Without a component the value is dropped.
void FPSDisplay::SetUpdateInterval(float seconds) {
  if (FPSDisplayObject* current = display()) current->SetUpdateInterval(seconds);
}

void FPSDisplay::SetEnable(bool value, float interval) {
  // Switching on comes first, because the interval is stored in the component that this may
  // create.
  SetEnabled(value);
  SetUpdateInterval(interval);
}

}  // namespace Vantiry
