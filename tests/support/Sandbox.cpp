/*
 * Runs a test on virtual time and in a temporary folder of its own. The constructor points the
 * global seams at this object and the destructor resets them, so only one Sandbox can be in effect
 * at a time. Time stands still until a test advances the clock, which fires the due timers on the
 * way.
 */
#include "support/Sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

void VirtualClock::Advance(std::int64_t milliseconds) {
    const std::int64_t end = now_ + milliseconds;
    while (!due_.empty()) {
        // Searched anew each round, since a handler may start or stop timers. Equal due times go
        // by start number.
        auto& [timer, due] = *std::ranges::min_element(due_, {}, [](auto& t) { return t.second; });
        if (due.first > end) break;
        now_ = due.first;
        // Must precede Fire: a handler that stops its timer erases the entry that this reference
        // points into.
        due.first += timer->Interval();
        timer->Fire();
    }
    // A nested call from a handler may already have gone past this end.
    now_ = std::max(now_, end);
}

void VirtualClock::SetTimeOfDay(int hour, int minute, int second) {
    now_ = ((hour * 60 + minute) * 60 + second) * 1000;
}

TDateTime VirtualClock::Now() { return kFirstDay + static_cast<double>(now_) / kMSecsPerDay; }

Sandbox::Sandbox() {
    // The blank and the non-ASCII letters make every test use a difficult path.
    std::string pattern = fs::temp_directory_path() / "verbotile-żółw-日本 XXXXXX";
    Folder = mkdtemp(pattern.data());
    Seams() = {&Clock, &Sounds, [this](const TMessageBox& box) { Boxes.push_back(box); }, Folder,
               TSize{1024, 768}};
}

Sandbox::~Sandbox() {
    Seams() = {};
    fs::remove_all(Folder);
}

void Sandbox::Write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((Folder / name).parent_path());
    std::ofstream(Folder / name, std::ios::binary) << bytes;
}

std::vector<AnsiString> Sandbox::Log() const {
    std::vector<AnsiString> lines;
    std::ifstream file(Folder / "Log/lvo_VerboTile" / (DateToStr(Now()) + ".log"));
    for (AnsiString line; std::getline(file, line);) {
        // Drops a time such as "10:00:00 > ", 8 + 3 characters; other lines stay whole.
        lines.push_back(line.find(" > ") == 8 ? line.substr(11) : line);
    }
    return lines;
}
