// Decoded pictures, and the picture that an image control shows.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "platform/Geometry.h"
#include "platform/MemoryStream.h"

class TPixels;

// Copies share their pixels. Loading raises EInvalidGraphic for bytes that do not decode or that
// declare too large a size. It needs no display.
class TGraphic {
public:
    // Room for a camera's photograph, and still below 128 MB once decoded.
    static constexpr int kMaxPixels = 32'000'000;

    bool Empty() const { return !pixels_; }
    TSize Size() const;

protected:
    void Decode(std::span<const char> bytes, const char* format);

private:
    friend class TCanvas;
    friend class TPicture;

    std::shared_ptr<TPixels> pixels_;
};

class TBitmap : public TGraphic {
public:
    void LoadFromStream(const TMemoryStream& stream) { Decode(stream.Memory(), "bmp"); }
};

class TJPEGImage : public TGraphic {
public:
    void LoadFromStream(const TMemoryStream& stream) { Decode(stream.Memory(), "jpeg"); }
};

class TPicture {
public:
    std::function<void()> OnChange;

    const TGraphic& Graphic() const { return graphic_; }
    void Assign(const TGraphic& graphic);
    void Clear() { Assign({}); }
    // The file's extension chooses the decoder. Raises EInvalidGraphic.
    void LoadFromFile(const std::filesystem::path& path);

private:
    TGraphic graphic_;
};
