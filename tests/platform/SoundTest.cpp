// The real sound output. It picks its driver once, so each test has a process of its own.
#include <cstdlib>

#include "platform/Files.h"
#include "platform/Sound.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

namespace {

// Exits with the number of the first step that went wrong.
int PlayToDisk(const std::filesystem::path& heard, const std::filesystem::path& onDisk) {
    Seams().Sound = nullptr;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    for (const std::string& broken : {std::string(), std::string("RIFF"), WaveFile("aa", 1)}) {
        if (PlaySoundA(broken, SND_MEMORY) != 0) return 1;
    }
    if (FileExists(heard)) return 2;
    if (PlaySoundA(WaveFile(std::string(441'000, 'L')), SND_MEMORY | SND_ASYNC) == 0) return 3;
    return sndPlaySoundA(onDisk, SND_SYNC) == 0 ? 4 : 0;
}

TEST(SoundDeathTest, AWaveIsHeardAndStopsTheOneBefore) {
    Sandbox sandbox;
    const std::string samples(6000, 'S');
    sandbox.Write("short.wav", OfUnknownLength(WaveFile(samples + std::string(8192, '\0'))));
    EXPECT_EXIT(std::exit(PlayToDisk(sandbox.Folder / "heard", sandbox.Folder / "short.wav")),
                testing::ExitedWithCode(0), "");

    const std::string heard = ReadFile(sandbox.Folder / "heard").value_or("");
    EXPECT_NE(heard.find(samples), std::string::npos);
    EXPECT_LT(std::ranges::count(heard, 'L'), 220'000);
}

TEST(SoundDeathTest, WithoutADevicePlayingAnswersZero) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EXIT(std::exit(PlaySoundA(WaveFile("aa"), SND_MEMORY)), testing::ExitedWithCode(0), "");
}

}  // namespace
