// The smallest program that a trainer can use the module in.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "host/HostForm.h"
#include "host/StopSignals.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Screen.h"

namespace {

void Run(const std::filesystem::path& folder) {
    const ModuleLibrary module(folder / "lvo_VerboTile.so");
    if (module.InitializeScriptForms(Application, Screen) != 0) {
        throw std::runtime_error("Plik z danymi " + (folder / "lvo_VerboTile.dat").native() +
                                 " nie istnieje albo jest uszkodzony.");
    }
    HostForm(module, folder / "verbotile-host.ini").ShowModal();
}

}  // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN);  // a reader of the results that has gone must not end the host
    TApplication application;
    TScreen screen;
    Application = &application;
    Screen = &screen;
    const TInputWatch signals = CloseWindowsOnSignals(application);
    try {
        Run(ExecutableFolder());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        MessageDlgUtf8(error.what(), mtError, mbOK);
        return EXIT_FAILURE;
    }
}
