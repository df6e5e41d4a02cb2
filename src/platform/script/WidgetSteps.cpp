// Steps that act on a named object: its click actions, or a message by name.
#include "platform/base/Json.h"
#include "platform/engine/Message.h"
#include "platform/script/ScriptSteps.h"
#include "platform/script/ScriptTarget.h"
#include "platform/ui/UICamera.h"

namespace Engine {

namespace {

using Status = ScriptStep::Status;

// What a widget hears when a touch is released over it: a button runs its click actions.
class ClickStep final : public ScriptStep {
 public:
  explicit ClickStep(std::string target) : target_(std::move(target)) {}
  Status Run(ScriptContext& context) override {
    // Looked up when the step runs, not at load, so the object may be created by earlier steps. A
    // missing one is reported as a warning and the step still counts as done: it neither waits for
    // the object nor fails the run.
    if (GameObject* object = FindScriptTarget(target_)) {
      UICamera::Notify(object, "OnClick");
    } else {
      context.Report("no active object \"" + target_ + "\" to click");
    }
    return Status::Done;
  }

 private:
  std::string target_;
};

// "send": [NAME, METHOD] or [NAME, METHOD, ARG]: SendMessage on the object, a receiver required.
class SendStep final : public ScriptStep {
 public:
  SendStep(std::string target, std::string method, MessageArg arg)
      : target_(std::move(target)), method_(std::move(method)), arg_(std::move(arg)) {}
  Status Run(ScriptContext& context) override {
    if (GameObject* object = FindScriptTarget(target_)) {
      // For the two-item form arg_ is the default-constructed MessageArg that ReadSend left
      // untouched.
      object->SendMessage(method_, arg_);
    } else {
      context.Report("no active object \"" + target_ + "\" to send " + method_ + " to");
    }
    return Status::Done;
  }

 private:
  std::string target_, method_;
  MessageArg arg_;
};

// The order of the tests matters: is_number() is true for integers too, so they are taken first. 2
// becomes an int, 2.0 a float. Null, lists and objects are refused.
bool ReadArg(const Json& value, MessageArg& arg) {
  if (value.is_boolean()) arg = value.get<bool>();
  else if (value.is_number_integer()) arg = value.get<int>();
  else if (value.is_number()) arg = value.get<float>();
  else if (value.is_string()) arg = value.get<std::string>();
  else return false;
  return true;
}

std::unique_ptr<ScriptStep> ReadClick(const Json& entry, std::string& error) {
  auto name = ReadTargetName(entry, "click", error);
  // When there is no name, ReadTargetName has already set the error, which ReadEntry puts in its
  // message.
  return name ? std::make_unique<ClickStep>(std::move(*name)) : nullptr;
}

std::unique_ptr<ScriptStep> ReadSend(const Json& entry, std::string& error) {
  const Json& value = entry.at("send");
  MessageArg arg;
  // Type and size are tested before the items are touched, as the && chain stops at the first
  // failure. ["Door", "Open", 3] passes, ["Door"] and ["", "Open"] do not.
  const bool shaped = value.is_array() && (value.size() == 2 || value.size() == 3) && value[0].is_string() &&
                      value[1].is_string() && !value[0].get<std::string>().empty() &&
                      !value[1].get<std::string>().empty();
  if (!shaped || (value.size() == 3 && !ReadArg(value[2], arg))) {
    error = "\"send\" is [object, method] or [object, method, a number, text or true/false]";
    return nullptr;
  }
  return std::make_unique<SendStep>(value[0].get<std::string>(), value[1].get<std::string>(), std::move(arg));
}

}  // namespace

// Called while the list of kinds is first built. The empty field lists make FindKind refuse any
// key besides the kind's own and the timing, and false times both kinds by seconds. Each key must
// match the one its reader looks up in the entry.
void RegisterWidgetSteps() {
  ScriptSteps::Register({"click", ReadClick, {}, false});
  ScriptSteps::Register({"send", ReadSend, {}, false});
}

}  // namespace Engine
