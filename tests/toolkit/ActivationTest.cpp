#include "NamedCase.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class Probe : public TForm {
public:
    Probe() {
        Picture = new TImage(this);
        Picture->setGeometry(0, 0, 20, 20);
        Field = new TEdit(this);
        Field->setGeometry(0, 30, 40, 20);
        resize(100, 100);
        SetFrame({TFrame::Fixed, biClose});
    }
    void FormActivate() override { ++Activations; }
    void FormKeyPress(QChar key) override {
        Keys += key;
        if (key == u'!')
            throw EConvertError("bad key");
    }
    TImage* Picture;
    TEdit* Field;
    int Activations = 0;
    QString Keys;
};

class Activation : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Application = App.get();
        Application->SetMessageSink([this](TMessageKind kind, const QString& text) {
            Shown.push_back({kind, text});
        });
        Application->Initialize();
        Application->CreateForm(A);
        Application->CreateForm(B);
        Application->CreateForm(C);
    }
    void TearDown() override { App.reset(); }

    std::unique_ptr<TApplication> App;
    Probe* A = nullptr;
    Probe* B = nullptr;
    Probe* C = nullptr;
    std::vector<std::pair<TMessageKind, QString>> Shown;
};

TEST_F(Activation, ShowingAWindowActivatesItOnce) {
    A->Show();
    B->Show();
    B->Show();
    EXPECT_EQ(Application->ActiveForm(), B);
    EXPECT_EQ(A->Activations, 1);
    EXPECT_EQ(B->Activations, 1);
}

TEST_F(Activation, HidingTheActiveWindowActivatesTheLastActiveVisibleOne) {
    A->Show();
    B->Show();
    C->Show();
    B->Hide(); // not active: nothing changes hands
    EXPECT_EQ(Application->ActiveForm(), C);
    C->Hide();
    EXPECT_EQ(Application->ActiveForm(), A);
    EXPECT_EQ(A->Activations, 2);
    A->Hide();
    EXPECT_EQ(Application->ActiveForm(), nullptr);
}

TEST_F(Activation, ClickingIntoAWindowActivatesIt) {
    A->Show();
    B->Show();
    QTest::mouseClick(A->Picture, Qt::LeftButton);
    EXPECT_EQ(Application->ActiveForm(), A);
    EXPECT_EQ(A->Activations, 2);
    QTest::mouseClick(B->Field, Qt::LeftButton);
    EXPECT_EQ(Application->ActiveForm(), B);
    EXPECT_EQ(B->Activations, 2);
}

// Reports of the window system lag behind the program's own showing and hiding; a stale one must
// not steal activation back, but once caught up, a switch made through it counts.
TEST_F(Activation, WindowSystemSwitchCountsOnlyOnceItHasCaughtUp) {
    A->Show();
    B->Show();
    Application->WindowSystemActivated(A); // stale: reported for A's own show
    EXPECT_EQ(Application->ActiveForm(), B);
    Application->WindowSystemActivated(B); // caught up
    Application->WindowSystemActivated(A); // the player switched back through the desktop
    EXPECT_EQ(Application->ActiveForm(), A);
    EXPECT_EQ(A->Activations, 2);
    C->Show();
    C->Hide();
    Application->WindowSystemActivated(C); // hidden since: never active again
    EXPECT_EQ(Application->ActiveForm(), A);
}

TEST_F(Activation, ClosingASecondaryWindowHidesIt) {
    A->Show();
    B->Show();
    B->close();
    EXPECT_FALSE(B->isVisible());
    EXPECT_EQ(Application->ActiveForm(), A);
    EXPECT_FALSE(Application->Terminated());
    A->close();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Activation, ClosingTheLastVisibleWindowShowsTheMainForm) {
    B->Show();
    B->close();
    EXPECT_TRUE(A->isVisible());
    EXPECT_EQ(Application->ActiveForm(), A);
}

