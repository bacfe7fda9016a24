// The host's one window: the module's settings, the last results and two buttons.
#pragma once

#include <array>
#include <filesystem>

#include "host/ModuleLibrary.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"

class HostForm : public TForm {
public:
    // The module is initialised, and outlives the form.
    HostForm(const ModuleLibrary& module, std::filesystem::path settingsFile);
    // Lets go of the module's panel.
    ~HostForm() override;

private:
    // The module's callback is a plain function.
    static inline HostForm* instance = nullptr;
    static void ReceiveResults(TRN_RESULTS& results);

    void CreateControls();
    void ShowPhrases(const std::vector<AnsiString>& phrases);
    void StartTraining(TComponent* sender);
    void FormClose(TComponent* sender);

    void LoadSettings();
    void SaveSettings();
    void WarnNotSaved();

    const ModuleLibrary& module_;
    std::filesystem::path settingsFile_;
    TPanel& settings_;
    std::array<TLabel*, 8> phrases_{};
    TLabel* warning_ = nullptr;
    TButton* start_ = nullptr;
};
