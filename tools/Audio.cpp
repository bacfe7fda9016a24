/*
 * Makes wave files by two separate routes. Speech is left to the espeak-ng program, which writes
 * the file itself. Pings are computed here: for each sample the notes sounding at that moment are
 * added up, and the finished buffer goes out behind a PCM header written field by field.
 */
#include "tools/Audio.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

// The speech synthesiser's, so that the sound device never has to change its format.
constexpr int kSampleRate = 22050;

constexpr double kNoteSpacing = 0.14;  // seconds
constexpr double kNoteLength = 0.45;

// Time counts from the note's own start. Outside its length the note is silent, so a caller may
// ask about a moment before it begins or after it ends.
double Note(double hertz, double time) {
    if (time < 0 || time > kNoteLength) return 0;
    const double attack = std::min(time / 0.012, 1.0);
    const double fade = std::pow(1 - time / kNoteLength, 3);
    const double phase = 2 * std::numbers::pi * hertz * time;
    return 0.25 * attack * fade * (std::sin(phase) + 0.25 * std::sin(2 * phase));
}

void WriteWave(const QString& path, const std::vector<qint16>& samples) {
    constexpr quint16 kPcm = 1;
    constexpr quint16 kChannels = 1;
    constexpr quint16 kSampleBytes = sizeof(qint16);
    const auto dataBytes = static_cast<quint32>(samples.size() * kSampleBytes);

    // Output is kept aside until commit(), which also reports an earlier failure to open or write.
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 44 bytes of header less the first 8, then the samples.
    out << quint32{36 + dataBytes};
    out.writeRawData("WAVEfmt ", 8);
    out << quint32{16} << kPcm << kChannels << quint32{kSampleRate}
        << quint32{kSampleRate * kSampleBytes} << kSampleBytes << quint16{8 * kSampleBytes};
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const qint16 sample : samples) out << sample;
    if (!file.commit()) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void WriteSpeech(const QString& path, const QString& text) {
    QProcess speaker;
    speaker.start("espeak-ng", {"-v", "pl", "-s", "140", "-b", "1", "--stdin", "-w", path});
    // Text sent through standard input cannot be taken for an option. Closing the channel tells
    // the program that no more will come.
    speaker.write(text.toUtf8() + '\n');
    speaker.closeWriteChannel();
    if (!speaker.waitForFinished() || speaker.exitCode() != 0 || !QFile::exists(path)) {
        throw std::runtime_error("espeak-ng could not say: " + text.toStdString());
    }
}

void WritePing(const QString& path, std::initializer_list<double> notes) {
    // Three notes last 0.14 * 2 + 0.45 = 0.73 s, which makes 16096 samples.
    const double length = kNoteSpacing * static_cast<double>(notes.size() - 1) + kNoteLength;
    std::vector<qint16> samples(static_cast<std::size_t>(length * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double time = static_cast<double>(i) / kSampleRate;
        double level = 0;
        for (const double hertz : notes) {
            level += Note(hertz, time);
            // Each note starts one spacing after the one before, so its clock is negative until it
            // begins.
            time -= kNoteSpacing;
        }
        // Overlapping notes have largely faded, so the sum stays below 0.45 and fits 16 bits.
        samples[i] = static_cast<qint16>(std::lround(level * 32767));
    }
    WriteWave(path, samples);
}
