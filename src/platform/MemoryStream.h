// A file's bytes in memory, on their way to a decoder or to the sound output.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

class TMemoryStream {
public:
    std::size_t Size() const { return bytes_.size(); }
    void SetSize(std::size_t size) { bytes_.resize(size); }

    std::span<char> Memory() { return bytes_; }
    std::span<const char> Memory() const { return bytes_; }

private:
    std::vector<char> bytes_;
};
