/*
 * Decides by the entry's type which decoder to try, and turns a failure into advice for whoever
 * made the file. Pictures are really decoded and the result is thrown away; waves are put to
 * IsPlayableWave.
 */
#include "tools/MediaCheck.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/Sound.h"

namespace {

// Graphic is the decoder class, and format only its name for the message. The two exceptions are
// told apart because one calls for scaling down and the other for saving anew. Any other exception
// passes through.
template <class Graphic>
std::optional<std::string> CheckPicture(std::string_view bytes, const std::string& format) {
    TMemoryStream stream;
    stream.SetSize(bytes.size());
    std::ranges::copy(bytes, stream.Memory().begin());
    try {
        Graphic().LoadFromStream(stream);
        return std::nullopt;
    } catch (const EGraphicTooLarge&) {
        return "a picture of more than " + IntToStr(TGraphic::kMaxPixels / 1'000'000) +
               " million pixels; scale it down";
    } catch (const EInvalidGraphic&) {
        return "not a readable " + format + " picture; save it as " + format +
               " from a picture editor, as renaming is not enough";
    }
}

}  // namespace

std::optional<std::string> CheckMedia(EntryType type, std::string_view bytes) {
    if (type == EntryType::Jpeg) return CheckPicture<TJPEGImage>(bytes, "JPEG");
    if (type == EntryType::Bitmap) return CheckPicture<TBitmap>(bytes, "BMP");
    if (type == EntryType::Wave && !IsPlayableWave(bytes)) {
        return "not a wave that can be played; save it as 16-bit PCM WAV, mono or stereo, 44100 Hz";
    }
    return std::nullopt;
}
