#pragma once

// What the outside services answer for the game library below them: the achievements and
// leaderboard screens of the game services.
void InstallOutsideServices();
