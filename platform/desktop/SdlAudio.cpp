/*
 * Starts SDL's audio without SDL's signal handlers, and stops it again.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

bool StartSdlAudio()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void StopSdlAudio()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
