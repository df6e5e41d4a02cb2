#pragma once

#include "core/SceneLoaderTransition.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIPanel.h"

namespace Vantiry {

// Fades the UI group on its own object (a panel's alpha) in to cover and out to uncover, on
// scaled game time.
class SceneLoaderTransitionFade : public SceneLoaderTransition {
 public:
  void Awake() override;

  Engine::UIPanel* canvas() const { return m_canvas.get(); }

 protected:
  Engine::Routine ForwardUpdate() override { return Fade(true); }
  Engine::Routine BackwardUpdate() override { return Fade(false); }

 private:
  Engine::Routine Fade(bool in);
  void SetAlpha(float alpha);

  Engine::Ref<Engine::UIPanel> m_canvas;
};

}  // namespace Vantiry
