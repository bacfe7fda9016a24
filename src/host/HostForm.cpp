/*
 * Shows the module's settings panel in a window of the host, starts trainings from it and presents
 * their results. The panel belongs to the module and is only placed in this window for as long as
 * the window lives. Settings are read from the file once, at construction, and written before and
 * after each training and on closing. Results arrive through a plain function, which finds the
 * window by the static instance, so one window at a time can receive them.
 */
#include "host/HostForm.h"

#include <iostream>

#include <unistd.h>

#include "host/ResultsText.h"
#include "host/SettingsText.h"
#include "platform/Files.h"
#include "platform/GroupBox.h"
#include "platform/Screen.h"

namespace {

constexpr int kGap = 10;
constexpr int kButtonHeight = 32;

// Buttons are placed by their right edge: with right at 500 and a width of 160, the button starts
// at 340.
TButton* AddButton(TForm& form, const AnsiString& caption, int right, int top, int width) {
    auto* button = CreateControl<TButton>(form);
    button->SetCaption(caption);
    button->SetBounds({right - width, top, width, kButtonHeight});
    return button;
}

}  // namespace

HostForm::HostForm(const ModuleLibrary& module, std::filesystem::path settingsFile)
    : TForm(nullptr),
      module_(module),
      settingsFile_(std::move(settingsFile)),
      settings_(*module.GetPanelAddress()) {
    SCRIPT_INIT info{};
    module_.GetScriptInfo(&info);
    SetCaption(info.Title);
    CreateControls();
    LoadSettings();
    // The folder is tested, since the file itself may not exist yet. CreateControls has to come
    // first, because WarnNotSaved shows a label made there.
    if (access(settingsFile_.parent_path().c_str(), W_OK) != 0) WarnNotSaved();

    OnClose = Handler(this, &HostForm::FormClose);
    // Set before the callback is registered, because ReceiveResults uses it without a test for
    // null.
    instance = this;
    module_.SetCallbackFunction(ReceiveResults);
}

HostForm::~HostForm() {
    // The callback goes first, so that no result can arrive once instance is null. The panel is
    // taken out while the form still exists.
    module_.SetCallbackFunction(nullptr);
    instance = nullptr;
    settings_.SetParent(nullptr);
}

void HostForm::CreateControls() {
    SetFont({.Name = "Arial", .Height = Points(10)});
    SetBorderWidth(kGap);
    SetPosition(poScreenCenter);
    SetShowHint(true);
    settings_.SetParent(this);
    settings_.MoveTo(0, 0);
    const int width = settings_.Width();

    auto* results = CreateControl<TGroupBox>(*this);
    results->SetCaption("Ostatni trening");
    results->SetBounds({0, settings_.Height() + kGap, width, 74});
    for (int index = 0; index < std::ssize(phrases_); ++index) {
        // Labels fill the box in columns of two. Index 5 falls in column 2, lower row, at 325
        // across and 46 down.
        const int column = index / 2;
        phrases_[index] = CreateControl<TLabel>(*results);
        phrases_[index]->MoveTo(column == 0 ? 15 : 55 + 135 * column, 24 + 22 * (index % 2));
        phrases_[index]->SetTransparent(true);
    }
    ShowPhrases({"Wyniki pojawią się tutaj po treningu."_pl});

    const int top = results->Bounds().Bottom() + kGap;
    warning_ = CreateControl<TLabel>(*this);
    warning_->SetCaption("Ustawienia nie zostaną zapisane."_pl);
    warning_->SetFontColor(clRed);
    warning_->MoveTo(0, top + (kButtonHeight - warning_->Height()) / 2);
    warning_->Hide();

    constexpr int kCloseWidth = 100;
    start_ = AddButton(*this, "&Rozpocznij trening", width - kCloseWidth - kGap, top, 160);
    start_->SetDefault(true);
    start_->OnClick = Handler(this, &HostForm::StartTraining);
    start_->SetFocus();
    AddButton(*this, "&Zamknij", width, top, kCloseWidth)->SetModalResult(mrCancel);
    SetAutoSize(true);
}

void HostForm::ShowPhrases(const std::vector<AnsiString>& phrases) {
    // Labels without a phrase are blanked, so nothing stays from an earlier training; phrases
    // beyond the eighth are not shown.
    for (std::size_t index = 0; index < phrases_.size(); ++index) {
        phrases_[index]->SetCaption(index < phrases.size() ? phrases[index] : "");
    }
}

void HostForm::StartTraining(TComponent* /*sender*/) {
    start_->SetFocus();  // an edit that is still being typed in gets checked
    SaveSettings();      // in case the power or the display is lost before the training ends
    module_.ShowExerForm(0, 0);
    Screen->SetCursor(crDefault);
    // The scenario writes the level and tempo it has reached back to the panel, so the values
    // differ from those saved before the training.
    SaveSettings();
}

void HostForm::ReceiveResults(TRN_RESULTS& results) {
    // The flush in endl lets a program reading through a pipe have the line at once.
    std::cout << AnsiToUtf8(ResultsLine(results)) << std::endl;
    instance->ShowPhrases(ResultsPhrases(results));
}

void HostForm::FormClose(TComponent* /*sender*/) {
    start_->SetFocus();
    SaveSettings();
}

void HostForm::LoadSettings() {
    // A file that cannot be read counts as an empty text, and the panel then keeps its own values.
    for (const std::string& line :
         ApplySettingsText(settings_, ReadFile(settingsFile_).value_or(""))) {
        std::cerr << settingsFile_.native() << ": pominięto wiersz „" << line << "”\n";
    }
}

void HostForm::SaveSettings() {
    if (!ReplaceFile(settingsFile_, SettingsToText(settings_))) WarnNotSaved();
}

void HostForm::WarnNotSaved() {
    // The label doubles as the flag that the warning has been given, so repeated failures print
    // one message.
    if (warning_->Visible()) return;
    warning_->Show();
    std::cerr << "Nie można zapisać ustawień w pliku " << settingsFile_.native() << ".\n";
}
