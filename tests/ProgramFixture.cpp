/*
 * Starts a whole program around each test, takes it down again, and plays the mouse and keyboard.
 * The hooks set in SetUp fill Messages and Announced through this, so TearDown has to take them
 * back before the fixture goes.
 */
#include "ProgramFixture.h"

#include "app/Startup.h"
#include "toolkit/Accessible.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Runtime.h"

#include <QTest>

void ProgramFixture::SetUp() {
    Scratch = std::make_unique<ScratchFolder>();
    ASSERT_TRUE(Scratch->Entered());
    Runtime::SetClockForTesting([] { return FixedTime; });
    App = std::make_unique<TApplication>();
    App->SetMessageSink([this](TMessageKind kind, const QString& text) {
        Messages.push_back({kind, text});
    });
    ListenToAnnouncements([this](const QString& phrase) { Announced.push_back(phrase); });
    StartToolkit(*App);
    StartProgram(Words);
    Application->MainForm()->Show();
}

void ProgramFixture::TearDown() {
    // The windows go first, while their folder, clock and listener are still in place.
    App.reset();
    ListenToAnnouncements({});
    Runtime::SetClockForTesting({});
    // SetUp sets no generator; this clears one that a test may have put in.
    Runtime::SetGeneratorForTesting({});
    Scratch.reset();
}

std::vector<TForm*> ProgramFixture::VisibleForms() const {
    std::vector<TForm*> visible;
    for (TForm* form : Application->Forms())
        if (form->isVisible())
            visible.push_back(form);
    return visible;
}

QStringList ProgramFixture::VisibleCaptions() const {
    QStringList captions;
    for (TForm* form : VisibleForms())
        captions << form->Caption();
    return captions;
}

void Click(TImage* image) {
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(image->width() / 2, image->height() / 2));
}

void Type(QWidget* target, const QString& keys) {
    // Only A to Z get a key code: "q" goes as Key_Q, "ł" as Key_unknown, told by its text alone.
    for (QChar key : keys) {
        const QChar upper = key.toUpper();
        const auto code = upper >= u'A' && upper <= u'Z'
                              ? static_cast<Qt::Key>(Qt::Key_A + (upper.unicode() - u'A'))
                              : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, code, QString(key), Qt::NoModifier);
    }
}
