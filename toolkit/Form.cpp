#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

TForm::TForm() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QString::fromLatin1(DesignedFontFamily));
    font.setPixelSize(11);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    // A letter that an input method composes (a dead key and a letter, a compose sequence, a
    // language's input method) reaches the window as a committed text, and only a window that
    // takes input methods gets it.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void TForm::SetFrame(const TFrame& frame) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.Icons & biClose)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (frame.Icons & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (frame.Icons & biMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    switch (frame.Sizing) {
    case TFrame::FitContent:
        FitsContent = true;
        FitToContent();
        break;
    case TFrame::Fixed:
        setFixedSize(size());
        break;
    case TFrame::Sizeable:
        break;
    }
}

void TForm::FitToContent() {
    const QRect content = childrenRect();
    setFixedSize(content.right() + 1, content.bottom() + 1);
}

void TForm::Show() {
    if (!Placed) {
        // Labels take their final size once measured, which is put off until a window shows.
        if (FitsContent) {
            for (TLabel* label : findChildren<TLabel*>())
                label->FitNow();
            FitToContent();
        }
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect centred(QPoint(), size());
            centred.moveCenter(screen->availableGeometry().center());
            move(centred.topLeft());
        }
        Placed = true;
    }
    if (Owner != nullptr && Owner->windowHandle() != nullptr) {
        create();
        windowHandle()->setTransientParent(Owner->windowHandle());
    }
    setVisible(true);
    raise();
    Application->Activate(this);
    FocusTypingBox();
}

void TForm::Hide() {
    setVisible(false);
    Application->FormHidden(this);
}

void TForm::Close() {
    if (this == Application->MainForm()) {
        // The main form's close ends the program whatever else is open; the other windows'
        // close handlers are not run.
        Application->Guard([this] { FormClose(); });
        Application->Terminate();
        return;
    }
    Application->Guard([this] {
        Application->Guard([this] { FormClose(); });
        Hide();
    });
}

void TForm::SetOwner(TForm* owner) {
    Owner = owner != this ? owner : nullptr;
    // Only a dialog is marked transient for its owner on X11. Set before the window exists:
    // changing the type of a window already made remakes it.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (Owner ? Qt::Dialog : Qt::Window));
}

QWidget* TForm::TypingBox() const {
    for (auto* box : findChildren<QLineEdit*>()) {
        if (box->isEnabled() && !box->isReadOnly() && (box->focusPolicy() & Qt::TabFocus) != 0)
            return box;
    }
    return nullptr;
}

void TForm::FocusTypingBox() {
    if (QWidget* box = TypingBox(); box != nullptr && !box->hasFocus())
        box->setFocus(Qt::ActiveWindowFocusReason);
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && Application != nullptr) {
        Application->WindowSystemActivated(this);
        FocusTypingBox();
    }
    return QWidget::event(event);
}

void TForm::focusInEvent(QFocusEvent* event) {
    // A click on an empty part of the window, or the window coming back from a message box,
    // gives the focus to the window itself; the typed keys belong in its box.
    if (TypingBox() != nullptr) {
        FocusTypingBox();
        return;
    }
    QWidget::focusInEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    // The window system asks; the form decides, as the close box and Alt+F4 run the same Close.
    event->ignore();
    if (Application == nullptr || Application->Terminated())
        return;
    Close();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (QChar key : text)
        Application->Guard([this, key] { FormKeyPress(key); });
    event->accept();
}

// What an input method commits is typed, a character at a time, as keys are; its text still
// being composed is not. A letter committed as a base letter and a combining mark is one.
void TForm::inputMethodEvent(QInputMethodEvent* event) {
    const QString text = event->commitString().normalized(QString::NormalizationForm_C);
    for (QChar key : text)
        Application->Guard([this, key] { FormKeyPress(key); });
    event->accept();
}
