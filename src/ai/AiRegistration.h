#pragma once

// What the lanes and the computer heroes' brains answer for the units: the lanes' waypoints and
// the brains' orders.
void InstallAiServices();
