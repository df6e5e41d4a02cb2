#pragma once

// The match's own steps of a scripted run: "kill": NAME takes a unit to 0 hit points from the
// player's first hero. NAME is an object (the unit on it or below it) or "red hero N" /
// "blue hero N" (the bootstrap's team lists, from 1).
void RegisterMatchScriptSteps();
