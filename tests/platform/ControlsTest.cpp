/*
 * Exercises the platform's controls on a real form with simulated mouse, keys and touch, and
 * checks pixels, focus, events and ownership. The fixture shows a form, Add places controls on it,
 * and Note makes handlers that append to one shared list, so a test can compare the order of
 * events. Painting may be deferred, so tests that count paints call Settle first. The picture
 * tests need no form: they decode bytes built in memory, some of them damaged on purpose.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/Shape.h"
#include "platform/SpeedButton.h"
#include "platform/UpDown.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/User.h"

// Kept out of the unnamed namespace, which would become part of its type name; a test expects
// ClassName to give plain "DerivedPanel".
class DerivedPanel : public TPanel {
public:
    using TPanel::TPanel;
};

namespace {

class CountingButton : public TSpeedButton {
public:
    explicit CountingButton(TComponent* owner) : TSpeedButton(owner) {}
    int Paints = 0;

private:
    void Paint() override {
        ++Paints;
        Canvas().Rectangle(ClientRect());
        Canvas().TextOut(6, 5, Caption());
    }
};

template <class Graphic>
Graphic Decoded(const std::string& bytes) {
    TMemoryStream stream;
    // The bytes are copied straight into the stream's memory, so the room for them has to be made
    // first.
    stream.SetSize(bytes.size());
    std::ranges::copy(bytes, stream.Memory().begin());
    Graphic graphic;
    graphic.LoadFromStream(stream);
    return graphic;
}

class Controls : public testing::Test, public Sandbox {
protected:
    Controls() {
        form.SetBounds({0, 0, 406, 328});
        form.Show();
    }

    template <class T>
    T* Add(const TBounds& bounds, TWinControl* parent = nullptr) {
        // The form owns the control even when it lies in another parent, so tests do not delete
        // what they get.
        T* control = CreateControl<T>(form, parent ? *parent : form);
        control->SetBounds(bounds);
        return control;
    }

    TNotifyEvent Note(const char* what) {
        // The pointer is captured, not the text, so the argument must outlive the handler, as a
        // literal does.
        return [this, what](TComponent*) { events.emplace_back(what); };
    }

    // Declared before the form and so destroyed after it: a handler that runs while the form goes
    // down still finds the list.
    std::vector<std::string> events;
    TForm form{nullptr};
};

TEST_F(Controls, GoWithTheirOwnerOrTheirParent) {
    TComponent owner(nullptr);
    auto* panel = CreateControl<DerivedPanel>(form);
    // Owner and parent differ here: the edit belongs to owner but lies in the panel.
    CreateControl<TEdit>(owner, *panel)->SetName("Edit");
    EXPECT_EQ(panel->ClassName(), "DerivedPanel");
    auto* label = CreateControl<TLabel>(owner, form);
    // A name must be unique within its owner, and must not begin with a digit.
    EXPECT_THROW(label->SetName("Edit"), EComponentError);
    EXPECT_THROW(label->SetName("1st"), EComponentError);

    FreeAndNil(panel);
    // Freeing the panel took its child with it, and the edit's owner no longer lists it.
    EXPECT_THAT(owner.Components(), ElementsAre(label));
    {
        TComponent brief(nullptr);
        CreateControl<TButton>(brief, form);
    }
    // The button went with its owner at the end of the block and left the form's list too.
    EXPECT_THAT(form.Controls(), ElementsAre(label));
}

TEST_F(Controls, FollowTheirParentsFontAndColour) {
    auto* panel = Add<TPanel>({0, 0, 99, 99});
    auto* label = Add<TLabel>({}, panel);
    auto* own = Add<TLabel>({}, panel);
    label->SetCaption("Żółw"_pl);
    // Setting a size of its own cuts this label off from later changes to its parent's font.
    own->SetFontSize(8);
    const int narrow = label->Width();

    form.SetFont({.Name = "Arial", .Height = Points(24)});
    form.SetColor(clRed);
    // 24 points at 96 pixels per inch are 24 * 96 / 72 = 32 pixels; the minus sign marks a
    // character height.
    EXPECT_EQ(label->Font().Height, -32);
    EXPECT_GT(label->Width(), 2 * narrow);
    EXPECT_EQ(own->Font().Size(), 8);
    // The colour comes by way of the panel, which keeps its own until it is told to follow the
    // form.
    EXPECT_EQ(label->Color(), clBtnFace);
    panel->SetParentColor(true);
    EXPECT_EQ(label->Color(), clRed);

    // Arial's digits are 0.556 of its height wide; the usual substitute's are 0.636.
    for (const char* name : {"Arial", "MS Sans Serif"}) {
        // Four digits at 100 pixels are 4 * 55.6 = 222 wide. The substitute's own widths would
        // give 254, far outside the tolerance.
        EXPECT_NEAR(TextExtent({name, -100}, "0000").Width, 222, 3) << name;
    }
}

TEST_F(Controls, ALabelCutsNoLetterAndLeavesNoneBehind) {
    const auto inkAround = [](const TLabel& label) {
        int ink = 0;
        // The scan starts 5 pixels outside the label, so that ink spilled over its edge is counted
        // as well.
        for (int y = -5; y < 25; ++y) {
            for (int x = -5; x < 55; ++x) ink += PixelAt(label, {x, y}) != ColorToRGB(clBtnFace);
        }
        return ink;
    };
    auto* fitted = Add<TLabel>({10, 10});
    auto* roomy = Add<TLabel>({});
    roomy->SetAutoSize(false);
    roomy->SetBounds({100, 10, 50, 20});
    roomy->SetAlignment(taCenter);
    roomy->SetLayout(tlCenter);
    for (const TFont& font : {TFont{}, TFont{.Bold = true}, TFont{.Height = Points(7)}}) {
        for (TLabel* label : {fitted, roomy}) {
            label->SetFont(font);
            label->SetCaption("jŚgyęą"_pl);
        }
        // Without this, two blank labels would pass the comparison below.
        EXPECT_GT(inkAround(*roomy), 50);
        // The roomy label has space to spare, so equal ink means that the fitted one cuts nothing
        // off.
        EXPECT_EQ(inkAround(*fitted), inkAround(*roomy));
    }
    fitted->Hide();
    EXPECT_EQ(inkAround(*fitted), 0);
}

TEST_F(Controls, GraphicOnesLieBeneathWindowedOnesAndInTheirOrder) {
    auto* panel = Add<TPanel>({20, 0, 20, 40});
    panel->SetColor(clBlue);
    auto* red = Add<TShape>({0, 0, 60, 40});
    red->SetBrushColor(clRed);
    red->SetPen({clGreen, 8});
    // Moves the shape to the front of the graphic controls; the panel, being windowed, still
    // covers it.
    red->BringToFront();
    EXPECT_EQ(PixelAt(form, {30, 20}), clBlue);
    panel->Hide();
    EXPECT_EQ(PixelAt(form, {30, 20}), clRed);
    // The 8-pixel pen lies wholly inside the bounds: of 60 columns, 0 to 7 and 52 to 59 are green,
    // 8 to 51 red, and 60 is already the form.
    for (const auto& [x, color] : {std::pair{0, clGreen},
                                   {7, clGreen},
                                   {8, clRed},
                                   {51, clRed},
                                   {52, clGreen},
                                   {59, clGreen},
                                   {60, ColorToRGB(clBtnFace)}}) {
        EXPECT_EQ(PixelAt(form, {x, 20}), color) << x;
    }

    auto* white = Add<TShape>({25, 15, 10, 10});
    EXPECT_EQ(PixelAt(form, {30, 20}), clWhite);
    white->SendToBack();
    EXPECT_EQ(PixelAt(form, {30, 20}), clRed);
    red->SetLeft(100);
    FreeAndNil(white);
    // Both shapes have gone from this spot, so the form must have repainted its background there.
    EXPECT_EQ(PixelAt(form, {30, 20}), ColorToRGB(clBtnFace));
}

TEST_F(Controls, SettingWhatIsSetRepaintsNothing) {
    auto* button = Add<CountingButton>({0, 0, 50, 20});
    button->SetCaption("a");
    // Paints still pending from the setup must happen before the count is taken.
    Settle();
    const int before = button->Paints;
    button->SetCaption("a");
    button->SetWidth(50);
    button->Show();
    button->BringToFront();
    Settle();
    EXPECT_EQ(button->Paints, before);
    button->SetCaption("b");
    Settle();
    EXPECT_EQ(button->Paints, before + 1);
}

TEST_F(Controls, AClickGoesToTheTopmostVisibleOneOnly) {
    form.OnClick = Note("form");
    auto* lower = Add<TShape>({10, 10, 50, 50});
    // Though transparent and without a handler, the label takes the click; neither the shape below
    // nor the form hears of it.
    auto* empty = Add<TLabel>({10, 10, 50, 50});
    empty->SetTransparent(true);
    lower->OnClick = Note("lower");
    Click(*lower);
    EXPECT_TRUE(events.empty());

    empty->Hide();
    // A double click counts as two clicks and a touch as one, hence "lower" three times.
    DoubleClick(*lower);
    Touch(*lower);
    Click(form, {200, 200});
    EXPECT_THAT(events, ElementsAre("lower", "lower", "lower", "form"));

    events.clear();
    // OnClick runs before OnMouseUp. A control that hides itself in between still gets the
    // release; one that frees itself, as below, must not, so "up" comes once.
    lower->OnClick = [&](TComponent*) { lower->Hide(); };
    lower->OnMouseUp = [&](TComponent*, const TMouseState&) { events.emplace_back("up"); };
    Click(*lower);
    empty->Show();
    empty->OnClick = [&](TComponent*) { FreeAndNil(empty); };
    empty->OnMouseUp = lower->OnMouseUp;
    Click(*lower);
    EXPECT_THAT(events, ElementsAre("up"));
}

TEST_F(Controls, ChoicesClickAlsoWhenTheProgramChangesThem) {
    auto* box = Add<TCheckBox>({0, 0, 90, 17});
    auto* first = Add<TRadioButton>({0, 20, 90, 17});
    auto* second = Add<TRadioButton>({0, 40, 90, 17});
    box->OnClick = Note("box");
    first->OnClick = Note("first");
    second->OnClick = Note("second");

    box->SetChecked(true);
    // Setting the same state again raises no event. The first "box" is from the line above, the
    // second from the click.
    box->SetChecked(true);
    Click(*box);
    first->Check();
    Click(*second);
    EXPECT_THAT(events, ElementsAre("box", "box", "first", "second"));
    // Checking the second button cleared the first without an event for it.
    EXPECT_FALSE(box->Checked() || first->Checked());
}

TEST_F(Controls, AnUpDownFollowsItsEditAndWritesOnlyWhenClicked) {
    auto* edit = Add<TEdit>({0, 0, 40, 22});
    auto* upDown = Add<TUpDown>({40, 0, 17, 24});
    upDown->SetRange(1, 10);
    upDown->SetAssociate(edit);
    upDown->OnClick = [&](TComponent*) { events.push_back(edit->Text()); };

    Click(*edit);
    Type("3");
    EXPECT_EQ(upDown->Position(), 3);
    // Changes the position without touching the edit, whose text still counts: the next click
    // gives 3 + 1 = 4, not 6.
    upDown->SetPosition(5);
    EXPECT_EQ(edit->Text(), "3");
    Click(*upDown, {8, 5});
    Press(Qt::Key_Down);
    // The text is no longer a number, so the click on the lower half starts from the last good
    // position: 3 - 1 = 2.
    Type("x");
    Click(*upDown, {8, 18});
    // 99 lies above the range, so the click upwards gives the maximum, 10.
    edit->SetText("99");
    Click(*upDown, {8, 5});
    EXPECT_THAT(events, ElementsAre("4", "3", "2", "10"));
    EXPECT_TRUE(edit->Focused());
}

TEST_F(Controls, OnExitRunsOnceAndNotForADialog) {
    // Without the replacement, dialogs are real windows that take the focus and block until
    // answered.
    Seams().Dialog = nullptr;
    auto* edit = Add<TEdit>({0, 0, 90, 22});
    auto* box = Add<TCheckBox>({0, 30, 90, 17});
    edit->OnExit = Note("exit");
    box->OnEnter = Note("enter");
    Click(*edit);
    // Queued before ShowMessage, which would otherwise wait for an answer that does not come.
    Meanwhile([] { Press(Qt::Key_Return); });
    ShowMessage("?");
    // Typing without another click shows that the focus came back to the edit.
    Type("łoś"_pl);
    EXPECT_EQ(edit->Text(), "łoś"_pl);
    EXPECT_TRUE(events.empty());

    Press(Qt::Key_Tab);
    EXPECT_THAT(events, ElementsAre("exit", "enter"));
}

TEST_F(Controls, AClickThatOnExitAnswersWithADialogLeavesNothingPressed) {
    Seams().Dialog = nullptr;
    auto* edit = Add<TEdit>({0, 0, 90, 22});
    auto* box = Add<TCheckBox>({0, 30, 90, 17});
    // The dialog opens in the middle of the press, as the edit loses the focus, and the mouse
    // button is released while it is open.
    edit->OnExit = [box](TComponent*) {
        Meanwhile([box] {
            MouseUp(*box);
            Press(Qt::Key_Return);
        });
        ShowMessage("?");
    };
    Click(*edit);
    MouseDown(*box);
    EXPECT_FALSE(WidgetOf(*box).property("down").toBool());
    Click(*box);
    // One click checks the box, so the interrupted press did not toggle it; two changes would have
    // left it unchecked.
    EXPECT_TRUE(box->Checked());
}

TEST_F(Controls, HintsShowWhereAParentAsksForThem) {
    auto* panel = Add<TPanel>({0, 0, 100, 100});
    panel->SetHint("Całość"_pl);
    Add<TLabel>({0, 0, 50, 50}, panel)->SetHint("Część"_pl);
    const auto hintAt = [&](QPoint point) {
        // The help event is sent by hand at a point of the panel, so no hovering time is needed.
        QHelpEvent hover(QEvent::ToolTip, point, point);
        QApplication::sendEvent(&WidgetOf(*panel), &hover);
        return QToolTip::text().toStdString();
    };
    EXPECT_EQ(hintAt({10, 10}), "");
    form.SetShowHint(true);
    EXPECT_EQ(hintAt({10, 10}), "Część");
    // This point is outside the 50 by 50 label, so the panel's own hint applies.
    EXPECT_EQ(hintAt({70, 70}), "Całość");
}

TEST_F(Controls, AProportionalImageIsScaledUpAndCentred) {
    auto* image = Add<TImage>({0, 0, 100, 100});
    image->SetProportional(true);
    image->Picture().Assign(Decoded<TBitmap>(PictureFile("bmp", {10, 5}, clRed)));
    // The 10 by 5 picture grows to 100 by 50 and is centred, with (100 - 50) / 2 = 25 rows free
    // above: rows 25 to 74 are red, 24 and 75 are not.
    for (const int y : {24, 25, 74, 75}) {
        EXPECT_EQ(PixelAt(*image, {99, y}) == clRed, y == 25 || y == 74) << y;
    }
}

// The s suffix keeps the zero bytes inside the literals. The segment's length, 0x22 or 34, counts
// its own two bytes and the 32 after them, so a change to the fields must change it too.
TEST(Pictures, APhotographIsTurnedAsItsCameraNoted) {
    using namespace std::string_literals;
    // An EXIF segment with one field: orientation 6, a quarter turn.
    const std::string exif = "\xFF\xE1\0\x22"s + "Exif\0\0II*\0"s + Int32(8) + "\1\0\x12\1\3\0"s +
                             Int32(1) + Int32(6) + Int32(0);
    // The segment goes in at byte 2, right behind the two-byte start marker. A quarter turn makes
    // 8 by 6 into 6 by 8.
    const std::string upright = PictureFile("jpeg", {8, 6}, clRed).insert(2, exif);
    EXPECT_EQ(Decoded<TJPEGImage>(upright).Size(), (TSize{6, 8}));
}

TEST(Pictures, BadBytesRaise) {
    const std::string jpeg = PictureFile("jpeg", {8, 6}, clRed);
    const std::string bitmap = PictureFile("bmp", {8, 6}, clRed);
    EXPECT_EQ(Decoded<TJPEGImage>(jpeg).Size(), (TSize{8, 6}));

    std::string hugeJpeg = jpeg;
    // Behind the frame marker come two bytes of length and one of precision, so height and width
    // start at +5, two bytes each; both become 0x7F7F, or 32639.
    hugeJpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x7F\x7F\x7F\x7F");
    for (const std::string& bytes : {std::string(), jpeg.substr(0, 30), bitmap, hugeJpeg}) {
        EXPECT_THROW(Decoded<TJPEGImage>(bytes), EInvalidGraphic);
    }
    std::string hugeBitmap = bitmap;
    // Width and height stand at offsets 18 and 22, four bytes each. The header now claims 256
    // million pixels that the data does not hold.
    hugeBitmap.replace(18, 8, Int32(16000) + Int32(16000));
    for (const std::string& bytes : {bitmap.substr(0, 20), jpeg, hugeBitmap}) {
        EXPECT_THROW(Decoded<TBitmap>(bytes), EInvalidGraphic);
    }
}

TEST_F(Controls, AllKindsShareAFormAndTabVisitsThemInOrder) {
    const AnsiString text = "Zażółć gęślą jaźń"_pl;
    form.SetFont({.Name = "Arial", .Height = Points(10)});
    auto* group = Add<TRadioGroup>({10, 10, 180, 50});
    auto* radio = Add<TRadioButton>({10, 20, 150, 17}, group);
    auto* box = Add<TCheckBox>({10, 70, 150, 17});
    auto* edit = Add<TEdit>({10, 100, 150, 22});
    Add<TUpDown>({160, 99, 17, 24});
    auto* list = Add<TComboBox>({10, 130, 167, 24});
    auto* button = Add<TButton>({10, 165, 167, 25});
    auto* panel = Add<TPanel>({210, 15, 180, 45});
    panel->SetBevelInner(bvLowered);
    for (TControl* control :
         std::initializer_list<TControl*>{group, radio, box, button, Add<TLabel>({10, 14}, panel),
                                          Add<CountingButton>({210, 70, 180, 25})}) {
        control->SetCaption(text);
    }
    edit->SetText(text);
    list->SetItems({"", text});
    Add<TShape>({210, 110, 50, 50})->SetPen({clRed, 4});
    Add<TShape>({275, 110, 50, 50})->SetShape(stCircle);
    Add<TImage>({340, 110, 50, 50})
        ->Picture()
        .Assign(Decoded<TJPEGImage>(PictureFile("jpeg", {50, 50}, clGreen)));

    // The click puts the focus at a known start. Tab then follows the order of creation and passes
    // over the up-down between edit and list.
    Click(*radio);
    for (const TWinControl* next : std::initializer_list<TWinControl*>{box, edit, list}) {
        Press(Qt::Key_Tab);
        EXPECT_TRUE(next->Focused()) << next->ClassName();
    }
    // End picks the last item, the one with the text, not the empty first one.
    Press(Qt::Key_End);
    EXPECT_EQ(list->Text(), text);
    EXPECT_EQ(group->ItemIndex(), 0);
    Screenshot(form, "platform-controls");
}

}  // namespace
