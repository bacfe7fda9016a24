/*
 * Decodes wave files in memory and queues their samples on one SDL audio device. The play
 * functions choose the replaceable output or the shared sound card, stop what is playing and then
 * start the new wave. The card sets up SDL at its first decode, corrects the chunk lengths,
 * decodes, checks the format, and reopens the device if the format differs or the device is no
 * longer playing.
 */
#include "platform/Sound.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "platform/Files.h"
#include "platform/Seams.h"
#include "platform/toolkit/Sdl.h"

namespace {

// The decoder would allocate whatever a chunk claims to hold, and a recording that was written to
// a pipe claims gigabytes. Answers the wave with no claim beyond its end, or nothing for no wave.
std::string WithHonestLengths(std::string_view file) {
    // The RIFF tag, a length and the form type, four bytes each.
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;  // a tag and a length
    if (file.size() < kFileHeader || !file.starts_with("RIFF")) return "";

    std::string wave(file);
    // The offset body points just past a chunk's header, so the chunk's length field is the four
    // bytes before it.
    for (std::size_t body = kFileHeader + kChunkHeader; body <= wave.size();) {
        Uint32 length = 0;
        char* const field = &wave[body - sizeof length];
        std::memcpy(&length, field, sizeof length);
        // In a file of 100 bytes, a chunk whose body starts at 20 can claim at most 80.
        length = std::min<std::size_t>(SDL_SwapLE32(length), wave.size() - body);
        // Chunks are padded to an even length: after 5 bytes at offset 20 the next body starts at
        // 34. The step comes before the swap back to file order, which may change the number.
        body += length + length % 2 + kChunkHeader;
        length = SDL_SwapLE32(length);
        std::memcpy(field, &length, sizeof length);
    }
    return wave;
}

struct DecodedWave {
    SDL_AudioSpec Format;
    std::unique_ptr<Uint8, void (*)(Uint8*)> Samples;
    Uint32 Length;
};

class SoundCard : public TSoundOutput {
public:
    ~SoundCard() override {
        // The device has to be closed before SDL quits. The member sdl_ is destroyed after this
        // body, so its functions can still be called here.
        CloseDevice();
        if (started_) sdl_->Quit();
    }

    // Nothing for a wave that is broken, or that no device would take.
    std::optional<DecodedWave> Decode(std::span<const char> file) {
        const std::string wave = WithHonestLengths({file.data(), file.size()});
        if (wave.empty() || wave.size() > std::numeric_limits<int>::max()) return std::nullopt;
        if (!sdl_) sdl_.emplace();
        if (!sdl_->Library) return std::nullopt;

        SDL_AudioSpec format{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        SDL_RWops* source = sdl_->RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
        // SDL_TRUE lets SDL close the source, also when loading fails.
        if (!sdl_->LoadWAV_RW(source, SDL_TRUE, &format, &samples, &length)) return std::nullopt;
        // Takes ownership of the samples before the format checks, so that a refusal below frees
        // them too.
        DecodedWave decoded{format, {samples, sdl_->FreeWAV}, length};

        if (format.freq < kLowestRate || format.freq > kHighestRate) return std::nullopt;
        if (format.channels > kMostChannels) return std::nullopt;
        return decoded;
    }

    bool Play(std::span<const char> file, bool wait) override {
        const std::optional<DecodedWave> wave = Decode(file);
        if (!wave || !OpenDevice(wave->Format)) return false;
        if (sdl_->QueueAudio(device_, wave->Samples.get(), wave->Length) != 0) return false;
        // The queue empties as the device plays. A device that fails meanwhile might never empty
        // it, so its status ends the wait as well.
        while (wait && sdl_->GetQueuedAudioSize(device_) > 0 &&
               sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING) {
            sdl_->Delay(10);
        }
        return true;
    }

    void Stop() override {
        if (device_ != 0) sdl_->ClearQueuedAudio(device_);
    }

private:
    static constexpr int kLowestRate = 4000;
    static constexpr int kHighestRate = 192'000;
    static constexpr int kMostChannels = 8;

    // The device stays open for as long as the sounds keep their format.
    bool OpenDevice(SDL_AudioSpec format) {
        if (device_ != 0 && sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING &&
            format.freq == format_.freq && format.format == format_.format &&
            format.channels == format_.channels) {
            return true;
        }
        CloseDevice();
        sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // signals are the host's
        started_ = started_ || sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started_) return false;

        format.samples = 2048;  // an open device wakes up for each such block, also in silence
        format_ = format;
        // With no format changes allowed, SDL converts to what the hardware wants, and the decoded
        // samples can be queued as they are.
        device_ = sdl_->OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        // SDL opens a device paused.
        if (device_ != 0) sdl_->PauseAudioDevice(device_, SDL_FALSE);
        return device_ != 0;
    }

    void CloseDevice() {
        if (device_ != 0) sdl_->CloseAudioDevice(device_);
        device_ = 0;
    }

    std::optional<TSdl> sdl_;
    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    // The format last asked for, compared only while device_ is not 0.
    SDL_AudioSpec format_{};
};

SoundCard& Card() {
    static SoundCard card;
    return card;
}

}  // namespace

int PlaySoundA(std::span<const char> wave, unsigned flags) {
    TSoundOutput& output = Seams().Sound ? *Seams().Sound : Card();
    // Stopping comes before the flags are looked at, so a call without SND_MEMORY, such as
    // StopSound's, just silences the output and answers 1.
    output.Stop();
    if ((flags & SND_MEMORY) == 0) return 1;
    return output.Play(wave, (flags & SND_ASYNC) == 0) ? 1 : 0;
}

int sndPlaySoundA(const std::filesystem::path& path, unsigned flags) {
    const std::optional<std::string> wave = ReadFile(path);
    // SND_MEMORY is added because the file is now bytes in memory; without it PlaySoundA would
    // only stop the sound.
    return wave ? PlaySoundA(*wave, flags | SND_MEMORY) : 0;
}

// Asks the card even when the output is replaced, since decoding needs no device.
bool IsPlayableWave(std::span<const char> wave) { return Card().Decode(wave).has_value(); }
