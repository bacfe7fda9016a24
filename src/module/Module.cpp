/*
 * Implements the functions through which a host drives the module. InitializeScriptForms has to
 * come first: it installs the host's Application and Screen and creates the panel and the window,
 * which the other calls reach through two global pointers. ShowExerForm then runs a training and
 * returns when its window closes. Both turn exceptions from their work into a failure code,
 * because one that left a noexcept function would end the program.
 */
#include "verbotile/Module.h"

#include <optional>

#include "module/EntryPoint.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "settings/PanelCont.h"
#include "window/MainForm.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = -1;

constexpr SCRIPT_INIT kScriptInfo{"Lexidal", "VerboTile - Lexidal", "VerboTile"};

struct OwnObjects {
    TApplication* OwnApplication;
    TScreen* OwnScreen;
};

// Kept while the host's are installed.
std::optional<OwnObjects> ownObjects;

[[gnu::constructor]] void OnLoad() { DllEntryPoint(nullptr, LoadReason::ProcessAttach, nullptr); }

[[gnu::destructor]] void OnUnload() { DllEntryPoint(nullptr, LoadReason::ProcessDetach, nullptr); }

}  // namespace

bool DllEntryPoint(void* /*instance*/, LoadReason reason, void* /*reserved*/) {
    // Nothing needs restoring when the module was never initialised.
    if (reason == LoadReason::ProcessDetach && ownObjects) {
        Screen = ownObjects->OwnScreen;
        Application = ownObjects->OwnApplication;
        ownObjects.reset();
    }
    return true;
}

int InitializeScriptForms(TApplication* application, TScreen* screen) noexcept {
    if (!application || !screen) return kFailure;
    // A repeated call starts again with new forms.
    FinalizeScriptForms();
    // Saved on the first call only; a second one would otherwise record the host's objects as the
    // module's own.
    if (!ownObjects) ownObjects = OwnObjects{Application, Screen};
    Screen = screen;
    Application = application;

    try {
        Application->CreateForm(_VerboTilePanelForm);
        Application->CreateForm(_VerboTileMainForm);
    } catch (...) {
        Application->ShowException(CaughtException());
        return kFailure;
    }
    const TVerboTileMainForm& window = *_VerboTileMainForm;
    // Both forms exist even when this reports a failure of the data.
    return window.Scenario.ResDatFile.ErrorCode != 0 || window.LoadFailed ? kFailure : kSuccess;
}

int ShowExerForm(std::int32_t value1, std::int32_t value2) noexcept {
    if (!_VerboTileMainForm) return kFailure;
    TVerboTileMainForm& window = *_VerboTileMainForm;
    try {
        window.Scenario.RunResults.HostValue1 = value1;
        window.Scenario.RunResults.HostValue2 = value2;
        window.Scenario.SettingsPanel = GetPanelAddress();
        // InitializeScriptForms does not report this failure, so it comes to light here, before
        // the window is shown.
        if (window.TextResourcesFailed) {
            MessageDlg(
                "Moduł: VerboTile (lvo_VerboTile.dll):\nBłąd ładowania zasobów tekstowych."_pl,
                mtError, mbCancel);
            return kFailure;
        }
        window.ShowModal();
        return kSuccess;
    } catch (...) {
        ShowMessage(CaughtException().Message());
        window.Close();
        return kFailure;
    }
}

TVerboTileMainForm* GetExerFormAddress() noexcept { return _VerboTileMainForm; }

TVerboTilePanelForm* GetPropFormAddress() noexcept { return _VerboTilePanelForm; }

TPanel* GetPanelAddress() noexcept {
    return _VerboTilePanelForm ? _VerboTilePanelForm->Panel_VerboTile : nullptr;
}

void FinalizeScriptForms() noexcept {
    // The pointers become null as well, so calling this twice does no harm.
    FreeAndNil(_VerboTilePanelForm);
    FreeAndNil(_VerboTileMainForm);
}

void GetScriptInfo(SCRIPT_INIT* record) noexcept {
    if (record) *record = kScriptInfo;
}

int SetCallbackFunction(ResultsCallback callback) noexcept {
    // The window keeps the callback, so it has to be set after InitializeScriptForms, and again
    // whenever that has made a new window.
    if (_VerboTileMainForm) _VerboTileMainForm->CallbackFunction = callback;
    return kSuccess;
}
