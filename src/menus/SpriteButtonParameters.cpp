/*
 * Sends a configured message to a game object, picking the argument by parameterType. The target
 * is resolved on the first send that needs it.
 */
#include "menus/SpriteButtonParameters.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"

void SpriteButtonParameters::Reflect(Engine::Reflector& r) {
  r.Field("sceneObjectName", sceneObjectName);
  r.Field("methodToInvoke", methodToInvoke);
  r.Field("paramString", paramString);
  r.Field("paramInt", paramInt);
  r.Field("paramFloat", paramFloat);
  r.Field("paramSceneObject", paramSceneObject);
  r.Field("paramObject", paramObject);
  r.Field("parameterType", parameterType);
  r.Field("Target", Target);
}

void SpriteButtonParameters::SendParameters() {
  // A name that finds nothing leaves Target null, so the next call searches again; a hit is kept
  // and saves later searches.
  if (!Target && !sceneObjectName.empty()) Target = Engine::GameObject::Find(sceneObjectName);
  if (!Target) {
    Engine::Debug::LogWarning(kNoTarget, "SpriteButtonParameters");
    return;
  }
  // Stays empty for _None, so the message goes out without a value.
  Engine::MessageArg arg;
  switch (parameterType) {
    case ParameterType::_None: break;
    case ParameterType::_string: arg = paramString; break;
    case ParameterType::_int: arg = paramInt; break;
    case ParameterType::_float: arg = paramFloat; break;
    case ParameterType::_sceneObject: arg = paramSceneObject; break;
    case ParameterType::_object: arg = paramObject; break;
  }
  Target->SendMessage(methodToInvoke, arg, Engine::SendMessageOptions::DontRequireReceiver);
}
