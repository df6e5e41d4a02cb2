#pragma once

// What the start-up and the match flow answer for the layers below them: the match clock for the
// units, the advertising and the in-match store, the match's statistics and set-up for the units,
// the match's banner for the store, and the flow's own script step ("kill").
void InstallFlowServices();
