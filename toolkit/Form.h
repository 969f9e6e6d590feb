#pragma once

#include <QColor>
#include <QWidget>

class QChar;

// The look every window is designed in: the window colour, 13160660 as the designer stored it
// (blue, green, red bytes), and the font's family, which the application has the system
// substitute with one of the same metrics.
inline constexpr QColor WindowColour(212, 208, 200);
inline constexpr char DesignedFontFamily[] = "MS Sans Serif";

enum TBorderIcon : unsigned { biNone = 0, biClose = 1, biMinimize = 2, biMaximize = 4 };

// How a window is framed: sized to its controls, or fixed at or resizable from the size its
// layout gives it. The window system draws its own border around that client area.
struct TFrame {
    enum Kind { FitContent, Fixed, Sizeable };
    Kind Sizing = Sizeable;
    unsigned Icons = biClose | biMinimize | biMaximize;
};

class TForm : public QWidget {
    Q_OBJECT

public:
    TForm();

    void Show();
    void Hide();
    void Close();

    QString Caption() const { return windowTitle(); }
    void SetFrame(const TFrame& frame);
    // A dialog of `owner`: the window manager keeps it above its owner and gives the two one
    // task-bar entry. It stays non-modal. Called while the window is being made.
    void SetOwner(TForm* owner);
    // The edit box of the window that takes the typed text, if the window has one.
    QWidget* TypingBox() const;
    void FocusTypingBox();

    virtual void FormCreate() {}
    virtual void FormActivate() {}
    virtual void FormClose() {}
    virtual void FormKeyPress(QChar key) { (void)key; }

protected:
    // Sizes a window framed to fit its content to the controls it shows now: one that shows or
    // hides a control after it was made.
    void FitToContent();
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    TForm* Owner = nullptr;
    bool Placed = false;
    bool FitsContent = false;
};
