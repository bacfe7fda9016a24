/*
 * Starts the Qt toolkit for the program and takes it down with it. The constructor builds the
 * QApplication inside toolkit_, installs the style and only then publishes itself in `running`.
 * ReportException reaches the live object through that pointer.
 */
#include "platform/Application.h"

#include <QApplication>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/Dialogs.h"
#include "platform/toolkit/Events.h"
#include "platform/toolkit/ModalLoop.h"
#include "platform/toolkit/Painting.h"
#include "platform/toolkit/Style.h"

namespace {

TApplication* running = nullptr;

// Without a display the toolkit would print a page of advice and abort.
void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& /*text*/) {
    if (type != QtFatalMsg) return;
    std::fputs("Nie można otworzyć okna: brak dostępu do ekranu.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

struct TApplication::Toolkit {
    // QApplication keeps references to the count and the array, so both are declared ahead of it
    // and outlive it.
    int ArgumentCount = 1;
    std::array<char*, 2> Arguments{program_invocation_short_name, nullptr};
    QApplication Instance{ArgumentCount, Arguments.data()};
};

TApplication::TApplication() : TComponent(nullptr) {
    QApplication::setDesktopSettingsAware(false);
    // The special handler covers only the construction of QApplication; later messages go to the
    // usual one again.
    const QtMessageHandler usual = qInstallMessageHandler(ExitWithoutDisplay);
    toolkit_ = std::make_unique<Toolkit>();
    qInstallMessageHandler(usual);

    QApplication::setQuitOnLastWindowClosed(false);
    InstallStyle();
    running = this;
}

TApplication::~TApplication() {
    // The base destructor would delete the components only after toolkit_ is gone, while their
    // widgets still need the QApplication.
    DestroyComponents();
    ReleaseFonts();
    running = nullptr;
}

void TApplication::ShowException(const Exception& error) {
    MessageDlg(error.Message(), mtError, mbOK);
}

void TApplication::CloseModalWindows() { TModalLoop::EndAll(); }

void ReportException(const Exception& error) noexcept {
    if (running) running->ShowException(error);
}
