/*
 * Builds a modal dialog with three tempo choices, checks the current one, and answers the selected
 * index plus one. The group is read while the local form that holds it still exists.
 */
#include "bar/TempoDialog.h"

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"

int ChooseTempo(TComponent* owner, int tempo) {
    TForm dialog(owner);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetBounds({0, 0, 200, 185});
    dialog.SetPosition(poScreenCenter);
    dialog.SetCaption("Przyspieszenie");

    auto* prompt = CreateControl<TLabel>(dialog);
    prompt->SetCaption("Określ tempo zadania:"_pl);
    prompt->SetBounds({8, 8, 177, 20});

    auto* group = CreateControl<TRadioGroup>(dialog);
    group->SetBounds({8, 28, dialog.Width() - 3 * 8, 85});
    group->SetCaption("Tempo");
    int offered = 0;
    for (const char* caption : {"wolne (domyślne)"_pl, "normalne", "szybkie"}) {
        auto* choice = CreateControl<TRadioButton>(*group);
        choice->SetCaption(caption);
        choice->MoveTo(28, 18 + 20 * offered);
        // Counted up before the comparison, so the first caption is tempo 1. A tempo outside 1 to
        // 3 checks no button, and if none is chosen later the answer is -1 + 1 = 0.
        if (++offered == tempo) {
            choice->Check();
            choice->SetFocus();
        }
    }

    auto* ok = CreateControl<TButton>(dialog);
    ok->SetBounds({100, 120, 82, 30});
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);

    dialog.ShowModal();
    return group->ItemIndex() + 1;
}
