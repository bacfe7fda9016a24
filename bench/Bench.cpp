// Measures each figure beside its floor, and prints the two with their ratio as a table.
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Outside.h"
#include "engine/MemIStream.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/toolkit/Painting.h"
#include "support/Training.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Google Benchmark drives the rounds, but the table is built from `samples`: the benchmark
// functions append raw values under a text key, and once they have run, PrintTable looks up the
// same keys and divides one percentile by another. The keys in the two places must therefore match
// to the letter. Painting, moves, task starts and loading are timed inside this process, on the
// application and screen that main sets up. Launch and footprint start separate programs on an X
// server of their own and observe them from there.
constexpr TSize kScreen{1920, 1080};
constexpr const char* kLongestSentence =
    "1. Kiedy po bardzo długiej podróży wróciliśmy do domu, okazało się, że nasi mili sąsiedzi "
    "przez cały czas podlewali wszystkie kwiaty w ogrodzie."_pl;

std::map<std::string, std::vector<double>> samples;

// Takes the sample at the rank rounded down, without interpolation: 31 launches at 50 percent give
// index 30 * 50 / 100 = 15, the middle one, and 4200 moves at 99 percent give 4157, with 42
// samples above it.
double Percentile(const std::string& name, int percent) {
    std::vector<double> sorted = samples[name];
    // An empty list must leave here, since size() - 1 would wrap around to a huge index.
    if (sorted.empty()) return 0;
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * percent / 100];
}

// Times each round of `work` in milliseconds; `between` is not timed.
void Sample(
    benchmark::State& state, const std::string& name, const Script& work,
    const Script& between = [] {}) {
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        // Seconds for the library, which heeds them only for benchmarks registered with
        // UseManualTime; milliseconds for the table.
        state.SetIterationTime(taken.count());
        samples[name].push_back(1000 * taken.count());
        between();
    }
}

void PressAndPaint(int key, Qt::KeyboardModifiers modifiers = {}) {
    Press(key, modifiers);
    Settle();
}

// Paints a copy of the board's tiles with nothing but the toolkit, anew at every key.
class BareBoard : public QWidget {
public:
    // Reads the live tiles through Training's static functions, so it has to be built while a
    // training runs. What it needs is kept in tiles_, and the board can then outlive that
    // training.
    BareBoard() {
        for (int col = 0; col < Training::Tiles(); ++col) {
            for (const BoardSlot& slot : {Training::Pool(col), Training::Sentence(col)}) {
                tiles_.emplace_back(ToQRect(slot.Box.Bounds()), ToQString(slot.Label.Caption()));
            }
        }
        setFont(LoadFont(Training::Pool(0).Label.Font()).Font);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(kScreen.Width, kScreen.Height);
    }

private:
    // Whatever the key, the whole board is repainted. update() only queues the paint event, so the
    // timed step has to include Settle.
    void keyPressEvent(QKeyEvent* /*event*/) override { update(); }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::green);
        painter.setBrush(Qt::white);
        for (const auto& [box, word] : tiles_) {
            painter.drawRect(box);
            painter.drawText(box, Qt::AlignCenter, word);
        }
    }

    std::vector<std::pair<QRect, QString>> tiles_;
};

void OnLongestSentence(const Script& script) {
    Training training;
    Seams().ScreenSize = kScreen;
    training.Load(TrainingArchive(LevelsOf(kLongestSentence), ""));
    Training::Panel().CkPorzadkujSekcje->SetChecked(true);  // so that every move shifts the pool
    training.Work(script);
}

void BarePainting(benchmark::State& state) {
    std::optional<BareBoard> board;
    OnLongestSentence([&] { board.emplace(); });
    board->show();
    board->activateWindow();
    Settle();
    Sample(state, "bare painting", [] { PressAndPaint(Qt::Key_Insert); });
}

// All 21 words down into the sentence, and back from its beginning: the moves that shift the most.
void WordMove(benchmark::State& state) {
    OnLongestSentence([&] {
        int moves = 0;
        // Moves 0 to 20 go down, 21 to 41 back, and 42 starts over, so 4200 rounds make 100 full
        // trips.
        const auto down = [&] { return moves / 21 % 2 == 0; };
        Settle();
        Sample(
            state, "word move", [&] { PressAndPaint(down() ? Qt::Key_Insert : Qt::Key_Delete); },
            [&] {
                // Counted first, so that down() already speaks of the coming move: after the 21st
                // it turns false, and Tab is pressed if the cursor is still in the pool.
                ++moves;
                Press(Qt::Key_Home);
                if (!down() && Training::CursorSlot().InRow == Row::Pool) Press(Qt::Key_Tab);
                Settle();
            });
    });
}

void TaskStart(benchmark::State& state) {
    Training training;
    Seams().ScreenSize = kScreen;
    training.Load(ShippedArchive());
    Training::Panel().RBRozsypankaWyrazowoObrazkowa->Check();
    Training::Panel().EPoziomMaterial->SetText("10");
    Training::Panel().EPoziomNizszy->SetText("0");  // so that skipping never changes the level
    training.Work([&] {
        Settle();
        Sample(state, "task start", [] { PressAndPaint(Qt::Key_Plus, Qt::KeypadModifier); });
    });
}

