#pragma once

#include "ScratchFolder.h"
#include "game/WordTable.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TForm;
class TImage;
class QWidget;

// A window's control, found by the name its layout gives it, as a player finds it by sight. A
// missing one fails the test that asked, naming the window and the control.
template <class T> T* Control(const QObject* form, const char* name) {
    auto* control = form->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::logic_error(form->objectName().toStdString() + " has no control named " + name);
    return control;
}

// A window by its designed name (Form1 to Form22), as the README's window map pairs it with its
// role. A missing one, or one of another kind, fails the test that asked.
template <class T = TForm> T* Designed(const char* name) {
    for (TForm* form : Application->Forms())
        if (form->objectName() == QLatin1String(name))
            if (auto* window = dynamic_cast<T*>(form))
                return window;
    throw std::logic_error(std::string("no window of that kind is named ") + name);
}

// A left click in the middle of a picture, as a player makes it.
void Click(TImage* image);
// Delivers each character as a key press with that text, Polish letters included.
void Type(QWidget* target, const QString& keys);

struct ShownMessage {
    TMessageKind Kind;
    QString Text;
};

// Starts the program's windows exactly as the entry point does, in a fresh working directory,
// with a fixed clock and with messages collected instead of shown. The games play their own
// words unless a test's constructor gives them others.
class ProgramFixture : public testing::Test {
protected:
    static constexpr std::time_t FixedTime = 1700000000;

    void SetUp() override;
    void TearDown() override;

    // Titles of the visible windows, in creation order.
    QStringList VisibleCaptions() const;
    std::vector<TForm*> VisibleForms() const;

    QString WorkDir() const { return Scratch->Path(); }

    // The words the game windows are made with, as the entry point reads them from a list.
    AllGameWords Words = OwnWords();

    std::vector<ShownMessage> Messages;
    // What a screen reader was told to say, in order.
    QStringList Announced;

private:
    std::unique_ptr<ScratchFolder> Scratch;
    std::unique_ptr<TApplication> App;
};
