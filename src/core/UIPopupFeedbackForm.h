#pragma once

#include "core/Event.h"
#include "platform/engine/Behaviour.h"

namespace Vantiry {

// The feedback form inside the popup's feedback kind; the menus' form derives from it and
// raises `onFinish` (answered or not) when the player is done with it.
class UIPopupFeedbackForm : public Engine::Behaviour {
 public:
  Event<bool> onFinish;
};

}  // namespace Vantiry
