// The window's life: its design, the start of a training, and the results at its end.
#include "window/MainForm.h"

#include <cstdlib>
#include <ctime>

#include "engine/Conversions.h"
#include "engine/Log.h"
#include "engine/Results.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "settings/PanelCont.h"
#include "window/Sounds.h"

namespace {

using Self = TVerboTileMainForm;

constexpr TColor kBoxColor = 0xEBFDFE;
constexpr int kThickPen = 8;
constexpr int kIntroCountdown = 5;
constexpr int kBarLayout = 10;

// The pool's columns come first, then those of the sentence. With 21 columns, column 3 of the
// sentence is 21 + 3 = 24.
int SlotIndex(SlotPos pos) { return static_cast<int>(pos.InRow) * Self::kColumns + pos.Col; }

// Such as "Label_1_20".
AnsiString SlotName(const char* kind, int index) {
    // Undoes SlotIndex, so 24 ends in "_1_3". The brackets make the right side a string first;
    // without them two plain character pointers would be added, which does not compile.
    return kind + ("_" + IntToStr(index / Self::kColumns) + "_" + IntToStr(index % Self::kColumns));
}

// Owner and parent differ on purpose: the form owns the control, so its FindComponent can find the
// name, while the parent decides where the control appears.
template <class Control>
Control* Design(TComponent& owner, TWinControl& parent, const AnsiString& name,
                const TBounds& bounds) {
    auto* control = CreateControl<Control>(owner, parent);
    control->SetName(name);
    control->SetBounds(bounds);
    return control;
}

TTimer* DesignTimer(TComponent& owner, const char* name, int interval, TNotifyEvent handler) {
    auto* timer = CreateComponent<TTimer>(owner);
    timer->SetName(name);
    timer->SetInterval(interval);
    timer->OnTimer = std::move(handler);
    return timer;
}

// A client area 1080 high gives a bar of 135 that starts at 945.
TBounds BarBounds(TSize client) {
    const int height = client.Height / 8;
    return {0, client.Height - height, client.Width, height};
}

}  // namespace

TVerboTileMainForm* _VerboTileMainForm = nullptr;

