#pragma once

// Starts and stops SDL's audio, which the answer sounds and FluidSynth's SDL2 driver play on.
// SDL is kept from taking over the termination signals: a program asked to end by the session
// or by `kill` must end, not wait for an SDL event loop it does not run.
bool StartSdlAudio();
void StopSdlAudio();