// However the last window goes, by its close box or by a handler hiding it, the main form comes
// back; a handler that hides one window and shows another shows nothing more.
TEST_F(Activation, NoWayOfHidingLeavesTheProgramWithoutAWindow) {
    B->Show();
    C->Show();
    B->Picture->OnClick = [this] { B->Hide(); };
    C->Picture->OnClick = [this] {
        C->Hide();
        B->Show();
    };
    QTest::mouseClick(C->Picture, Qt::LeftButton);
    EXPECT_FALSE(A->isVisible());
    EXPECT_TRUE(B->isVisible());
    QTest::mouseClick(B->Picture, Qt::LeftButton);
    EXPECT_TRUE(A->isVisible());
    EXPECT_EQ(Application->ActiveForm(), A);
    EXPECT_FALSE(Application->Terminated());
}

class Closer : public Probe {
public:
    void FormClose() override { ++Closes; }
    int Closes = 0;
};

// Closing the main form ends the message loop whatever else is open, and does not run the other
// windows' close handlers (which would bring the main menu back instead).
TEST(Quitting, ClosingTheMainFormEndsTheRunningLoop) {
    for (int others = 0; others <= 2; ++others) {
        TApplication app;
        Application = &app;
        Application->Initialize();
        Closer* main = nullptr;
        Closer* dialog = nullptr;
        Closer* about = nullptr;
        Application->CreateForm(main);
        Application->CreateForm(dialog);
        Application->CreateForm(about);
        main->Show();
        if (others >= 1)
            about->Show();
        if (others >= 2)
            dialog->Show();
        main->Picture->OnClick = [main] { main->Close(); };
        bool hung = false;
        QTimer::singleShot(0, main, [main] { QTest::mouseClick(main->Picture, Qt::LeftButton); });
        // Only so that a regression fails here instead of hanging the suite.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&hung] {
            hung = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(20000);
        EXPECT_EQ(QApplication::exec(), 0) << others << " other windows open";
        EXPECT_FALSE(hung);
        EXPECT_TRUE(Application->Terminated());
        EXPECT_EQ(dialog->Closes + about->Closes, 0);
    }
    Application = nullptr;
}

// The window system's reports against the program's own requests, in the orders they arrive in.
// Each step is the program asking for a window ('+', or '=' where the window system has it active
// already and so sends no report), the window system reporting one ('?'), or a window hidden
// ('-'); a report is followed by whether it is the player's own switch.
struct ActivationOrder : NamedCase {
    std::vector<std::pair<std::string, bool>> Steps;
};

class ActivationRule : public testing::TestWithParam<ActivationOrder> {};

TEST_P(ActivationRule, CountsThePlayersSwitchesAndNoStaleReport) {
    TActivationRule rule;
    int index = 0;
    for (const auto& [step, playersSwitch] : GetParam().Steps) {
        const void* window = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(step[1]));
        switch (step[0]) {
        case '+':
            rule.Requested(window, true);
            break;
        case '=':
            rule.Requested(window, false);
            break;
        case '-':
            rule.Forget(window);
            break;
        case '?':
            EXPECT_EQ(rule.Reported(window), playersSwitch) << "step " << index << ": " << step;
            break;
        default:
            FAIL() << step;
        }
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EventOrders, ActivationRule,
    testing::Values(
        ActivationOrder{"ProgramShowConfirmed", {{"+A", false}, {"?A", false}}},
        ActivationOrder{"LateReportForAnEarlierWindow",
                        {{"+A", false}, {"+B", false}, {"?A", false}, {"?B", false}}},
        ActivationOrder{"AltTabAfterTheProgramCaughtUp",
                        {{"+A", false}, {"+B", false}, {"?B", false}, {"?A", true}}},
        ActivationOrder{"TitleBarClickBeforeAnyRequest", {{"?B", true}, {"?A", true}}},
        // A click asks for the window and the window manager focuses it too: counted once.
        ActivationOrder{"ClickIntoAnotherWindow",
                        {{"+A", false}, {"?A", false}, {"+B", false}, {"?B", false}}},
        // A request the window system never answers must not swallow a later switch.
        ActivationOrder{"UnansweredRequestOvertaken",
                        {{"+A", false}, {"+B", false}, {"?B", false}, {"?A", true}, {"?B", true}}},
        ActivationOrder{"AlreadyActiveGetsNoReport",
                        {{"=A", false}, {"+B", false}, {"?B", false}, {"?A", true}}},
        ActivationOrder{"AltTabWhileARequestIsOnItsWay",
                        {{"+A", false}, {"?C", true}, {"?A", true}}},
        ActivationOrder{"HiddenWindowsRequestForgotten",
                        {{"+A", false}, {"+B", false}, {"-B", false}, {"?A", false}, {"?B", true}}},
        ActivationOrder{
            "RequestedAgainAfterAnotherWindow",
            {{"+A", false}, {"+B", false}, {"+A", false}, {"?B", false}, {"?A", false}}}),
    CaseName());

