#pragma once

// What the configuration answers for the outside services below it: the live profile's values
// and the configured switches and prices.
void InstallConfigServices();
