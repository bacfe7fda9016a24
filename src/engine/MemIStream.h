// A text entry of the archive, or a file on disk, held in memory behind an input stream.
#pragma once

#include <istream>
#include <streambuf>
#include <string>

#include "engine/ResDatFile.h"

class memistream : private std::streambuf {
public:
    // What is missing reads as a single NUL. What cannot be read leaves the stream bad and empty.
    memistream(const RESDATFILE& archive, const AnsiString& name, bool fromDisk = false);

    std::istream Stream{this};
    int Length = 0;

private:
    std::string Buffer;
};
