// All that lvo_VerboTile.so exports. A host calls, on its user-interface thread:
//
//     InitializeScriptForms    once, first
//     GetPanelAddress          to embed the settings
//     SetCallbackFunction      to get the results
//     ShowExerForm             once for each training
//     FinalizeScriptForms      last, also after a failed initialisation; then it may unload
//
// The module reads lvo_VerboTile.dat, and writes its log, in the folder of the host's executable.
// No exception leaves an export. The functions stand in the order of their ordinals, 1 to 8.
#pragma once

#include <cstdint>

#include "verbotile/ScriptInit.h"
#include "verbotile/TrnResults.h"

class TApplication;
class TPanel;
class TScreen;

// The module's two forms. The address of each is also that of its base class, TForm.
class TVerboTileMainForm;
class TVerboTilePanelForm;

extern "C" {

// Creates both forms in the host's application, in place of any earlier ones. The application and
// the screen stay the host's, and must live until FinalizeScriptForms has returned. Answers 0, or
// -1 when the data file is missing or damaged.
int InitializeScriptForms(TApplication* application, TScreen* screen) noexcept;

// Runs one training with the panel's settings, and returns when its window has closed. The two
// values come back in the results. Answers 0, or -1 when no training could be run. After a
// touch-screen training the pointer is still hidden: the host sets the screen's cursor back.
int ShowExerForm(std::int32_t value1, std::int32_t value2) noexcept;

// The exercise window and the settings form. They are the module's, they live from initialisation
// to finalisation, and at other times the answer is null.
TVerboTileMainForm* GetExerFormAddress() noexcept;
TVerboTilePanelForm* GetPropFormAddress() noexcept;

// The settings panel, which lives as long as the forms. The host may give it a parent of its own,
// which must then outlive it. Its controls are the only store of the settings, and keeping them
// from one run of the program to the next is the host's affair.
TPanel* GetPanelAddress() noexcept;

// Deletes both forms, and with them all that the module put into the host's objects. Not to be
// called while a training runs.
void FinalizeScriptForms() noexcept;

// Fills the host's record. May be called at any time; a null pointer does nothing.
void GetScriptInfo(SCRIPT_INIT* record) noexcept;

// Holds until finalisation; null means that no results are delivered. Answers 0.
int SetCallbackFunction(ResultsCallback callback) noexcept;

// What GetExerFormAddress and GetPropFormAddress answer. The host only reads them.
extern TVerboTileMainForm* _VerboTileMainForm;
extern TVerboTilePanelForm* _VerboTilePanelForm;
}
