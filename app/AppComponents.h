#pragma once

namespace Brightmarch {

// Registers every component type the executable's scenes may name.
void RegisterAppComponents();

}  // namespace Brightmarch
