/*
 * Turns a line into a MaterialLine by splitting it at blanks, classifying the tokens, and feeding
 * those of a sentence one by one to a SentenceReader. The reader writes straight into the line's
 * item, and "#" moves it on to the next word order. Finish must follow the last token, because the
 * tile count, the picture paths and the borrowed markers are settled there.
 */
#include "engine/MaterialLine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Two separators in a row have an empty token between them; one at the end has none after it.
std::vector<AnsiString> Split(std::string_view text, std::string_view separators) {
    std::vector<AnsiString> tokens;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        tokens.push_back(Trim(text.substr(0, end)));
        // The last token has no separator behind it, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return tokens;
}

// The label ends with its first dot or comma, so a word glued to it stays.
AnsiString WithoutLabel(const AnsiString& token) {
    // "3.Ala" leaves "Ala". "3." leaves an empty token, which ParseMaterialLine skips, and so does
    // a first token without dot or comma.
    const std::size_t end = token.find_first_of(".,");
    return end == AnsiString::npos ? "" : Trim(token.substr(end + 1));
}

class SentenceReader {
public:
    SentenceReader(MaterialLine& line, Material material)
        : line_(line), item_(line.Item), withPictures_(material == kWordsAndPictures) {}

    void Read(const AnsiString& token) {
        // Tested before markersDue_, so after two pictures in a row the markers are still due.
        // With words only, a bracketed token is read as a word.
        if (withPictures_ && token.find('[') != AnsiString::npos) {
            ReadPicture(token);
        } else if (std::exchange(markersDue_, false)) {
            ReadMarkers(token);
        } else if (token == "#") {
            item_.NextVariant();
            // NextVariant stops at the last variant while Orders counts on, so Orders can exceed
            // kMaxVariants.
            ++line_.Orders;
            words_ = 0;
        } else if (token != "/") {
            ReadWord(token);
        }
    }

    void Finish() {
        item_.SetTileCount(0, words_);
        if (!withPictures_) return;
        item_.MakePicturePaths();
        item_.FillMarkersFromVariants();
    }

private:
    void ReadWord(const AnsiString& token) {
        const bool reflexive = token == "się"_pl || token == "się,"_pl;
        if (reflexive && words_ > 0) {
            // "myje" and "się" become the one word "myje się" and share a tile, so this works even
            // when all 21 places are taken.
            item_.SetWord(item_.GetWord(words_ - 1) + " " + token, words_ - 1);
        } else if (words_ < CCwVerboTile::kMaxWords) {
            item_.SetWord(token, words_++);
            line_.LeadingReflexive |= reflexive;
        } else {
            line_.Kind = LineKind::TooManyWords;
        }
    }

    void ReadPicture(const AnsiString& token) {
        AnsiString name = token.substr(token.find('[') + 1);
        if (!name.empty()) name.pop_back();  // taken to be the closing bracket
        // An empty name means a free slot. That holds only until Finish, since MakePicturePaths
        // changes empty names too. A third picture is counted but its name is dropped.
        AnsiString& slot = item_.Picture1.empty() ? item_.Picture1 : item_.Picture2;
        if (slot.empty()) slot = name;
        ++line_.PictureTokens;
        markersDue_ = true;
    }

    void ReadMarkers(const AnsiString& list) {
        int count = 0;
        for (const AnsiString& marker : Split(list, ",")) {
            // An empty marker raises here, before back() could be called on an empty string.
            const int number = StrToInt(marker.substr(0, marker.size() - 1));
            if (count == CCwVerboTile::kMaxPictures) {
                line_.Kind = LineKind::TooManyMarkers;
                return;
            }
            // "3a" gives position 2 and letter 'a'. Zero or a negative number gives -1, which is
            // kNone.
            item_.SetMarkerPos(count, std::max(number, 0) - 1);
            item_.SetMarkerChar(count++, marker.back());
        }
        item_.SetMarkerCount(count);
        line_.MarkersInFirstOrder |= line_.Orders == 1;
    }

    MaterialLine& line_;
    CCwVerboTile& item_;
    bool withPictures_;
    int words_ = 0;  // in the current order
    bool markersDue_ = false;
};

LineKind Classify(const std::vector<AnsiString>& tokens) {
    if (tokens.empty()) return LineKind::Blank;
    // Tested before the count, because a level line may have fewer than three tokens.
    if (tokens.front() == "POZIOM") return LineKind::Level;
    return tokens.size() < 3 ? LineKind::TooFewTokens : LineKind::Sentence;
}

}  // namespace

MaterialLine ParseMaterialLine(std::string_view text, Material material) {
    MaterialLine line;
    if (text.size() > MaterialLine::kMaxLength) {
        line.Kind = LineKind::TooLong;
        return line;
    }
    std::vector<AnsiString> tokens = Split(Trim(text), " \t\r");
    line.Kind = Classify(tokens);
    if (line.Kind != LineKind::Sentence) return line;

    tokens.front() = WithoutLabel(tokens.front());
    SentenceReader reader(line, material);
    for (const AnsiString& token : tokens) {
        if (!token.empty()) reader.Read(token);
    }
    reader.Finish();
    return line;
}

// Read as words only, no line can raise.
bool IsLevelLine(std::string_view text) {
    return ParseMaterialLine(text, kWordsOnly).Kind == LineKind::Level;
}
