/*
 * Hands GraphLibrary::Clear to the given reset list under the key "Graph.Library".
 */
#include "platform/graph/GraphResets.h"

#include "platform/graph/GraphDefinition.h"

namespace Engine {

void RegisterGraphResets(ProcessResets& resets) { resets.Register("Graph.Library", &GraphLibrary::Clear); }

}  // namespace Engine
