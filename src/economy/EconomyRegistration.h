#pragma once

// What the economy answers for the popup service below it: the daily rewards' questions.
void InstallEconomyServices();
