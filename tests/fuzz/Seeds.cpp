// Writes the inputs that the fuzzers start from into FOLDER/archive and FOLDER/material.
#include <filesystem>
#include <fstream>

#include "support/Archives.h"

// Returns 2 unless there is exactly one argument, 0 once both seeds are written, and 1 if a write
// fails.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const auto write = [folder = std::filesystem::path(argv[1])](const char* fuzzer,
                                                                 const std::string& bytes) {
        // Opening an ofstream does not create missing directories, so they are made first; one
        // that already exists is no error.
        std::filesystem::create_directories(folder / fuzzer);
        return std::ofstream(folder / fuzzer / "seed", std::ios::binary)
            .write(bytes.data(), bytes.size())
            .good();
    };
    const std::string archive = ArchiveOf({{"a.txt", "text"},
                                           {"b.bmp", PictureFile("bmp", {2, 2}, clRed)},
                                           {"c.jpg", PictureFile("jpeg", {2, 2}, clRed)},
                                           {"d.wav", WaveFile("samples!")},
                                           {"e.wav", OfUnknownLength(WaveFile("samples!"))}});
    const char* const lines =
        "1. Kot myje się / łapą [kot] [a] 1R,3C # łapą Kot myje się\r\n2.a b c"_pl;
    // The conditional covers the whole && expression, and a failed archive write skips the
    // material one.
    return write("archive", archive) && write("material", LevelsOf(lines, 2)) ? 0 : 1;
}
