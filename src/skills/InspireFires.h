#pragma once

class InspireComponent;

// The Inspire floor's fires, lit one after another and put out together, for both twins of the skill.
namespace InspireFires {
// Lights the fire at `fireIndex` and moves on; true while fires remain (the chain goes on), else the
// index starts over. Nothing without fires.
bool LightNext(const InspireComponent* fires, int& fireIndex);
void PutOut(const InspireComponent* fires);
}  // namespace InspireFires
