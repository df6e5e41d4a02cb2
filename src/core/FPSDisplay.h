#pragma once

#include <string>

#include "core/StaticInstance.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Vantiry {

// A frame-rate read-out in a strip along the bottom of the screen, on an object "_FPSDisplay"
// kept across scenes, made on the first switch-on.
class FPSDisplay : public StaticInstance<FPSDisplay> {
 public:
  // The display component: refreshes its text every `updateInterval` seconds of real time.
  class FPSDisplayObject : public Engine::Behaviour {
   public:
    struct TextStyle {
      Engine::Color textColor = Engine::Color(0, 1, 0, 1);
      int fontSize = 12;
      bool alignRight = true;
      bool centreVertically = true;
    };

    void Update() override { Advance(RealFrameSeconds()); }
    void OnDisable() override;
    void Advance(float realDeltaTime);

    float updateInterval() const { return m_interval; }
    void SetUpdateInterval(float seconds) { m_interval = seconds; }
    void Show(bool value) { Show(value, m_interval); }
    void Show(bool value, float interval);
    // Lays the strip out for the current screen size.
    void UpdateDisplay();

    const std::string& text() const { return m_fps; }
    const Engine::Rect& rect() const { return m_rect; }
    const TextStyle& style() const { return m_style; }

   private:
    static float RealFrameSeconds();
    // Hands the read-out to the debug panels, which draw it over the game.
    void Publish() const;

    float m_interval = 0.21f;
    float m_delay = 0;
    float m_deltaTime = 0;
    std::string m_fps;
    Engine::Rect m_rect;
    TextStyle m_style;
  };

  static bool enabled();
  static void SetEnabled(bool value);
  static float updateInterval();
  static void SetUpdateInterval(float seconds);
  static void SetEnable(bool value, float interval);
  // The display component, or null before the first switch-on.
  static FPSDisplayObject* display();

 private:
  friend class StaticInstance<FPSDisplay>;
  FPSDisplay() = default;

  Engine::Ref<FPSDisplayObject> m_current;
};

}  // namespace Vantiry
