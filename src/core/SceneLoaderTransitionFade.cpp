#include "core/SceneLoaderTransitionFade.h"

#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIPanel.h"

namespace Vantiry {

void SceneLoaderTransitionFade::Awake() { m_canvas = gameObject()->GetComponent<Engine::UIPanel>(); }

Engine::Routine SceneLoaderTransitionFade::Fade(bool in) {
  float progress = 0;
  do {
    // A zero duration would divide to NaN while the time scale is 0: it completes at once.
    progress = duration() > 0 ? progress + Engine::Time::deltaTime() / duration() : 1.0f;
    const float covered = Engine::Mathf::Clamp01(progress);
    SetAlpha(in ? covered : 1.0f - covered);
    co_await Engine::NextFrame{};
  } while (progress < 1.0f);
}

void SceneLoaderTransitionFade::SetAlpha(float alpha) {
  if (Engine::UIPanel* panel = m_canvas.get()) panel->SetAlpha(alpha);
}

}  // namespace Vantiry
