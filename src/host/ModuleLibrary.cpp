/*
 * Loads a module and looks up its exported functions by name. Any failure raises an exception, so
 * a constructed object has every pointer set.
 */
#include "host/ModuleLibrary.h"

#include <stdexcept>

#include <dlfcn.h>

ModuleLibrary::ModuleLibrary(const std::filesystem::path& path)
    : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
    const auto require = [&path](void* found) {
        if (found) return found;
        const char* reason = dlerror();
        throw std::runtime_error("Nie można wczytać modułu " + path.native() + " (" +
                                 (reason ? reason : "?") + ").");
    };
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(require(dlsym(handle_.get(), name)));
    };

    require(handle_.get());
    find(InitializeScriptForms, "InitializeScriptForms");
    find(ShowExerForm, "ShowExerForm");
    find(GetPanelAddress, "GetPanelAddress");
    find(FinalizeScriptForms, "FinalizeScriptForms");
    find(GetScriptInfo, "GetScriptInfo");
    find(SetCallbackFunction, "SetCallbackFunction");
}

// The body runs before handle_ is destroyed, so the module's code is still loaded during the call.
ModuleLibrary::~ModuleLibrary() { FinalizeScriptForms(); }
