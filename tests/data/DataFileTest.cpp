// The data file that the build has made.
#include <cstdlib>
#include <numbers>
#include <set>
#include <sstream>

#include "engine/MemIStream.h"
#include "support/Printers.h"
#include "support/Training.h"
#include "window/Sounds.h"

namespace {

// Loads the shipped archive into a training window, so the tests check the data itself through the
// program's own reader. The helpers count levels from 0 to 19; a test that fills in the window's
// level field adds 1.
class DataFile : public testing::Test, public Training {
protected:
    DataFile() { EXPECT_EQ(Load(ShippedArchive()), 0); }

    static CThisScenario& Scenario() { return Window().Scenario; }

    static std::vector<CCwVerboTile> Items(int generalLevel) {
        // The tens pick the group and the units the level in it: 13 is Levels[1].at(3).
        const auto& level = Scenario().Levels[generalLevel / 10].at(generalLevel % 10);
        std::vector<CCwVerboTile> items;
        for (int index = 0; index < level.Count(); ++index) items.push_back(level.Item(index));
        return items;
    }

    // Takes the item by value, so SetVariant changes a copy and the caller's item keeps its order.
    // An order that the sentence lacks gives an empty list, which the callers test for.
    static Words Order(CCwVerboTile item, int order) {
        item.SetVariant(order);
        Words words;
        for (int index = 0; index < 21 && !item.GetWord(index).empty(); ++index) {
            words.push_back(item.GetWord(index));
        }
        return words;
    }

