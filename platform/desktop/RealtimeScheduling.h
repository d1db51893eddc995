#pragma once

#include <sys/types.h>

// Gives a thread of this process real-time scheduling as far as the system grants it to the
// user: the wanted priority, or the highest within the user's limit (RLIMIT_RTPRIO), else what
// the RealtimeKit service grants where it runs. Otherwise the thread stays as it was.
void askRealtimeScheduling(pid_t thread, int wantedPriority);
