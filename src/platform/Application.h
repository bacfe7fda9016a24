// The running program: it opens the display, owns forms and shows the errors nobody caught.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Exceptions.h"

// A process has one, made before any control. Where there is no display, the constructor says so
// in one line and ends the process with status 1.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // `form` stays as it is when the form's constructor raises.
    template <class Form>
    void CreateForm(Form*& form) {
        form = CreateComponent<Form>(*this);
    }

    void ShowException(const Exception& error);
    // Asks every modal form and message box to close, from the topmost down.
    void CloseModalWindows();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

// The host and the module each have their own.
[[gnu::visibility("hidden")]] inline TApplication* Application = nullptr;
