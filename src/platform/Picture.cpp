/*
 * Decodes BMP and JPEG bytes into pixels that graphics share by pointer. A failed load raises
 * before Assign, so the picture keeps its old graphic.
 */
#include "platform/Picture.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/toolkit/Painting.h"

TSize TGraphic::Size() const {
    return pixels_ ? TSize{pixels_->Image().width(), pixels_->Image().height()} : TSize{};
}

void TGraphic::Decode(std::span<const char> bytes, const char* format) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);  // a camera only notes which way up it was held

    // The size is asked for before decoding, so an oversized picture is refused before its pixels
    // are read. An unknown size is -1 by -1, passes the limit as 1 and is caught as empty below.
    const QSize size = reader.size();
    if (qint64{size.width()} * size.height() > kMaxPixels) {
        throw EGraphicTooLarge("Obrazek jest za duży."_pl);
    }
    QImage image = size.isEmpty() ? QImage() : reader.read();
    if (image.isNull()) throw EInvalidGraphic("Nie można odczytać obrazka."_pl);
    pixels_ = std::make_shared<TPixels>(std::move(image));
}

void TPicture::Assign(const TGraphic& graphic) {
    // Compares the shared pixels, not their content: loading the same file again does run
    // OnChange.
    if (graphic_.pixels_ == graphic.pixels_) return;
    graphic_ = graphic;
    if (OnChange) OnChange();
}

void TPicture::LoadFromFile(const std::filesystem::path& path) {
    const AnsiString extension = AnsiLowerCase(path.extension().native());
    if (extension != ".bmp" && extension != ".jpg" && extension != ".jpeg") {
        throw EInvalidGraphic("Nieznany format obrazka.");
    }
    TGraphic graphic;
    // An unreadable file becomes empty bytes, which Decode refuses with EInvalidGraphic.
    graphic.Decode(ReadFile(path).value_or(""), extension == ".bmp" ? "bmp" : "jpeg");
    Assign(graphic);
}
