// Turns the sources in data/ into a folder of archive entries, ready for verbotile-pack.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "bar/UntControlPanel.h"
#include "engine/ThisScenario.h"
#include "tools/Audio.h"
#include "tools/Drawing.h"
#include "tools/MaterialSource.h"
#include "window/Sounds.h"

namespace {

// Turns a failed step into an exception, which main prints before it gives up.
void Require(bool done, const QString& failure) {
    if (!done) throw std::runtime_error(failure.toStdString());
}

// The lines "key = value" of a file, without its comments.
std::vector<std::pair<QString, QString>> ReadList(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly | QIODevice::Text), "cannot read " + path);
    std::vector<std::pair<QString, QString>> list;
    // The number is raised for skipped lines too, since continue still runs the loop's increment.
    // A message therefore names the line as an editor counts it.
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList parts = line.split('=');
        // A second "=" makes three parts and is refused, while "name =" passes with an empty
        // value. Names are not compared, so a repeated one appears twice in the list, in file
        // order.
        Require(parts.size() == 2, QString("%1:%2: not \"key = value\"").arg(path).arg(number));
        list.emplace_back(parts[0].trimmed(), parts[1].trimmed());
    }
    return list;
}

// Entry names are in the module's code page and separate folders with backslashes. Here they
// become UTF-8 paths below the output folder.
QString EntryPath(const QDir& entries, const AnsiString& name) {
    return entries.filePath(QString::fromStdString(AnsiToUtf8(name)).replace('\\', '/'));
}

void Save(const QImage& image, const QString& path) {
    // With no format given, Qt goes by the extension of the path, so the entry's name decides how
    // the picture is stored.
    Require(image.save(path, nullptr, 95), "cannot write " + path);
}

void WriteMaterials(const QDir& data, const QDir& entries) {
    for (const auto& [source, material] :
         {std::pair{"words.txt", kWordsOnly},
          std::pair{"words-and-pictures.txt", kWordsAndPictures}}) {
        // The entry's name and the parsing rules both follow from the material, so a source file
        // must stay paired with its own constant.
        const QString entry = EntryPath(entries, kMaterialEntries[material]);
        const std::string text = MaterialFromSource(data.filesystemPath() / source, material);
        Require(ReplaceFile(entry.toStdString(), text), "cannot write " + entry);
    }
}

void WritePictures(const QDir& data, const QDir& entries) {
    for (const auto& [name, emoji] : ReadList(data.filePath("pictures.txt"))) {
        Save(DrawEmoji(emoji), entries.filePath("fot/" + name + ".jpg"));
    }
}

void WriteSounds(const QDir& data, const QDir& entries) {
    for (const auto& [name, text] : ReadList(data.filePath("prompts.txt"))) {
        // The name is used as it stands, folder and extension included, unlike those in
        // pictures.txt, which get "fot/" and ".jpg" added.
        WriteSpeech(entries.filePath(name), text);
    }
    WritePing(EntryPath(entries, kRightPingSound), {659.3, 784.0, 1046.5});  // high and rising
    WritePing(EntryPath(entries, kWrongPingSound), {293.7, 220.0});          // low and falling
}

void WriteBarBitmaps(const QDir& entries) {
    Save(DrawSpeaker(), EntryPath(entries, kSpeakerBitmap));
    // Both ends count: step 0 is the empty dial and kClockFullStep the full one.
    for (int step = 0; step <= kClockFullStep; ++step) {
        const QImage face = DrawClockFace(step);
        for (int tile = 0; tile < kClockTileCount; ++tile) {
            // A tile is saved only at a step that ClockTileStep gives back unchanged. At other
            // steps it gets no file, so ClockTileStep and ClockTileNames must agree on which files
            // exist.
            if (ClockTileStep(step, tile) != step) continue;
            const TBounds area = ClockTileBounds(tile, face.width());
            Save(face.copy(area.Left, area.Top, area.Width, area.Height),
                 EntryPath(entries, ClockTileNames(step, tile)));
        }
    }
}

}  // namespace

// The try block spans the whole body, so a failure anywhere ends in a message and exit code 1.
// What was already written stays in the folder.
int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: verbotile-entries DATA_FOLDER NEW_FOLDER\n";
        return 2;
    }
    const QDir data(QFile::decodeName(argv[1]));
    const QDir entries(QFile::decodeName(argv[2]));
    // Has to be set before the application is constructed, because Qt picks its platform then.
    // With "offscreen" no display is needed, yet fonts and painting work.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    // Creates the output folder itself as well when it does not exist. The later steps write files
    // but make no folders.
    Require(entries.mkpath("fot") && entries.mkpath("std"), "cannot create " + entries.path());
    WriteMaterials(data, entries);
    WritePictures(data, entries);
    WriteSounds(data, entries);
    WriteBarBitmaps(entries);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
