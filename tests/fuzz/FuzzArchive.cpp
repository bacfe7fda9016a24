// Any bytes as a data file, with every entry taken as every kind.
#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>

#include "engine/MemIStream.h"
#include "platform/Exceptions.h"
#include "platform/Sound.h"
#include "support/Archives.h"
#include "support/Sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sandbox sandbox;
    [[maybe_unused]] static const bool prepared = [] {
        QLoggingCategory::setFilterRules("*=false");
        Seams().Sound = nullptr;  // the real wave decoder, with no device behind it
        return setenv("SDL_AUDIODRIVER", "none", 1) == 0;
    }();

    sandbox.Write(kDataFile, {reinterpret_cast<const char*>(data), size});
    RESDATFILE archive(DataFilePath());
    if (archive.ErrorCode != 0 && !archive.Entries.empty()) std::abort();

    TImage image(nullptr);
    for (const FILEENTRY& entry : archive.Entries) {
        if (archive.FindEntry(entry.Name) == RESDATFILE::kMissing) std::abort();
        if (memistream(archive, entry.Name).Stream.bad()) std::abort();
        archive.PlayWave(entry.Name, SND_ASYNC);
        archive.LoadBitmap(entry.Name, image);
        try {
            archive.LoadJpeg(entry.Name, image);
        } catch (const EInvalidGraphic&) {
        }
    }
    return 0;
}
