#pragma once

#include <string>

// Where the Demon's skills find their parts in the hero's model, below its "Graphics".
namespace NetDemonParts {
inline constexpr const char* kChest = "Eletric DemonPelvis/Eletric DemonSpine1/Eletric DemonSpine2/Eletric DemonSpine3/Eletric DemonRibcage/";
inline constexpr const char* kLeftPalm = "Eletric DemonLCollarbone/Eletric DemonLUpperarm/Eletric DemonLForearm/Eletric DemonLPalm/";
inline constexpr const char* kRightPalm = "Eletric DemonRCollarbone/Eletric DemonRUpperarm/Eletric DemonRForearm/Eletric DemonRPalm/";

inline std::string LeftHand(const char* part) { return std::string("Graphics/") + kChest + kLeftPalm + part; }
inline std::string RightHand(const char* part) { return std::string("Graphics/") + kChest + kRightPalm + part; }
}  // namespace NetDemonParts
