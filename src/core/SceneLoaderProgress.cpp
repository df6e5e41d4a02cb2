/*
 * Subscribes once to the loader's progress event and writes each value into a label; without a
 * loader instance the label is left alone.
 */
#include "core/SceneLoaderProgress.h"

#include <cstdio>

#include "core/SceneLoader.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"

namespace Vantiry::Examples {

std::string SceneLoaderProgress::Format(float progress) {
  char text[48];
  // %g drops trailing zeros: 0.5 gives "Loading 50%..." and 0.125 gives "Loading 12.5%...".
  std::snprintf(text, sizeof(text), "Loading %.7g%%...", progress * 100.0f);
  return text;
}

void SceneLoaderProgress::Reflect(Engine::Reflector& reflector) { reflector.Field("text", m_text); }

void SceneLoaderProgress::Start() {
  SceneLoader* loader = SceneLoader::instance();
  if (loader == nullptr) return;
  // The loader and this label share the loader scene and go together.
  loader->onUpdateLoader.Add([label = m_text](float progress) {
    if (label) label->SetText(Format(progress));
  });
}

}  // namespace Vantiry::Examples
