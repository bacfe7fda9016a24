// Private to the platform layer: the part of SDL that plays sound. The library brings some thirty
// others along, which would make up a sixth of the start-up, so it is loaded at the first sound.
#pragma once

#include <SDL.h>
#include <dlfcn.h>

struct TSdl {
    // Null when SDL is not installed. It is never unloaded.
    void* Library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);

    // NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name
#define FROM_LIBRARY(name) \
    decltype(&SDL_##name) name = reinterpret_cast<decltype(name)>(dlsym(Library, "SDL_" #name))
    FROM_LIBRARY(SetHint);
    FROM_LIBRARY(InitSubSystem);
    FROM_LIBRARY(Quit);
    FROM_LIBRARY(Delay);
    FROM_LIBRARY(RWFromConstMem);
    FROM_LIBRARY(LoadWAV_RW);
    FROM_LIBRARY(FreeWAV);
    FROM_LIBRARY(OpenAudioDevice);
    FROM_LIBRARY(PauseAudioDevice);
    FROM_LIBRARY(GetAudioDeviceStatus);
    FROM_LIBRARY(CloseAudioDevice);
    FROM_LIBRARY(QueueAudio);
    FROM_LIBRARY(GetQueuedAudioSize);
    FROM_LIBRARY(ClearQueuedAudio);
#undef FROM_LIBRARY
    // NOLINTEND(bugprone-macro-parentheses)
};
