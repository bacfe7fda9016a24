// An exercise module, loaded for as long as this object lives.
#pragma once

#include <filesystem>
#include <memory>

#include "verbotile/Module.h"

class ModuleLibrary {
public:
    // Raises std::runtime_error, with a UTF-8 message for the user, when the file is no module.
    explicit ModuleLibrary(const std::filesystem::path& path);
    // Finalises the module, then unloads it.
    ~ModuleLibrary();

    decltype(&::InitializeScriptForms) InitializeScriptForms = nullptr;
    decltype(&::ShowExerForm) ShowExerForm = nullptr;
    decltype(&::GetPanelAddress) GetPanelAddress = nullptr;
    decltype(&::FinalizeScriptForms) FinalizeScriptForms = nullptr;
    decltype(&::GetScriptInfo) GetScriptInfo = nullptr;
    decltype(&::SetCallbackFunction) SetCallbackFunction = nullptr;

private:
    std::unique_ptr<void, int (*)(void*)> handle_;
};
