// What the module is told when it is loaded and unloaded. It is not exported.
#pragma once

enum class LoadReason { ProcessDetach, ProcessAttach };

// On unloading it puts the module's own Application and Screen back. Always answers true.
bool DllEntryPoint(void* instance, LoadReason reason, void* reserved);
