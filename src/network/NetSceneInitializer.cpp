#include "network/NetSceneInitializer.h"

#include "network/NetText.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/ui/SpriteText.h"

void NetSceneInitializer::Reflect(Engine::Reflector& r) { r.Field("feedbackMessagesLabel", feedbackMessagesLabel); }

void NetSceneInitializer::Awake() {
  if (instance) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  bInstance = true;
}

void NetSceneInitializer::Start() {
  if (!feedbackMessagesLabel) return;
  Engine::Color clear = Engine::Color::white();
  clear.a = 0;
  feedbackMessagesLabel->SetColor(clear);
}

void NetSceneInitializer::OnDestroy() {
  if (bInstance) instance = nullptr;
}

void NetSceneInitializer::ShowMessage(std::string Message) { ShowMessage(Message, Engine::Color::white()); }

void NetSceneInitializer::ShowMessage(const std::string& Message, Engine::Color MessageColor) {
  hideMessage = false;
  messageColor = MessageColor;
  messageAlpha = 1;
  if (feedbackMessagesLabel) {
    feedbackMessagesLabel->SetColor(MessageColor);
    feedbackMessagesLabel->SetText(NetText::Upper(Message));
  }
  Invoke("HideMessage", kMessageSeconds);
}

void NetSceneInitializer::HideMessage(bool HideImmediatly) {
  hideMessage = true;
  if (!HideImmediatly) return;
  messageAlpha = 0;
  if (!feedbackMessagesLabel) return;
  feedbackMessagesLabel->SetText("");
  Engine::Color clear = messageColor;
  clear.a = 0;
  feedbackMessagesLabel->SetColor(clear);
}

void NetSceneInitializer::Update() {
  if (!hideMessage) return;
  messageAlpha = Engine::Mathf::Lerp(messageAlpha, 0, Engine::Mathf::Clamp01(2 * Engine::Time::smoothDeltaTime()));
  if (feedbackMessagesLabel) {
    Engine::Color faded = messageColor;
    faded.a = messageAlpha;
    feedbackMessagesLabel->SetColor(faded);
  }
  if (messageAlpha == 0) hideMessage = false;
}
