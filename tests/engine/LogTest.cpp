#include "engine/Log.h"
#include "engine/Mytime.h"
#include "platform/Files.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

namespace {

namespace fs = std::filesystem;

TEST(Log, AppendsToTheFileOfTheDayOnceItsFolderExists) {
    Sandbox sandbox;
    WriteLog(kModuleTag, "lost");
    EXPECT_TRUE(fs::is_empty(sandbox.Folder));

    PrepareLogFolders(kModuleTag);
    sandbox.Clock.SetTimeOfDay(23, 59, 59);
    WriteLog(kModuleTag, "VerboTileCk=1; VERBOTILEE=ż;; lvo_verbotile %s"_pl);
    WriteLog(kModuleTag, "second");
    sandbox.Clock.Advance(1000);
    WriteLog(kModuleTag, "third");
    EXPECT_EQ(ReadFile(sandbox.Folder / "Log/lvo_VerboTile/2026-12-26.log"),
              "23:59:59 > Ck=1;E=\xBF;;lvo_ %s\n23:59:59 > second\n");
    EXPECT_EQ(ReadFile(sandbox.Folder / "Log/lvo_VerboTile/2026-12-27.log"), "00:00:00 > third\n");
}

TEST(Log, KeepsNinetyTwoDays) {
    using namespace std::chrono;
    setenv("TZ", "UTC", 1);
    tzset();
    Sandbox sandbox;
    const sys_seconds limit = sys_days(year(2026) / 12 / 26) - days(92);
    const struct {
        const char* Name;
        int SecondsOlder;
        bool Stays;
    } files[] = {{"a.log", 0, true},
                 {"b.log", 1, false},
                 {"c.txt", 1, true},
                 {"d.LOG", 1, false},
                 {".e.log", 1, true}};

    const fs::path folder = sandbox.Folder / "Log/lvo_VerboTile";
    for (const auto& file : files) {
        sandbox.Write(folder / file.Name, "");
        fs::last_write_time(folder / file.Name,
                            file_clock::from_sys(limit - seconds(file.SecondsOlder)));
    }
    PurgeOldLogs(kModuleTag);
    for (const auto& file : files) {
        EXPECT_EQ(fs::exists(folder / file.Name), file.Stays) << file.Name;
    }
}

TEST(Times, Convert) {
    EXPECT_EQ(SecondsToText(3725), "01:02:05");
    EXPECT_EQ(SecondsToText(360000), "100:00:00");
    EXPECT_EQ(TimeToSeconds(SecondsToTime(86399)), 86399);
    EXPECT_EQ(TimeToSeconds(1.5 + 0.5 / 86400), 43200);
}

TEST(Times, NetTimeIsRightAcrossMidnightAndNeverNegative) {
    Sandbox sandbox;
    sandbox.Clock.SetTimeOfDay(0, 0, 20);
    EXPECT_EQ(TimeToSeconds(NetTimeSince(StrToTime("23:59:50"), SecondsToTime(5))), 25);
    EXPECT_EQ(TimeToSeconds(NetTimeSince(StrToTime("00:00:10"), 2 + SecondsToTime(4))), 6);
    EXPECT_EQ(NetTimeSince(StrToTime("00:00:10"), SecondsToTime(11)), 0);
}

}  // namespace
