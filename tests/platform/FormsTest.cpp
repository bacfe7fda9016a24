// Modal forms, keys, dialogs and timers.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/User.h"

namespace {

class Forms : public testing::Test, public Sandbox {
protected:
    // The script is queued before ShowModal blocks, so it has to end with something that closes
    // the form.
    TModalResult Run(const Script& script) {
        Meanwhile(script);
        return form.ShowModal();
    }

    std::vector<std::string> events;
    TForm form{nullptr};
};

TEST_F(Forms, MaximisingResizesAtOnceAndShowingNeverDoes) {
    Seams().Dialog = nullptr;
    form.SetBorderStyle(bsNone);
    form.OnResize = [&](TComponent*) {
        events.push_back("resize " + IntToStr(form.ClientWidth()));
    };
    form.OnShow = [&](TComponent*) {
        EXPECT_TRUE(form.Visible());
        // The dialog lets pending events run before "before" is noted, so a resize caused by
        // showing alone would come first in the list.
        Meanwhile([] { Press(Qt::Key_Escape); });
        ShowMessage("?");
        events.emplace_back("before");
        form.Maximize();
        events.emplace_back("after");
        // Runs once OnShow has returned and the form's own loop is going; closing it there lets
        // ShowModal return.
        Meanwhile([&] {
            EXPECT_EQ(WidgetOf(form).size(), QSize(1024, 768));
            form.Close();
        });
    };
    form.ShowModal();
    form.ShowModal();
    // The resize falls between the two notes, so Maximize reports it before returning. The second
    // showing finds the form maximised already and reports none.
    EXPECT_THAT(events, ElementsAre("before", "resize 1024", "after", "before", "after"));
}

TEST_F(Forms, CloseWaitsForTheHandlerAndClosesTheDialogsAbove) {
    Seams().Dialog = nullptr;
    form.OnClose = [&](TComponent*) { events.emplace_back("closed"); };
    const TModalResult result = Run([&] {
        // A form that is already shown modally cannot be shown so again.
        EXPECT_THROW(form.ShowModal(), EComponentError);
        Meanwhile([&] {
            auto& box = static_cast<QMessageBox&>(*QApplication::activeModalWidget());
            events.push_back(box.buttons().at(0)->text().toStdString());
            // Closing the form ends the open dialog, so MessageDlg returns and the handler goes
            // on. The second request to close must add nothing.
            form.Close();
            CloseWindow(form);
        });
        MessageDlg("first", mtError, mbCancel);
        // The form is already closing, so this dialog must end by itself or the test would hang
        // here.
        ShowMessage("second, which nobody has to answer");
        events.emplace_back("handler done");
    });
    EXPECT_EQ(result, mrCancel);
    // The form is closed by now, and "closed" appears just once in the list.
    form.Close();
    EXPECT_THAT(events, ElementsAre("Anuluj", "handler done", "closed"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Forms, KeysArriveAsVirtualKeys) {
    std::vector<int> keys;
    form.OnKeyDown = [&](TComponent*, TKey key, TShiftState shift) {
        // Key codes fit into a byte, so 0x100 can mark Ctrl: F11 is 0x7A and arrives here as
        // 0x17A. Releases are noted as negative numbers.
        keys.push_back(key + (shift.Ctrl ? 0x100 : 0));
    };
    form.OnKeyUp = [&](TComponent*, TKey key, TShiftState) { keys.push_back(-key); };
    Run([&] {
        for (const int key : {Qt::Key_0, Qt::Key_Plus, Qt::Key_Asterisk, Qt::Key_Enter}) {
            KeyDown(key, Qt::KeypadModifier);
        }
        for (const int key : {Qt::Key_0, Qt::Key_Plus, Qt::Key_G, Qt::Key_Shift}) KeyDown(key);
        KeyDown(Qt::Key_F11, Qt::ControlModifier);
        // The keypad has codes of its own, 0x60 for its 0 against '0' on the main keys. Plus off
        // the keypad, and Shift, come out as 0xFF.
        EXPECT_THAT(keys, ElementsAre(0x60, 0x6B, 0x6A, 0x0D, '0', 0xFF, 0x47, 0xFF, 0x17A));

        keys.clear();
        KeyDown(Qt::Key_Tab);
        // The last argument marks an automatic repeat. A repeated press is reported, a repeated
        // release is not, hence 9, 9, -9.
        KeyUp(Qt::Key_Tab, {}, true);
        KeyDown(Qt::Key_Tab, {}, true);
        KeyUp(Qt::Key_Tab);
        EXPECT_THAT(keys, ElementsAre(9, 9, -9));
        form.Close();
    });
}

TEST_F(Forms, ButtonsAnswerEnterEscapeAndTheirLetter) {
    auto* edit = CreateControl<TEdit>(form);
    auto* ok = CreateControl<TButton>(form);
    ok->SetCaption("&Zastosuj");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    auto* cancel = CreateControl<TButton>(form);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);

    edit->SetFocus();
    // The focus is in the edit, so Return goes to the default button.
    EXPECT_EQ(Run([] { Press(Qt::Key_Return); }), mrOk);
    EXPECT_EQ(Run([] { Press(Qt::Key_Escape); }), mrCancel);
    // The letter behind & in the caption, pressed with Alt, works as a click.
    EXPECT_EQ(Run([] { Press(Qt::Key_Z, Qt::AltModifier); }), mrOk);
    cancel->SetFocus();
    // A focused button takes Return for itself, ahead of the default one.
    EXPECT_EQ(Run([] { Press(Qt::Key_Return); }), mrCancel);
}

TEST_F(Forms, AHeldKeyPressesNoButtonButRepeatsWhereThereIsNone) {
    const auto hold = [] {
        // The keys are sent as automatic repeats, as when held since before the form opened.
        for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            KeyDown(key, {}, true);
    };
    form.OnKeyDown = [&](TComponent*, TKey, TShiftState) { events.emplace_back("key"); };
    Run([&] {
        // There is no button yet, so the three keys reach OnKeyDown. They are the three "key"
        // entries expected at the end.
        hold();
        auto* edit = CreateControl<TEdit>(form);
        auto* button = CreateControl<TButton>(form);
        button->SetDefault(true);
        button->SetCancel(true);
        button->OnClick = [&](TComponent*) { events.emplace_back("pressed"); };
        // With a default and cancel button present, the repeats are swallowed: neither a press nor
        // a key event follows, wherever the focus is.
        for (TWinControl* focused : std::initializer_list<TWinControl*>{edit, button}) {
            focused->SetFocus();
            hold();
        }

        Seams().Dialog = nullptr;
        Meanwhile([&] {
            hold();
            // The held keys must not have answered the box either; closing the form is what ends
            // it.
            if (QApplication::activeModalWidget()) events.emplace_back("box still open");
            form.Close();
        });
        ShowMessage("?");
    });
    EXPECT_THAT(events, ElementsAre("key", "key", "key", "box still open"));
}

TEST_F(Forms, AHandlersExceptionIsShown) {
    auto* box = CreateControl<TCheckBox>(form);
    box->OnClick = [](TComponent*) { throw EConvertError("źle"_pl); };
    // Not an Exception, so there is no text to show and the box is empty. The script still reaches
    // Close after both throws.
    form.OnKeyDown = [](TComponent*, TKey, TShiftState) { throw 1; };
    Run([&] {
        Click(*box);
        Press(Qt::Key_F1);
        form.Close();
    });
    EXPECT_THAT(Boxes, ElementsAre(TMessageBox{"źle"_pl, mtError}, TMessageBox{"", mtError}));
}

TEST_F(Forms, ATimerRestartsForANewIntervalOnly) {
    int ticks = 0;
    TTimer timer(nullptr);
    timer.OnTimer = [&](TComponent*) { ++ticks; };
    timer.SetEnabled(true);
    Clock.Advance(900);
    timer.SetEnabled(true);
    Clock.Advance(1000);
    EXPECT_EQ(ticks, 1);
    // The clock stands at 1900 ms and the new interval counts from here, so the next tick is due
    // at 2400, not at 2000 as before.
    timer.SetInterval(500);
    Clock.Advance(499);
    EXPECT_EQ(ticks, 1);
    Clock.Advance(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Forms, RealTimersFireUnderADialog) {
    // Without the replacements, time is real and ShowMessage runs a real event loop, which has to
    // deliver the ticks.
    Seams().Clock = nullptr;
    Seams().Dialog = nullptr;
    int ticks = 0;
    TTimer timer(nullptr);
    timer.SetInterval(2);
    timer.OnTimer = [&](TComponent*) {
        if (++ticks < 3) return;
        timer.SetEnabled(false);
        // The third tick answers the dialog, so the test would hang if timers stood still beneath
        // it.
        Press(Qt::Key_Return);
    };
    timer.SetEnabled(true);
    ShowMessage("?");
    // Time enough for several more ticks of 2 ms, which the disabled timer must not give.
    QTest::qWait(20);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