    std::string OutputOf(const std::string& command, const std::string& input) {
        // The input goes through a file, so its text needs no shell quoting. The tools must be
        // installed, as a missing one gives a non-zero status.
        Write("in", input);
        const std::string line =
            "cd '" + Folder.native() + "' && LC_ALL=C.UTF-8 " + command + " <in >out";
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
        return ReadFile(Folder / "out").value_or("");
    }
};

TEST_F(DataFile, HasTwentyLevelsOfGrowingSentences) {
    // This line heads the list of missing resources. As the last line of the log it shows that
    // nothing is listed under it.
    EXPECT_EQ(Log().back(), "Lista brakujących zasobów:"_pl);
    std::set<Words> seen;
    double previousLength = 0;
    for (int level = 0; level < 20; ++level) {
        const std::vector<CCwVerboTile> items = Items(level);
        EXPECT_GE(items.size(), 12U);
        double length = 0;
        for (const CCwVerboTile& item : items) {
            // Adds this item's share of the average: with 12 items, one of 6 tiles and no markers
            // adds 0.5.
            length +=
                (item.GetTileCount(0) + item.GetMarkerCount()) / static_cast<double>(items.size());
            EXPECT_EQ(item.GetMarkerCount() > 0, level >= 10);
            const Words first = Order(item, 0);
            EXPECT_TRUE(first[0] != AnsiLowerCase(first[0]) && first.back().ends_with('.'))
                << first[0];
            // Only the first two orders are checked for repeats, since the third, where there is
            // one, equals the first.
            for (int order = 0; order < 2 && !Order(item, order).empty(); ++order) {
                EXPECT_TRUE(seen.insert(Order(item, order)).second) << "repeated: " << first[0];
            }
            // The last order marks the words, so it has to be the one that is shown.
            EXPECT_EQ(Order(item, 2), Order(item, 1).empty() ? Words() : first);
        }
        // Levels 1 and 11 each start a new climb, so neither is compared with the level before it.
        // The 0.01 below absorbs the rounding of the summed shares.
        if (level == 0 || level == 10) previousLength = 0;
        EXPECT_GE(length, previousLength - 0.01) << "level " << level + 1;
        previousLength = length;
    }
    for (const CCwVerboTile& item : Items(9)) EXPECT_GE(item.GetTileCount(0), 13);
}

TEST_F(DataFile, ANearMissGetsOnlyItsOwnRedMarks) {
    Panel().RBAnaliza->Check();
    Panel().EPoziomMaterial->SetText("9");
    Work([&] {
        for (int task = 0; task < 12; ++task) {
            Words words = RightOrder();
            // Two neighbours change places, so with 6 tiles just columns 4 and 5 are wrong and
            // have to show a frame.
            std::swap(words[Tiles() - 2], words.back());
            Answer(words);
            for (int col = 0; col < Tiles(); ++col) {
                EXPECT_EQ(Sentence(col).Frame.Visible(), col >= Tiles() - 2) << words[0] << col;
            }
            TickUntil(esWorking);
            Press(Qt::Key_Plus, Qt::KeypadModifier);
        }
    });
}

TEST_F(DataFile, AConjunctionThatMayComeSecondIsAcceptedThere) {
    int found = 0;
    for (int level = 0; level < 20; ++level) {
        for (const CCwVerboTile& item : Items(level)) {
            Words words = Order(item, 0);
            const auto movable =
                std::ranges::find_first_of(words, Words{"więc"_pl, "zatem", "dlatego", "jednak"});
            if (movable == words.end()) continue;
            // The word after the conjunction moves in front of it, and the result must be the
            // second order that the data holds. The swap needs a following word; the last word
            // cannot match, for it ends with a full stop.
            std::iter_swap(movable, movable + 1);
            EXPECT_EQ(Order(item, 1), words);
            ++found;
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(DataFile, NoPromptMispronouncesAW) {
    // In Polish the sound [w] is written "ł", and no other letter may come out as it.
    std::istringstream prompts(ReadFile(SOURCE_FOLDER "/data/prompts.txt").value());
    int spoken = 0;
    for (std::string line; std::getline(prompts, line);) {
        if (line.starts_with('#')) continue;
        // A line is name=text. The text is what espeak-ng speaks, while the name gives the
        // spelling in which ł is counted.
        const std::size_t sign = line.find('=');
        const std::string phonemes =
            OutputOf("espeak-ng -v pl -b 1 -q --ipa --stdin", line.substr(sign + 1) + "\n");
        // In the one-byte encoding ł is a single char that std::ranges::count can match; in UTF-8
        // it would be two.
        const AnsiString name = Utf8ToAnsi(line.substr(0, sign)).value();
        EXPECT_EQ(std::ranges::count(phonemes, 'w'), std::ranges::count(name, *"ł"_pl)) << phonemes;
        ++spoken;
    }
    EXPECT_EQ(spoken, 5);
}

TEST_F(DataFile, EveryWordIsPolish) {
    AnsiString text = "bezsensss\n";  // shows that the checker is awake
    for (int level = 0; level < 20; ++level) {
        for (const CCwVerboTile& item : Items(level)) {
            for (const AnsiString& word : Order(item, 0)) text += word + "\n";
        }
    }
    // With -l hunspell prints just the words it does not know, so the planted one must come back
    // alone.
    EXPECT_EQ(OutputOf("hunspell -i utf-8 -d pl_PL -l", AnsiToUtf8(text)), "bezsensss\n");
}

TEST_F(DataFile, PicturesAreDifferentAndOnWhite) {
    TForm form(nullptr);
    form.Show();
    auto* image = CreateControl<TImage>(form);
    std::set<std::string> pictures;
    for (const FILEENTRY& entry : Scenario().ResDatFile.Entries) {
        if (entry.Type != EntryType::Jpeg) continue;
        EXPECT_EQ(Scenario().ResDatFile.LoadJpeg(entry.Name, *image), 1);
        // Setting the two low bits of each channel forgives small JPEG losses: 0xFC still counts
        // as white, 0xFB does not.
        EXPECT_EQ(PixelAt(*image, {1, 0}) | 0x030303, clWhite) << entry.Name;
        memistream bytes(Scenario().ResDatFile, entry.Name);
        // The set compares whole entries byte for byte, so a picture stored twice under different
        // names fails here.
        EXPECT_TRUE(pictures
                        .emplace(std::istreambuf_iterator<char>(bytes.Stream),
                                 std::istreambuf_iterator<char>())
                        .second);
    }
    EXPECT_GE(pictures.size(), 80U);
    EXPECT_EQ(Scenario().ResDatFile.LoadBitmap("std\\_głośnik.bmp"_pl, *image), 1);
}

TEST_F(DataFile, SoundsPlayAndEndInTime) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Seams().Sound = nullptr;
    RESDATFILE& archive = Scenario().ResDatFile;
    // The seconds until the next sound may cut it off, at the fastest tempo.
    const std::pair<const char*, double> sounds[] = {
        {kWordsInstructionSound, 6}, {kPicturesInstructionSound, 6}, {kPleaseCorrectSound, 3},
        {kTimeUpSound, 4},           {kRightOrderSound, 4},          {kRightPingSound, 1},
        {kWrongPingSound, 1}};
    for (const auto& [name, longest] : sounds) {
        // ASSERT and not EXPECT, since FindEntry gives -1 for an unknown name and that must not
        // index Entries.
        ASSERT_EQ(archive.PlayWave(name, 1), 1) << name;
        // Takes the sound as 44100 bytes a second, so an entry of 88200 bytes lasts 2 seconds.
        const double seconds = archive.Entries[archive.FindEntry(name)].Size / (2 * 22050.0);
        EXPECT_THAT(seconds, testing::AllOf(testing::Gt(0.3), testing::Lt(longest))) << name;
    }
}

TEST_F(DataFile, TheClockShowsASectorFromTwelveCounterClockwise) {
    TForm form(nullptr);
    form.SetColor(kBarColor);
    form.Show();
    auto* clock = CreateComponent<CClock>(form, &Scenario().ResDatFile);
    clock->SetClockSize(192);
    for (int step = 0; step <= 60; ++step) {
        clock->SetFraction(step / 60.0F);
        for (int tile = 0; tile < 8; ++tile) {
            EXPECT_EQ(clock->TileNames[tile], ClockTileNames(step, tile));
        }
        std::string sector;
        for (int minute = 0; minute < 60; ++minute) {
            // Samples the middle of each minute, 56 pixels from the centre at 96. Minus the sine
            // goes left from twelve: minute 0 is read at (93, 40), minute 15 at (40, 98).
            const double angle = (minute + 0.5) * std::numbers::pi / 30;
            const TColor color = PixelAt(
                *clock, {Trunc(96 - 56 * std::sin(angle)), Trunc(96 - 56 * std::cos(angle))});
            // The low byte of a TColor is red. kBarColor has 0x85 there and so counts as unfilled.
            sector += (color & 0xFF) < 0x80 ? 'x' : '.';
        }
        EXPECT_EQ(sector, std::string(step, 'x') + std::string(60 - step, '.'));
        EXPECT_EQ(PixelAt(*clock, {191, 191}), kBarColor);
        // Another size for the screenshot, with the step padded to two digits: 105 gives 05. The
        // old size must return, since the sample points above hold for 192.
        clock->SetClockSize(123);
        Screenshot(WidgetOf(*clock), "clock-" + IntToStr(100 + step).substr(1));
        clock->SetClockSize(192);
    }
}

class OnScreen : public DataFile, public testing::WithParamInterface<std::tuple<TSize, int>> {
protected:
    OnScreen() { Seams().ScreenSize = std::get<TSize>(GetParam()); }

    static void ExpectTilesFit() {
        const TBounds divider = Window().Divider().Bounds();
        for (const Row row : {Row::Pool, Row::Sentence}) {
            const int top = row == Row::Pool ? 0 : divider.Bottom();
            const int bottom = row == Row::Pool ? divider.Top : Bar().Top();
            for (int col = 0; col < Tiles(); ++col) {
                const BoardSlot slot = Window().Slot(row, col);
                const TBounds area = slot.Bounds();
                const AnsiString& word = slot.Label.Caption();
                EXPECT_TRUE(area.Top >= top && area.Bottom() <= bottom &&
                            area.Right() <= Window().Width())
                    << word;
                // A hidden slot must still lie in its area, but its text need not fit.
                if (!slot.Label.Visible()) continue;
                const TSize text = TextExtent(slot.Label.Font(), word);
                EXPECT_TRUE(text.Width <= slot.Label.Width() && text.Height <= slot.Label.Height())
                    << AnsiToUtf8(word);
            }
        }
    }

    // Whatever the shuffle and wherever the trainee puts the tiles: a line wraps only when it has
    // less room left than the widest slot takes.
    static void ExpectAnyArrangementFits() {
        int total = 0;
        int widest = 0;
        for (int col = 0; col < Tiles(); ++col) {
            const int width = std::max(Pool(col).Bounds().Width, Sentence(col).Bounds().Width) + 4;
            total += width;
            widest = std::max(widest, width);
        }
        const int room = Window().Width() - 16;
        const int lines = Task().GetMarkerCount() > 0 ? 2 : 3;
        // A line that wraps early wastes less than one widest slot, so each line but the last
        // holds at least room - widest. With room 1000, widest 150 and 3 lines, a total of 2700
        // fits.
        EXPECT_LE(total, room + (lines - 1) * (room - widest))
            << Task().GetWord(0) << " " << Task().GetWord(1);
    }
};

TEST_P(OnScreen, EverySentenceFitsAndIsRightInEachOfItsOrders) {
    Panel().CkPoziom->SetChecked(true);
    // The five starts share out the levels: start 2 takes 2, 7, 12 and 17.
    for (int level = std::get<int>(GetParam()); level < 20; level += 5) {
        const int count = static_cast<int>(Items(level).size());
        for (int order = 0; order < 2; ++order) {  // the third is the first again
            Panel().EPoziom->SetText(IntToStr(level + 1));
            Work([&] {
                for (int task = 0; task < count; ++task) {
                    ExpectTilesFit();
                    ExpectAnyArrangementFits();
                    const Words words = Order(Task().Item, order);
                    if (words.empty()) {
                        Press(Qt::Key_Plus, Qt::KeypadModifier);
                        continue;
                    }
                    Answer(words);
                    // Checked again because the answer has moved tiles to the sentence row.
                    ExpectTilesFit();
                    EXPECT_TRUE(Task().AllCorrect) << words[0] << " " << words[1];
                    TickUntil(esWorking);
                }
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, OnScreen,
                         testing::Combine(testing::Values(TSize{1024, 768}, TSize{1920, 1080}),
                                          testing::Range(0, 5)));

}  // namespace
