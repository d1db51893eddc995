#pragma once

// Lets every window repaint what has changed since it last painted, and runs nothing else:
// input, timers, posted events, close requests and activation all stay queued, in their
// order, for the next time events are handled. A blocking wait calls this between its
// sleeps, so that lit keys and labels show while a timed sequence plays.
void RunPaintingOnly();
