// The sounds of the data file, as wave files. Both raise std::runtime_error.
#pragma once

#include <QString>
#include <initializer_list>

// In Polish, unhurried.
void WriteSpeech(const QString& path, const QString& text);

// A few soft, bell-like notes one after another, given in hertz.
void WritePing(const QString& path, std::initializer_list<double> notes);
