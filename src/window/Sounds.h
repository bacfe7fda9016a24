// The archive entries of the window's sounds.
#pragma once

#include "platform/CodePage.h"

// These are lookup names, so a change here needs the same change in the archive.
inline constexpr const char* kWordsInstructionSound =
    "Proszę ustawić wyrazy w odpowiednim porządku.wav"_pl;
inline constexpr const char* kPicturesInstructionSound =
    "Proszę ustawić wyrazy i obrazki w odpowiednim porządku.wav"_pl;
inline constexpr const char* kPleaseCorrectSound = "proszę poprawić.wav"_pl;
inline constexpr const char* kTimeUpSound = "minął czas.wav"_pl;
inline constexpr const char* kRightOrderSound = "prawidłowe wykonanie.wav"_pl;
// The names above contain Polish letters and carry the _pl suffix; the two pings are plain ASCII.
inline constexpr const char* kRightPingSound = "_ping_dobrze.wav";
inline constexpr const char* kWrongPingSound = "_ping_zle.wav";
