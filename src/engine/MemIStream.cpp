/*
 * Fills the buffer from disk or archive, then points the stream's get area at it; setg comes last
 * because changing the buffer may move its bytes.
 */
#include "engine/MemIStream.h"

memistream::memistream(const RESDATFILE& archive, const AnsiString& name, bool fromDisk)
    : Buffer(1, '\0') {
    if (fromDisk) {
        Buffer = ReadFile(name).value_or(Buffer);
    } else if (const int index = archive.FindEntry(name); index != RESDATFILE::kMissing) {
        Buffer.resize(archive.Entries[index].Size);
        if (!archive.ReadEntry(index, Buffer)) {
            Buffer.clear();
            Stream.setstate(std::ios::badbit);
        }
    }
    Length = static_cast<int>(Buffer.size());
    setg(Buffer.data(), Buffer.data(), Buffer.data() + Buffer.size());
}
