// The exercise window. It fills the screen for one training: a state machine on a one-second
// timer leads from task to task, and in between the trainee moves tiles on a board of two rows.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "bar/UntControlPanel.h"
#include "engine/ThisScenario.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "window/BoardGeometry.h"
#include "window/BoardSlot.h"
#include "window/InfoPanel.h"
#include "window/TLInfo.h"

class TVerboTileMainForm : public TForm {
public:
    static constexpr TColor kBoardColor = 0xA4D27D;
    static constexpr TColor kCursorColor = 0x07F8F1;
    static constexpr TColor kRightColor = 0x13C617;
    static constexpr int kColumns = CThisCwiczenie::kColumns;
    static constexpr int kPictures = CCwVerboTile::kMaxPictures;

    // Loads both materials; LoadFailed tells how that went.
    explicit TVerboTileMainForm(TComponent* owner);

    TPanel* PCenter = nullptr;  // the play area, which hides the message lines while it is shown
    TTimer* TimerSec = nullptr;
    TTimer* TimerOpoznienie = nullptr;  // the cursor keys' lock, and the time-up animation
    TImage* Image_0 = nullptr;
    TImage* Image_1 = nullptr;
    TTimer* TimerTics = nullptr;  // runs only during the demonstration
    InfoPanel* SummaryPanel = nullptr;
    ControlPanel* ControlBar = nullptr;  // built anew for each training

    ResultsCallback CallbackFunction = nullptr;
    CThisScenario Scenario;
    bool LoadFailed = false;
    bool TextResourcesFailed = false;

    // The board's controls. The shapes and lines after the slots exist only during a training.
    BoardSlot Slot(Row row, int col) const;
    BoardSlot Slot(SlotPos pos) const { return Slot(pos.InRow, pos.Col); }
    TImage& Picture(int index) const { return Entry<TImage>(kFirstPicture + index); }
    TShape& PictureFrame(int index) const { return Entry<TShape>(kFirstPictureFrame + index); }
    TShape& EndDot() const { return Entry<TShape>(kEndDot); }
    TShape& SentenceFrame() const { return Entry<TShape>(kSentenceFrame); }
    TShape& Divider() const { return Entry<TShape>(kDivider); }
    TLInfo& Line1() const { return Entry<TLInfo>(kLine1); }
    TLInfo& Line2() const { return Entry<TLInfo>(kLine2); }

private:
    // The entries of SlotControls.
    enum : int {
        kFirstLabel = 0,
        kFirstBox = 42,
        kFirstFrame = 84,
        kSentenceFrame = 126,
        kDivider = 127,
        kLine1 = 128,
        kLine2 = 129,
        kFirstPicture = 130,
        kFirstPictureFrame = 132,
        kEndDot = 134,
        kEntryCount = 136,
    };

    enum class DemoAction { Stop = 0, NextSentence = 11, Insert = 21, Shift = 31 };

    static constexpr int kCursorLockInterval = 100;
    // Countdowns at the slow tempo.
    static constexpr int kMessageCountdown = 7;
    static constexpr int kVerdictCountdown = 4;
    static constexpr int kAnswerCountdown = 2;

    template <class Control>
    Control& Entry(int index) const {
        return *static_cast<Control*>(SlotControls[index]);
    }
    CThisCwiczenie& Exercise() { return Scenario.Exercise; }
    const CThisCwiczenie& Exercise() const { return Scenario.Exercise; }
    const CThisProperties& Settings() const { return Scenario.Properties; }
    bool InState(ExerciseState state) const { return Exercise().State == state; }
    int TileCount() const { return Exercise().GetTileCount(0); }
    SlotContent Kind(SlotPos pos) const;
    void SetKind(SlotPos pos, SlotContent kind);
    void ForEachSlot(const std::function<void(const BoardSlot&, SlotPos)>& visit) const;
    void Sound(const char* entry);

    // MainForm.cpp: from construction to the results
    void CreateDesign();
    void BuildSlotTable();
    void CreateExtraControls();
    void FormShow(TComponent* sender);
    void BuildControlBar();
    void ShowInstruction();
    void FormResize(TComponent* sender);
    void FormClose(TComponent* sender);
    void SendResults(double percent, bool userBreak);

    // MainFormStates.cpp: the state machine
    void EnterState(ExerciseState state, int countdown);
    bool CountdownExpired();
    void TimerSecTimer(TComponent* sender);
    void TimerOpoznienieTimer(TComponent* sender);
    void TickIntro();
    void TickWorking();
    void TickSentenceFrame();
    void TickErrorMarks();
    void TickPleaseCorrect();
    void TickTaskTimeUp();
    void TickAnswerShown();
    void TickWaitConfirm();
    void TickMessage();
    void TickLevelMessage();
    void TickTrainingEnd();
    void TickTrainingTimeUp();
    void EndVerdict(bool returnWrongWords);
    void BeginTaskTimeUp();
    void BeginTrainingEnd();
    void TogglePause();
    int MessageFontSize() const;
    void ShowLine(const AnsiString& text);
    void ShowBigMessage(const AnsiString& text, int baseCountdown);
    void ShowWorkingTimes();
    TDateTime TrainingLimit() const;
    TDateTime WorkingTime() const;
    TDateTime TaskTime() const;
    bool TrainingTimeExceeded() const;
    void SettleTask() { resultDue_ = !builtByDemo_; }
    void StoreTaskResult();
    void NextTask();

