#include "toolkit/Controls.h"

#include "toolkit/Accessible.h"
#include "toolkit/Application.h"
#include "toolkit/Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QValidator>

TImage::TImage(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &TImage::RunClick);
}

void TImage::setPicture(const QString& name) {
    PictureName = name;
    Pixmap = QPixmap();
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (Pixmap.isNull() && !PictureName.isEmpty())
        Pixmap = Pictures::Get(PictureName);
    QPainter painter(this);
    painter.drawPixmap(0, 0, Pixmap);
}

// A picture without a command leaves the mouse to its window, as a plain picture would.
void TImage::mousePressEvent(QMouseEvent* event) {
    if (!OnClick || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (!OnClick) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void TImage::RunClick() {
    if (!OnClick)
        return;
    // The handler may hide this window or run a nested loop; keep it alive for the call.
    const auto handler = OnClick;
    Application->Guard(handler);
}

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

// A label may show a player's name or a file's text: never taken for markup.
TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    FitText();
}

void TLabel::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    FitText();
}

void TLabel::setFontHeight(int pixels) {
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
    FitText();
}

QColor TLabel::TextColor() const {
    return palette().color(QPalette::WindowText);
}

void TLabel::setTextColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

// Measuring text loads fonts, the dearest part of start-up; labels of windows not yet shown
// are measured when they are.
void TLabel::FitText() {
    FitPending = true;
    if (isVisible())
        FitNow();
}

void TLabel::FitNow() {
    if (!FitPending)
        return;
    FitPending = false;
    resize(sizeHint());
}

void TLabel::showEvent(QShowEvent* event) {
    FitNow();
    QLabel::showEvent(event);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

namespace {

// QLineEdit's own limit counts UTF-16 code units, so a Polish letter typed as a base letter and
// a combining mark would take two places. What overflows is cut from the end of the new text,
// which ends at the cursor: a key typed into a full box does nothing, and a pasted word loses
// only what does not fit.
class LetterLimit : public QValidator {
public:
    LetterLimit(int letters, QObject* parent) : QValidator(parent), Letters(letters) {}

    State validate(QString& input, int& position) const override {
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, input);
        int overflow = -Letters;
        while (letters.toNextBoundary() >= 0)
            ++overflow;
        if (overflow <= 0)
            return Acceptable;
        letters.setPosition(position);
        qsizetype start = position;
        for (; overflow > 0; --overflow) {
            start = letters.toPreviousBoundary();
            if (start < 0)
                return Invalid;
        }
        input.remove(start, position - start);
        position = static_cast<int>(start);
        return Acceptable;
    }

private:
    int Letters;
};

} // namespace

void TEdit::SetMaxLetters(int letters) {
    setValidator(new LetterLimit(letters, this));
}

TShownEdit::TShownEdit(QWidget* parent) : TEdit(parent) {
    ForgetEarlyInterface(this);
}
