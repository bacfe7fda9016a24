// Plays wave files, one at a time. The sound device is opened at the first sound.
#pragma once

#include <filesystem>
#include <span>

inline constexpr unsigned SND_SYNC = 0;
inline constexpr unsigned SND_ASYNC = 1;  // return at once rather than at the sound's end
inline constexpr unsigned SND_MEMORY = 4;

// Stops the sound that is playing, and plays the wave if the flags hold SND_MEMORY. Answers 0 when
// the wave is broken or there is no device.
int PlaySoundA(std::span<const char> wave, unsigned flags);
// The same for a file on disk.
int sndPlaySoundA(const std::filesystem::path& path, unsigned flags);

// Whether PlaySoundA would take the wave, given a device. This opens none.
bool IsPlayableWave(std::span<const char> wave);

inline void StopSound() { PlaySoundA({}, 0); }
