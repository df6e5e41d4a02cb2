#pragma once

// What the player control answers for the units: the controlled hero, its target, the skill
// buttons and the portraits.
void InstallControlServices();
