#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <functional>

// A picture from the program's resources; with a click handler it is a picture button. It never
// takes the keyboard focus, so the keys of a window always reach the window itself. Being a
// button, a click is a press and a release both on the picture, and a screen reader can press
// it without the focus.
class TImage : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString picture READ Picture WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);

    const QString& Picture() const { return PictureName; }
    void setPicture(const QString& name);

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RunClick();
    QString PictureName;
    QPixmap Pixmap; // resolved when first painted, so that start-up decodes only what it shows
};

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool bold READ Bold WRITE setBold)
    Q_PROPERTY(int fontHeight READ FontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor textColor READ TextColor WRITE setTextColor)

public:
    explicit TLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText so that layouts setting the text also size the label to it.
    void setText(const QString& text);

    bool Bold() const { return font().bold(); }
    void setBold(bool bold);
    int FontHeight() const { return font().pixelSize(); }
    void setFontHeight(int pixels);
    QColor TextColor() const;
    void setTextColor(const QColor& colour);

    // Sizes the label to its text now, rather than when its window is first shown.
    void FitNow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitText();
    bool FitPending = false;
};

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The most letters the box takes, as a reader counts them: a letter written with combining
    // marks, or outside the first plane, is one. Typing past them does nothing.
    void SetMaxLetters(int letters);
};

// A tooltip that shows `text` exactly as it is; Qt would otherwise take text that looks like
// markup for markup.
QString PlainToolTip(const QString& text);

// A box whose text only the program writes, such as a letter of the puzzle word: it reads as
// text to assistive technology, which can no more change it than the player can.
class TShownEdit : public TEdit {
    Q_OBJECT

public:
    explicit TShownEdit(QWidget* parent = nullptr);
};
