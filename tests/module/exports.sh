#!/usr/bin/env bash
# The module exports its eight functions and its two form pointers, and nothing else.
diff <(nm -D --defined-only --format=just-symbols "$1" | LC_ALL=C sort) - <<'END'
FinalizeScriptForms
GetExerFormAddress
GetPanelAddress
GetPropFormAddress
GetScriptInfo
InitializeScriptForms
SetCallbackFunction
ShowExerForm
_VerboTileMainForm
_VerboTilePanelForm
END