void Loading(benchmark::State& state) {
    const RESDATFILE shipped(ShippedPath());
    std::vector<TestEntry> materials;
    for (const char* name : {kWordsEntry, kPicturesEntry}) {
        memistream entry(shipped, name);
        const std::string text(std::istreambuf_iterator<char>(entry.Stream), {});
        materials.push_back({name, ""});
        for (int copy = 0; copy < state.range(); ++copy) materials.back().Data += text;
    }
    Sandbox sandbox;
    sandbox.Write(kDataFile, ArchiveOf(materials));
    CThisScenario scenario;
    Sample(
        state, "loading x" + IntToStr(state.range()), [&] { scenario.LoadMaterials(); },
        [&] {
            scenario.Reset();
            malloc_trim(0);  // or only the smaller material would find its memory ready
        });
}

// The host runs from a copy, so that its log and its settings leave the build alone.
struct Stage : Sandbox {
    // Runs after the members are set up, so the X server already has its files in Folder. fs::copy
    // takes the files but not the subfolders, and throws if a name is already there.
    Stage() { fs::copy(BUILT_FOLDER, Folder); }
    XServer Display{Folder};
    std::string Host = Folder / "verbotile-host";
};

void Launch(benchmark::State& state) {
    Stage stage;
    const bool host = state.range() != 0;
    std::optional<Process> program;
    Sample(
        state, host ? "host launch" : "bare launch",
        [&] {
            program.emplace(std::vector{host ? stage.Host : FLOOR_PROGRAM});
            stage.Display.AwaitWindow(true);
        },
        [&] {
            // Stops the program and waits until the middle is black again; otherwise the next
            // round could see the old window and end at once.
            program.reset();
            stage.Display.AwaitWindow(false);
        });
}

// With all that costs anything: pictures, sound, the clock and the full information panel.
void Footprint(benchmark::State& state) {
    Stage stage;
    stage.Write("verbotile-host.ini",
                "VerboTileRBRozsypankaWyrazowoObrazkowa=1\nVerboTileEPoziomMaterial=10\n"
                "VerboTileCkInformacjaSluchowa=1\nVerboTileCkCzasReakcji=1\n"
                "VerboTileCBInfoPanel=wszystko\n");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto keys = [&](const std::string& names, std::chrono::seconds wait) {
        if (std::system(("xdotool key --delay 200 " + names).c_str()) != 0) {
            state.SkipWithError("xdotool");
        }
        std::this_thread::sleep_for(wait);
    };
    for ([[maybe_unused]] auto round : state) {
        {
            // The block stops the bare program before the host starts, so that the two never share
            // the screen.
            const Process bare({FLOOR_PROGRAM, "full-screen"});
            std::this_thread::sleep_for(2s);
            samples["bare memory"].push_back(bare.PeakMegabytes());
        }
        const Process host({stage.Host});
        std::this_thread::sleep_for(2s);
        keys("Return", 7s);
        keys("KP_Add KP_Add KP_Add Insert Home Insert Return", 9s);
        // A difference of two readings, so that start-up and the keys before it don't count. The
        // result is percent of one core: 0.09 s over the 30 s gives 0.3 %.
        const double before = host.ProcessorSeconds();
        std::this_thread::sleep_for(30s);
        samples["idle"].push_back(100 * (host.ProcessorSeconds() - before) / 30);
        samples["host memory"].push_back(host.PeakMegabytes());
    }
}

// With a fixed count the library doesn't search for one itself, which would add trial rounds to
// `samples`.
BENCHMARK(Launch)->Arg(0)->Arg(1)->Iterations(31)->UseManualTime();
BENCHMARK(BarePainting)->Iterations(4200)->UseManualTime();
BENCHMARK(WordMove)->Iterations(4200)->UseManualTime();
BENCHMARK(TaskStart)->Iterations(1200)->UseManualTime();
BENCHMARK(Loading)->Arg(1)->Arg(10)->Iterations(200)->UseManualTime();
BENCHMARK(Footprint)->Iterations(1);

void PrintTable() {
    const struct {
        const char *Title, *Figure, *Floor;
        int Percent;
        const char* Unit;
        // Printed as the aim; nothing compares the figure with it.
        double Reach;
    } rows[] = {
        {"launch to the host's first frame, median", "host launch", "bare launch", 50, "ms", 1.5},
        {"a word move among 21 tiles, 99th percentile", "word move", "bare painting", 99, "ms", 3},
        {"a task start with two pictures, 99th percentile", "task start", "bare painting", 99, "ms",
         10},
        {"loading ten times the sentences, median", "loading x10", "loading x1", 50, "ms", 12},
        {"peak memory in a training", "host memory", "bare memory", 50, "MB", 1.4},
    };
    std::puts("\n| figure | measured | floor | ratio | aim |\n|---|---|---|---|---|");
    for (const auto& row : rows) {
        const double figure = Percentile(row.Figure, row.Percent);
        const double floor = Percentile(row.Floor, row.Percent);
        std::printf("| %s | %.2f %s | %.2f %s | %.2f× | %g× |\n", row.Title, figure, row.Unit,
                    floor, row.Unit, figure / floor, row.Reach);
    }
    std::printf("| processor use while the trainee thinks | %.2f %% | | | 0.3 %% |\n",
                Percentile("idle", 50));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    // Qt reads this when the application object is created, so it has to come first. XServer later
    // puts xcb in its place for the programs started on it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "default.warning=false", 1);
    TApplication application;
    TScreen screen;
    Application = &application;
    Screen = &screen;
    // On Unix QApplication takes over the user's locale, which may write a decimal comma; set
    // after the construction, this keeps the point in the table.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::RunSpecifiedBenchmarks();
    PrintTable();
}
