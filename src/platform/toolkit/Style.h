// Private to the platform layer: the look of the controls, the same on every desktop.
#pragma once

void InstallStyle();
