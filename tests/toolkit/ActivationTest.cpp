#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Probe : public TForm {
public:
    Probe() {
        Picture = new TImage(this);
        Picture->setGeometry(0, 0, 20, 20);
        Field = new TEdit(this);
        Field->setGeometry(0, 30, 40, 20);
        SetFrame({TFrame::Fixed, 108, 134, biClose});
    }
    void FormActivate() override { ++Activations; }
    void FormKeyPress(QChar& key) override {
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
        Application->SetMessageSink(
            [this](TMessageKind kind, const QString& text) { Shown.push_back({kind, text}); });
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
    B->Hide();  // not active: nothing changes hands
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
    Application->WindowSystemActivated(A);  // stale: reported for A's own show
    EXPECT_EQ(Application->ActiveForm(), B);
    Application->WindowSystemActivated(B);  // caught up
    Application->WindowSystemActivated(A);  // the player switched back through the desktop
    EXPECT_EQ(Application->ActiveForm(), A);
    EXPECT_EQ(A->Activations, 2);
    C->Show();
    C->Hide();
    Application->WindowSystemActivated(C);  // hidden since: never active again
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
    // Hiding is not closing: a window that hides itself on the way to another stays hidden.
    A->Hide();
    EXPECT_FALSE(A->isVisible());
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

TEST_F(Activation, HiddenWindowsKeepTheirTexts) {
    A->Show();
    A->Field->setText("Ala");
    A->Hide();
    A->Show();
    EXPECT_EQ(A->Field->text(), "Ala");
}

TEST_F(Activation, MessageBoxUsesTheSink) {
    Application->ShowMessage("Bardzo dobrze! Odgadłeś hasło");
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].first, TMessageKind::Message);
    EXPECT_EQ(Shown[0].second, "Bardzo dobrze! Odgadłeś hasło");
}

}  // namespace