    // MainFormTask.cpp: setting a task up
    bool StartTask();
    void ShowNoTaskLeft();
    void HidePictureMarks();
    void ClearBoard();
    void SizeSlots();
    void LoadPicture(int index);
    void MarkPictureTiles();
    void GiveFirstWord();

    // MainFormLayout.cpp: placing the slots
    BoardMetrics Metrics() const;
    void DopasujWysokosci();
    void LayoutSlots(bool withSentence);
    void LayoutSlotsWidth(Row row, int col, int width);
    void LayoutRow(int sentenceCol, int poolCol, int width, bool sentenceRow);
    void PlaceRow(Row row, const std::function<int(SlotPos)>& widthOf);
    void PlacePicture(const BoardSlot& slot, int index, const TBounds& bounds);

    // MainFormInput.cpp: keys, clicks and the bar's buttons, and when they act
    bool KeyboardActs() const { return Settings().Klawiatura != 0 && !TimerTics->Enabled(); }
    bool MouseActs() const { return Settings().Mysz && !TimerTics->Enabled(); }
    void FormKeyDown(TComponent* sender, TKey key, TShiftState shift);
    void FormKeyUp(TComponent* sender, TKey key, TShiftState shift);
    void EscapeKey();
    void WorkingKey(TKey key, bool ctrlAlone);
    void ChangeTempo();
    bool TakeCursorLock();
    void ArrowKey(TKey key);
    void CursorNextKey();
    void CursorHomeEnd(bool end);
    void SwitchRow();
    void LabelClick(TComponent* sender);
    void PictureClick(TComponent* sender);
    void PCenterClick(TComponent* sender);
    void PWstawClick(TComponent* sender);
    void PCofnijClick(TComponent* sender);
    void PTakClick(TComponent* sender);
    void PGotoweClick(TComponent* sender);

    // MainFormMoves.cpp: the cursor and the moves, whatever the state
    enum class Toward { Left = -1, Right = 1 };
    using SlotTest = std::function<bool(SlotPos)>;
    std::optional<SlotPos> FindBeyond(SlotPos from, Toward way, const SlotTest& test) const;
    std::optional<SlotPos> FindInRow(Row row, Toward way, const SlotTest& test) const;
    SlotTest Holds(bool (*kind)(SlotContent)) const;
    SlotPos Selected() const;
    void SetSelected(SlotPos pos);
    void SetPending(SlotPos pos);
    void Select(std::optional<SlotPos> pos);
    void HideCursorFrame();
    void ShowCursorFrame();
    void MoveCursorFrame();
    void CursorToEnd(Toward way);
    void CursorStep(Toward way);
    void CursorToOtherLine(Toward way);
    void CursorFirst() { CursorToEnd(Toward::Right); }
    void CursorLast() { CursorToEnd(Toward::Left); }
    void CursorNext() { CursorStep(Toward::Right); }
    void CursorPrevious() { CursorStep(Toward::Left); }
    void CursorDown() { CursorToOtherLine(Toward::Right); }
    void CursorUp() { CursorToOtherLine(Toward::Left); }
    int CarryTo(SlotPos target);
    bool MoveTile(std::optional<SlotPos> target);
    bool Shift(Toward way);
    bool ShiftRight() { return Shift(Toward::Right); }
    bool ShiftLeft() { return Shift(Toward::Left); }
    void InsertWord();
    void ReturnWord();
    bool SelectClicked(SlotPos clicked);
    void MoveInSentence(Row row, int col);
    void PlaceWordAt(Row row, int col);
    void PoolSlotClicked(Row row, int col);

    // MainFormChecking.cpp: the verdict and the right order
    void FinishArrangement();
    void CheckArrangement();
    bool IsWordRight(int col) const;
    bool JudgeAgainstCurrentOrder();
    void BeginSentenceFrame();
    void BeginErrorMarks();
    void PlayVerdict();
    void PlayRightPing();
    void PlayWrongPing();
    void ShowRightFeedback() { ControlBar->ShowFeedback(Feedback::Right); }
    void ShowWrongFeedback() { ControlBar->ShowFeedback(Feedback::Wrong); }
    void FrameSentence(bool right);
    void ShowCorrectAnswer(int baseCountdown);

    // MainFormDemo.cpp: the operator's demonstration and diagnostics
    void StartDemo();
    void StopDemo();
    void TimerTicsTimer(TComponent* sender);
    void DemoNextSentence();
    void DemoInsert();
    void DemoShift();
    bool IsCursorWordRight() const;
    bool IsSentenceRight() const;
    void ShowDiagnostics();

    std::array<TControl*, kEntryCount> SlotControls{};
    std::array<int, 3> HeightDivisors{};
    bool ResizeDone = false;

    int Speed = 1;  // the tempo, 1 to 3, which divides most countdowns
    int StartLevel = 0;
    TDateTime RunStart = 0;  // a time of day
    bool UsrBreak = false;
    bool KeysBlocked = false;
    float TimeUpFraction = 1;

    bool LongSentence = false;
    bool EmptySlotWidthPending = false;
    int EmptySlotWidth = 0;
    bool resultDue_ = false;    // the task's outcome is final, and not stored yet
    bool builtByDemo_ = false;  // the demonstration put its last tile down: it earns no result

    DemoAction DemoStep = DemoAction::Stop;
    int DemoLevelCount = 0;
    int DemoTotalCount = 0;
    int DemoLevel = 0;
    float DemoProgress = 0;
};

// NOLINTNEXTLINE(readability-redundant-declaration): hosts have it from verbotile/Module.h
extern "C" TVerboTileMainForm* _VerboTileMainForm;
