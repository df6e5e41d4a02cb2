#pragma once

// What the texts answer for the popup service below them: titles and captions by key.
void InstallLocalizationServices();