// Through the application: a late report never undoes the program's activation, a switch of
// the player's runs the window's activation handler.
TEST_F(Activation, WindowSystemReportsAgainstTheProgramsOwnActivations) {
    A->Show();
    B->Show();
    Application->WindowSystemActivated(A); // late: the answer to A's own show
    EXPECT_EQ(Application->ActiveForm(), B);
    EXPECT_EQ(A->Activations, 1);
    Application->WindowSystemActivated(A); // Alt+Tab back to A
    EXPECT_EQ(Application->ActiveForm(), A);
    EXPECT_EQ(A->Activations, 2);
    Application->WindowSystemActivated(B); // title-bar click on B, with nothing asked since
    EXPECT_EQ(Application->ActiveForm(), B);
    EXPECT_EQ(B->Activations, 2);
}

// The only box of a window that takes text keeps the keys, whatever the player clicked in it,
// and showing the window again hands the box back without selecting or touching what was typed.
TEST_F(Activation, TheTypingBoxKeepsTheFocusAndItsText) {
    A->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(A));
    EXPECT_TRUE(A->Field->hasFocus());
    const QPoint emptyPart(A->width() - 5, A->height() - 5);
    QTest::mouseClick(A, Qt::LeftButton, {}, emptyPart);
    EXPECT_TRUE(A->Field->hasFocus());
    QTest::mouseClick(A->Picture, Qt::LeftButton);
    EXPECT_TRUE(A->Field->hasFocus());
    A->setFocus(); // as the window gets it back from a message box
    EXPECT_TRUE(A->Field->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "Ola");
    EXPECT_EQ(A->Field->text(), "Ola");
    A->Hide();
    A->Show();
    QTest::keyClicks(A->Field, "f");
    EXPECT_EQ(A->Field->text(), "Olaf");
}

TEST_F(Activation, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    A->Show();
    int clicks = 0;
    A->Picture->OnClick = [&clicks] {
        ++clicks;
        throw EConvertError("''x'' is not a valid integer value");
    };
    QTest::mouseClick(A->Picture, Qt::LeftButton);
    QTest::keyClicks(A, "a!b");
    QTest::mouseClick(A->Picture, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(A->Keys, "a!b");
    ASSERT_EQ(Shown.size(), 3u);
    EXPECT_EQ(Shown[0].first, TMessageKind::Exception);
    EXPECT_EQ(Shown[0].second, "''x'' is not a valid integer value");
    EXPECT_EQ(Shown[1].second, "bad key");
}

// A real message box: above the window that raised it, and a file's text in it shown as it is.
TEST_F(Activation, MessageBoxBelongsToItsWindowAndShowsPlainText) {
    Application->SetMessageSink({});
    B->Show();
    const QString message = "''<b>'' is not a valid integer value";
    QString shown;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        owner = box->parentWidget();
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
            shown = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        box->accept();
    });
    Application->ShowException(EConvertError(message));
    EXPECT_EQ(owner, B);
    EXPECT_EQ(shown, message);
}

TEST_F(Activation, MessageBoxUsesTheSink) {
    Application->ShowMessage("Bardzo dobrze! Odgadłeś hasło");
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].first, TMessageKind::Message);
    EXPECT_EQ(Shown[0].second, "Bardzo dobrze! Odgadłeś hasło");
}

} // namespace