// After a failed load the slot table and SummaryPanel stay unset, so FormShow and FormResize test
// LoadFailed before they touch either. CreateDesign has to come first, because BuildSlotTable
// looks up the controls it has named.
TVerboTileMainForm::TVerboTileMainForm(TComponent* owner) : TForm(owner) {
    CreateDesign();
    LoadFailed = TextResourcesFailed = !Scenario.LoadMaterials();
    if (LoadFailed) return;

    Scenario.LogMissingPictures();
    BuildSlotTable();
    SummaryPanel = CreateControl<InfoPanel>(*this);
    SummaryPanel->Hide();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

// All places here are provisional.
void TVerboTileMainForm::CreateDesign() {
    SetName("VerboTileMainForm");
    SetCaption("VerboTileMainForm");
    SetBorderStyle(bsNone);
    SetBounds({390, 241, 475, 310});
    SetPosition(poScreenCenter);
    SetColor(kBoardColor);
    SetFont({.Name = "Arial", .Height = -37});
    OnShow = Handler(this, &Self::FormShow);
    OnResize = Handler(this, &Self::FormResize);
    OnKeyDown = Handler(this, &Self::FormKeyDown);
    OnKeyUp = Handler(this, &Self::FormKeyUp);
    OnClose = Handler(this, &Self::FormClose);

    PCenter = Design<TPanel>(*this, *this, "PCenter", {0, 0, 450, 290});
    PCenter->SetBevelOuter(bvNone);
    PCenter->SetColor(kBoardColor);
    Image_0 = Design<TImage>(*this, *PCenter, "Image_0", {320, 104, 25, 25});
    Image_1 = Design<TImage>(*this, *PCenter, "Image_1", {352, 104, 25, 25});

    // kFirstBox serves as the number of slots here, since the labels fill the entries before it, 0
    // to 41.
    for (int index = 0; index < kFirstBox; ++index) {
        const int row = index / kColumns;
        const int left = 20 + 10 * (index % kColumns);
        Design<TLabel>(*this, *PCenter, SlotName("Label", index), {left, 50 + 30 * row, 26, 14});
        Design<TShape>(*this, *PCenter, SlotName("Shape", index), {left, 120 + 40 * row, 33, 25});
        Design<TShape>(*this, *PCenter, SlotName("Shape2", index), {left, 210 + 40 * row, 33, 25});
    }

    TimerSec = DesignTimer(*this, "TimerSec", 1000, Handler(this, &Self::TimerSecTimer));
    TimerOpoznienie = DesignTimer(*this, "TimerOpoznienie", kCursorLockInterval,
                                  Handler(this, &Self::TimerOpoznienieTimer));
    TimerTics = DesignTimer(*this, "TimerTics", 2800, Handler(this, &Self::TimerTicsTimer));
}

// Turns the named controls into table entries, so that later access goes by index. The names must
// match those given in CreateDesign, because the casts check nothing.
void TVerboTileMainForm::BuildSlotTable() {
    const auto designed = [this](const AnsiString& name) {
        return static_cast<TControl*>(FindComponent(name));
    };
    for (int index = 0; index < kFirstBox; ++index) {
        SlotControls[kFirstLabel + index] = designed(SlotName("Label", index));
        // The names do not tell the roles: "Shape2" is the thin box and "Shape" the thick frame.
        SlotControls[kFirstBox + index] = designed(SlotName("Shape2", index));
        SlotControls[kFirstFrame + index] = designed(SlotName("Shape", index));
    }
    // Has to follow the loop above, since Slot dereferences the entries which that loop fills.
    ForEachSlot([this](const BoardSlot& slot, SlotPos) {
        slot.Label.SetAutoSize(false);
        slot.Label.SetFont({.Name = "Arial", .Height = -11});
        slot.Label.SetTransparent(true);
        slot.Label.SetAlignment(taCenter);
        slot.Label.SetLayout(tlCenter);
        slot.Label.Tag = BoardSlot::kNoPicture;
        slot.Label.OnClick = Handler(this, &Self::LabelClick);
        slot.Box.SetPenColor(clGreen);
        slot.Box.SetBrushColor(kBoxColor);
        slot.Frame.SetBrushColor(kBoardColor);
    });

    SlotControls[kFirstPicture] = Image_0;
    SlotControls[kFirstPicture + 1] = Image_1;
    for (TImage* image : {Image_0, Image_1}) {
        image->SetProportional(true);
        image->OnClick = Handler(this, &Self::PictureClick);
    }
    PCenter->OnClick = Handler(this, &Self::PCenterClick);
}

// Fills the seven entries that FormClose frees, so it must run at the start of each training,
// before anything uses the message lines, the frames, the divider or the dot.
void TVerboTileMainForm::CreateExtraControls() {
    for (const int line : {kLine1, kLine2}) SlotControls[line] = CreateComponent<TLInfo>(*this);
    const auto addShape = [this](int entry) {
        auto* shape = CreateControl<TShape>(*this, *PCenter);
        SlotControls[entry] = shape;
        return shape;
    };
    for (int index = 0; index < kPictures; ++index) {
        addShape(kFirstPictureFrame + index)->SetPen({clBlue, 3});
    }
    addShape(kSentenceFrame);
    addShape(kDivider);

    TShape* dot = addShape(kEndDot);
    dot->SetShape(stCircle);
    dot->SetPenWidth(0);
    dot->SetBrushColor(clBlack);
    dot->SetBounds({0, 0, 8, 8});
}

// Gathers three entries that lie 42 apart: column 3 of the sentence uses 24, 66 and 108. The
// result holds references to the controls, so a change through it shows on the board. The column
// is not checked and must be from 0 to 20.
BoardSlot TVerboTileMainForm::Slot(Row row, int col) const {
    const int index = SlotIndex({row, col});
    return {Entry<TLabel>(kFirstLabel + index), Entry<TShape>(kFirstBox + index),
            Entry<TShape>(kFirstFrame + index)};
}

// The kind is kept in the exercise and not in the controls, so changing a caption or hiding a
// label leaves it as it was. Code that changes what a slot holds has to call SetKind as well.
SlotContent TVerboTileMainForm::Kind(SlotPos pos) const {
    return Exercise().SlotKind[static_cast<int>(pos.InRow)][pos.Col];
}

void TVerboTileMainForm::SetKind(SlotPos pos, SlotContent kind) {
    Exercise().SlotKind[static_cast<int>(pos.InRow)][pos.Col] = kind;
}

// All 42, whatever the task uses of them.
void TVerboTileMainForm::ForEachSlot(
    const std::function<void(const BoardSlot&, SlotPos)>& visit) const {
    for (const Row row : {Row::Pool, Row::Sentence}) {
        for (int col = 0; col < kColumns; ++col) visit(Slot(row, col), {row, col});
    }
}

void TVerboTileMainForm::Sound(const char* entry) {
    if (Settings().InformacjaSluchowa) Scenario.ResDatFile.PlayWave(entry, SND_ASYNC);
}

// The order matters. The extra controls come first, because the layout and the instruction write
// to them. The settings are read from the form before Speed and StartLevel are taken from them,
// and the bar exists before FormResize gives it its bounds. The state machine starts last, when
// its timer is enabled.
void TVerboTileMainForm::FormShow(TComponent* sender) {
    if (LoadFailed) return Close();
    // The training before may have been closed at any moment.
    UsrBreak = KeysBlocked = false;
    SummaryPanel->Hide();
    TimerOpoznienie->SetInterval(kCursorLockInterval);
    try {
        CreateExtraControls();
    } catch (const std::exception&) {
        MessageDlg("Moduł lvo_VerboTile.dll - błąd alokacji pamięci."_pl, mtError, mbCancel);
        return Close();
    }

    Scenario.propertiesFromForm();
    Scenario.StartTraining();
    Speed = Settings().Szybkosc;
    StartLevel = Settings().LevelNumber();
    RunStart = Time();
    EmptySlotWidth = 0;

    // FormClose leaves the bar alone, so the one from the training before is freed here.
    FreeAndNil(ControlBar);
    ControlBar = CreateComponent<ControlPanel>(Owner() ? *Owner() : *this, DataFilePath());
    ControlBar->SetParent(this);
    // A window that is already maximized would not change its size and so would get no resize
    // event; the layout is then called directly.
    if (WindowState() == wsMaximized) {
        FormResize(sender);
    } else {
        Maximize();
    }
    BuildControlBar();

    HidePictureMarks();
    // The play area would cover the two lines of the instruction.
    PCenter->Hide();
    ShowInstruction();
    // This countdown is not divided by Speed, so it is the same at each tempo.
    EnterState(esIntro, kIntroCountdown);
    TimerSec->SetEnabled(true);
    if (Settings().Ekran) Screen->SetCursor(crNone);
}

void TVerboTileMainForm::BuildControlBar() {
    ControlPanel& bar = *ControlBar;
    const bool clock = _VerboTilePanelForm->CkCzasReakcji->Checked();
    bar.SetInfoMode(Settings().InfoMode);
    bar.BuildLayout(kBarLayout, /*speaker=*/false, clock, clock ? 40 : 30, /*boldFeedback=*/true,
                    /*boldCaptions=*/true);
    bar.SetCursorAll(Cursor());
    bar.SetInfoValue(InfoRow::Module, "VerboTile");
    bar.SetButtonsFontColor(clRed);
    bar.SetButtonsColor(clWhite);
    bar.SetButtonsFrameWidth(3);
    // The handlers' names do not follow the buttons: Tak runs PWstawClick, Nie runs PCofnijClick,
    // and Gotowe runs PTakClick rather than PGotoweClick.
    bar.SetButtonClick(BarElement::Tak, Handler(this, &Self::PWstawClick));
    bar.SetButtonClick(BarElement::Nie, Handler(this, &Self::PCofnijClick));
    bar.SetButtonClick(BarElement::Gotowe, Handler(this, &Self::PTakClick));
    bar.ShowFeedback(Feedback::Nothing);
}

void TVerboTileMainForm::ShowInstruction() {
    const int size = MessageFontSize();
    Line1().SetFontSize(size);
    Line2().SetFontSize(size);
    // The tops lie two font sizes apart around a third of the height: with a height of 1080 and
    // size 40 they are 320 and 400.
    Line1().SetTop(Height() / 3 - size);
    Line2().SetTop(Height() / 3 + size);

    const bool pictures = Settings().Kategoria == kWordsAndPictures;
    Line1().SetCaption(pictures ? "Proszę ustawić wyrazy i obrazki"_pl
                                : "Proszę ustawić wyrazy"_pl);
    Line2().SetCaption("w odpowiednim porządku."_pl);
    Sound(pictures ? kPicturesInstructionSound : kWordsInstructionSound);
}

// Lays the window out once for each training.
void TVerboTileMainForm::FormResize(TComponent* /*sender*/) {
    // Before the window is shown, the bar and the extra controls may not exist yet.
    if (!Visible()) return;
    if (LoadFailed) return Close();
    // The flag is set before the work starts, so a resize event raised by the work itself stops
    // here. FormClose clears it for the next training.
    if (std::exchange(ResizeDone, true)) return;

    ControlBar->SetBounds(BarBounds(ClientSize()));
    // The play area reaches under the bar: with a height of 1080 and a bar of 135 it ends at 1047,
    // while the bar starts at 945.
    PCenter->SetBounds({0, 0, Width(), Height() - ControlBar->Height() / 4});
    Line1().FitToParent();
    Line2().FitToParent();
    SetFontSize(BoardFontSize(LongSentence));

    ForEachSlot([this](const BoardSlot& slot, SlotPos pos) {
        const int width = Width() / 23;
        // There are 21 columns but the width is a 23rd, which leaves room at the sides: 1920 gives
        // slots of 83 that end at 1753.
        slot.Place({pos.Col * width + kRowLeft, slot.Frame.Top(), width, Height() / 12});
        slot.Frame.Hide();
        slot.Frame.SetPen({kCursorColor, kThickPen});
        // The frame is filled with the board's colour, so it has to lie behind the box and the
        // word or it would cover them.
        slot.Frame.SendToBack();
        slot.Box.SetPenWidth(2);
        slot.Box.Show();
        slot.Label.BringToFront();
    });

    SentenceFrame().Hide();
    SentenceFrame().SetPenWidth(kThickPen);
    SentenceFrame().SetBrushColor(kBoardColor);
    // Sent back after the slots' frames, so that its filling lies behind them too.
    SentenceFrame().SendToBack();

    Divider().SetPen({clYellow, kThickPen});
    Divider().SetBrushColor(clYellow);
    // Centres the line in the space above the bar: with the bar at 945 its top is (945 - 8) / 2 =
    // 468.
    Divider().SetBounds({4, (ControlBar->Top() - kThickPen) / 2, ClientWidth() - 8, kThickPen});
    HeightDivisors = {3, 5, 36};
}

void TVerboTileMainForm::FormClose(TComponent* /*sender*/) {
    // The timers stop first, so that no tick reaches for a control freed below.
    for (TTimer* timer : {TimerSec, TimerOpoznienie, TimerTics}) timer->SetEnabled(false);
    // Before the host's callback, which may raise.
    for (const int entry :
         std::array<int, 7>{kLine1, kLine2, kFirstPictureFrame, kFirstPictureFrame + 1,
                            kSentenceFrame, kDivider, kEndDot}) {
        // The entry becomes null, so accessors such as Line1 and Divider must not be used again
        // until FormShow has refilled the table.
        FreeAndNil(SlotControls[entry]);
    }
    ResizeDone = false;

    // The last task's result goes in before the series is closed and the totals are computed,
    // because the lines below read those totals. SendResults repeats the last two calls, so both
    // must bear being called twice.
    StoreTaskResult();
    Scenario.CloseSeries();
    Scenario.ComputeTotals();
    const TRN_RESULTS& results = Scenario.RunResults;
    // Tells whether enough tasks were done, not how well: with a minimum of 10, a total of 10
    // gives 99 and a total of 9 gives 0.
    const double percent = results.Total >= Settings().MinLiczbaZadan ? 99 : 0;
    const AnsiString fields = LogFields({
        {"Ekranow", IntToAnsi(results.Total)},
        {"CzasPracy", TimeToStr(results.CzasPracy)},
        {"Percent", FloatToStr(percent)},
        {"UsrBreak", BoolToAnsi(UsrBreak)},
    });
    WriteLog(kModuleTag, "Zamknięcie: "_pl + fields + "Props=" + results.Props.Text() +
                             LogFields({{"Script", results.Script.Text()}}));
    SendResults(percent, UsrBreak);
}

// Completes the record with the percent and the break flag before the callback gets it. The reset
// comes last, since the log and the callback read the same record.
void TVerboTileMainForm::SendResults(double percent, bool userBreak) {
    Scenario.CloseSeries();
    Scenario.ComputeTotals();
    TRN_RESULTS& results = Scenario.RunResults;
    results.Percent = percent;
    results.UsrBreak = userBreak;
    const AnsiString fields = LogFields({
        {"LevelStart", IntToAnsi(results.LevelStart)},
        {"LevelStop", IntToAnsi(results.LevelStop)},
        {"Correct", IntToAnsi(results.Correct)},
        {"Incorrect", IntToAnsi(results.Incorrect)},
        {"Total", IntToAnsi(results.Total)},
        {"TimeExp", IntToAnsi(results.TimeExp)},
    });
    WriteLog(kModuleTag, "Ustawienia: " + fields);
    if (CallbackFunction) CallbackFunction(results);
    ResetResults(results);
}
