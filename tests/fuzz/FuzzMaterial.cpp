// Any bytes as both materials, through loading, drawing and shuffling.
#include <cstdint>
#include <cstdlib>
#include <set>

#include "engine/ThisScenario.h"
#include "platform/Exceptions.h"
#include "support/Archives.h"
#include "support/Sandbox.h"

namespace {

void CheckShuffle(const CThisCwiczenie& task) {
    std::set<int> words;
    for (int col = 0; col < task.GetTileCount(0); ++col) {
        const int word = task.GetTileWord(0, col);
        if (word < 0 || word >= task.GetTileCount(0) || !words.insert(word).second) std::abort();
        if (task.GetTileText(0, col) != task.GetWord(word)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sandbox sandbox;
    const std::string text(reinterpret_cast<const char*>(data), size);
    sandbox.Write(kDataFile, ArchiveOf({{kWordsEntry, text}, {kPicturesEntry, text}}));
    std::filesystem::remove_all(sandbox.Folder / "Log");

    CThisScenario scenario;
    try {
        if (!scenario.LoadMaterials()) std::abort();
    } catch (const EConvertError&) {
        // A bad picture marker; the words-only material is loaded by then.
    }
    scenario.LogMissingPictures();

    std::srand(size);
    scenario.Properties.GeneralLevel = size % 2 == 0;
    for (const Material material : {kWordsOnly, kWordsAndPictures}) {
        scenario.Properties.Kategoria = material;
        scenario.Properties.Poziom = scenario.Properties.GeneralLevel ? 10 * material : 0;
        scenario.StartTraining();
        for (int task = 0; task < 60 && scenario.NextItem(); ++task) {
            CheckShuffle(scenario.Exercise);
            scenario.AddResult({.IsCorrect = std::rand() % 8 != 0});
        }
        scenario.DrawnMap();
        scenario.CloseSeries();
        scenario.ComputeTotals();
    }
    return 0;
}
