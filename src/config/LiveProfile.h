#pragma once

#include "config/Profile.h"

// The live profile, made on first use.
inline Profile& LiveProfile() {
  Profile* profile = Profile::instance();
  return profile ? *profile : Profile::Create();
}
