// The control bar along the bottom of the exercise window: big buttons, the clock, the information
// panel, and the feedback word that takes their place for a while.
#pragma once

#include <filesystem>
#include <span>

#include "bar/BarLayouts.h"
#include "bar/Clock.h"
#include "bar/ControlButton.h"
#include "engine/ResDatFile.h"
#include "platform/Label.h"
#include "platform/Panel.h"

inline constexpr TColor kBarColor = 0xD3AA85;
inline constexpr const char* kSpeakerBitmap = "std\\_głośnik.bmp"_pl;

enum class Feedback { Right, Wrong, TimeUp, PleaseCorrect, RightOrder, Nothing };

enum class BarElement { Dobrze, Zle, MinalCzas, Speaker, Dalej, Tak, Nie, Gotowe, Next };

enum class InfoRow { Module = 1, TimeWorked, TimeLeft, Level, Correct, Failed, LevelNumber };

// What the bar's layout has made; null for all that it lacks.
struct BarControls {
    ControlButton* PTak = nullptr;
    ControlButton* PNie = nullptr;
    ControlButton* PGotowe = nullptr;
    ControlButton* PDobrze = nullptr;
    ControlButton* PZle = nullptr;
    ControlButton* PMinalCzas = nullptr;
    ControlButton* PDalej = nullptr;
    ControlButton* PNext = nullptr;
    TImage* ImageSpeaker = nullptr;
    CClock* Clock = nullptr;
    TLabel* LabelFeedback = nullptr;

    TPanel* PanelInfo = nullptr;
    TLabel* LabelNazwa = nullptr;
    TLabel* LabelModuleName = nullptr;
    TLabel* LabelCzasMiniony = nullptr;
    TLabel* LabelTimeExpired = nullptr;
    TLabel* LabelCzasPozostaly = nullptr;
    TLabel* LabelTimeLeft = nullptr;
    TLabel* LabelPoziomTrudn = nullptr;
    TLabel* LabelLevel = nullptr;
    TLabel* LabelPoprawne = nullptr;
    TLabel* LabelCorrect = nullptr;
    TLabel* LabelBledne = nullptr;
    TLabel* LabelFailed = nullptr;
    TLabel* LabelLevelNumber = nullptr;
};

// An argument out of range, or an operation on something that the layout lacks, does nothing.
class ControlPanel : public TPanel, public BarControls {
public:
    static constexpr float MarginFactor = kBarMarginFactor;

    ControlPanel(TComponent* owner, const std::filesystem::path& dataFile);
    ~ControlPanel() override { ClearControls(); }  // the clock goes before the archive it borrows

    // 0 nothing, 1 the level, 2 everything. Takes effect at the next BuildLayout.
    void SetInfoMode(int mode);
    // The bar must have its size and its parent.
    void BuildLayout(int code, bool speaker, bool clock, int buttonAreaPercent, bool boldFeedback,
                     bool boldCaptions);
    void ClearControls();

    void SetCursorAll(TCursor cursor);
    // The colour serves only a button whose name has none of its own.
    void SetButtonsFontColor(TColor color);
    void SetButtonsColor(TColor color);
    void SetButtonsFrameWidth(int width);
    void SetButtonClick(BarElement element, const TNotifyEvent& handler);

    void SetInfoValue(InfoRow row, const AnsiString& text);
    void SetClockFraction(float fraction);

    // Hides everything and shows one big word.
    void ShowFeedback(Feedback kind);
    void RemoveFeedback() { FreeAndNil(LabelFeedback); }
    // Shows the controls again. Without `all`, those that the three below have hidden stay so.
    void RestoreControls(bool all);
    void SetButtonVisible(bool visible, std::string_view name);
    void HideClock();
    void ShowClock();

    bool BoldFeedback = false;
    bool BoldCaptions = false;
    int ButtonAreaPercent = 10;
    bool InfoPanelOn = true;
    int InfoMode = 1;

private:
    // clang-format off
    void BuildLayout0(int percent, bool speaker, bool clock) { Build(0, percent, speaker, clock); }
    void BuildLayout1(int percent, bool speaker, bool clock) { Build(1, percent, speaker, clock); }
    void BuildLayout2(int percent, bool speaker, bool clock) { Build(2, percent, speaker, clock); }
    void BuildLayout3(int percent, bool speaker, bool clock) { Build(3, percent, speaker, clock); }
    void BuildLayout4(int percent, bool speaker, bool clock) { Build(4, percent, speaker, clock); }
    void BuildLayout5(int percent, bool speaker, bool clock) { Build(5, percent, speaker, clock); }
    void BuildLayout6(int percent, bool speaker, bool clock) { Build(6, percent, speaker, clock); }
    void BuildLayout7(int percent, bool speaker, bool clock) { Build(7, percent, speaker, clock); }
    void BuildLayout8(int percent, bool speaker, bool clock) { Build(8, percent, speaker, clock); }
    void BuildLayout9(int percent, bool speaker, bool clock) { Build(9, percent, speaker, clock); }
    void BuildLayout10(int percent, bool speaker, bool clock) { Build(10, percent, speaker, clock); }
    void BuildLayout11(int percent, bool speaker, bool clock) { Build(11, percent, speaker, clock); }
    void BuildLayout12(int percent, bool speaker, bool clock) { Build(12, percent, speaker, clock); }
    void BuildLayout13(int percent, bool speaker, bool clock) { Build(13, percent, speaker, clock); }
    void BuildLayout14(int percent, bool speaker, bool clock) { Build(14, percent, speaker, clock); }
    // clang-format on
    void Build(int code, int percent, bool speaker, bool clock);
    void AddButton(const PlacedButton& placed, bool pressColors);
    void FitButtonFonts(std::span<ControlButton* const> buttons, TSize bound) const;
    static void ButtonMouseDown(TComponent* sender, const TMouseState& mouse);
    static void ButtonMouseUp(TComponent* sender, const TMouseState& mouse);
    std::vector<ControlButton*> Buttons() const;

    void BuildInfoPanel();
    void CreateInfoPanel();
    void AddInfoRow(InfoRow row, const AnsiString& caption);
    void ApplyInfoMode(int mode);

    RESDATFILE ResDatFile;
};
