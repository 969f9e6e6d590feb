#include "toolkit/Controls.h"

#include "toolkit/Application.h"
#include "toolkit/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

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

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) ||
        !OnClick)
        return;
    // The handler may hide this window or run a nested loop; keep it alive for the call.
    const auto handler = OnClick;
    Application->Guard(handler);
}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    FitText();
}

void TLabel::setAutoSize(bool autoSize) {
    IsAutoSize = autoSize;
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

QColor TLabel::TextColor() const { return palette().color(QPalette::WindowText); }

void TLabel::setTextColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

// Measuring text loads fonts, the dearest part of start-up; labels of windows not yet shown
// are measured when they are.
void TLabel::FitText() {
    FitPending = IsAutoSize;
    if (FitPending && isVisible())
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

void TEdit::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void TEdit::setFontHeight(int pixels) {
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
}
