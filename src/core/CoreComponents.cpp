/*
 * Tells the engine which C++ type stands behind each component name, and labels the library's
 * classes with their kind. The labels go to ClassAttributes, the names to the registry passed in.
 * The two lists overlap without matching: some static managers and controllers are labelled but
 * not registered, and several components are registered without a label.
 */
#include "core/CoreComponents.h"

#include <typeindex>

#include "core/ClassAttributes.h"
#include "core/CoroutineHelper.h"
#include "core/DateTimeServerU.h"
#include "core/GameDataManager.h"
#include "core/GameTimerManager.h"
#include "core/SceneObjectPool.h"
#include "core/TimeU.h"
#include "core/VantiryClass.h"
#include "core/WayPoints.h"
#include "platform/engine/ComponentRegistry.h"

namespace Vantiry {
namespace {

using Internal::GeneralClassType;
using Internal::VantiryClass;

void DescribeClasses() {
  // Wrapping the kind in VantiryClass gives all labels the same held type, so describing a class
  // twice leaves one label, the later.
  const auto describe = [](std::type_index type, GeneralClassType kind) { ClassAttributes::Attach(type, VantiryClass(kind)); };
  describe(typeid(CoroutineHelper), GeneralClassType::InstantiatedManager);
  describe(typeid(Game::GameTimerManager), GeneralClassType::InstantiatedManager);
  describe(typeid(Game::GameDataManager), GeneralClassType::StaticManager);
  describe(typeid(SceneObjectPool), GeneralClassType::StaticManager);
  describe(typeid(DateTimeServerU), GeneralClassType::StaticController);
  describe(typeid(TimeU), GeneralClassType::StaticController);
  describe(typeid(Game::GameTimer), GeneralClassType::InstantiatedController);
  describe(typeid(AbsPoolableGO), GeneralClassType::Abstract);
}

}  // namespace

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
  DescribeClasses();
  registry.Register<CoroutineHelper>("Vantiry.CoroutineHelper");
  registry.Register<CoroutineHelper::TagHost>("Vantiry.CoroutineHelper.TagHost");
  registry.Register<Game::GameTimerManager>("Vantiry.Game.GameTimerManager");
  // The text places this type under GameTimerManager although in C++ it sits directly in Game, so
  // names cannot be derived from the C++ scope.
  registry.Register<Game::GameTimerGroup>("Vantiry.Game.GameTimerManager.GameTimerGroup");
  registry.Register<Game::GameTimer>("Vantiry.Game.GameTimer");
  registry.Register<AbsPoolableGO>("Vantiry.AbsPoolableGO");
  registry.Register<SceneObjectPool::SimpleObjectPool>("Vantiry.SceneObjectPool.SimpleObjectPool");
  registry.Register<Examples::NormalInstantiated>("Vantiry.Examples.NormalInstantiated");
  // The second template argument names the base, which has its own entry above.
  registry.Register<Examples::PooledInstantiated, AbsPoolableGO>("Vantiry.Examples.PooledInstantiated");
  registry.Register<VantiryWayPointDefiner>("VantiryWayPointDefiner");
  // Makes Awake reachable by its text name as well.
  registry.Register<VantiryWayPointFollow>("VantiryWayPointFollow").Method("Awake", &VantiryWayPointFollow::Awake);
}

}  // namespace Vantiry
