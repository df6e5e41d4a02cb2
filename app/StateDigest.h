#pragma once

#include <string>

namespace Brightmarch {

// Writes the state of every object of the loaded scenes to PATH, one line an object in scene and
// hierarchy order: its name, activity, layer, world position and rotation as exact hexadecimal
// floats, and for a unit its hit points. Two runs of one seed and script that play the same give
// the same file byte for byte, so a change meant to keep the game's behaviour is checked by
// comparing the digests taken before and after it. False when the file cannot be written.
bool WriteStateDigest(const std::string& path);

}  // namespace Brightmarch
