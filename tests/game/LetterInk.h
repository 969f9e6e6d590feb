#pragma once

#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

// The rows, in device pixels, that a letter's ink covers; Top is -1 when there is none.
struct InkRows {
    int Top = -1;
    int Bottom = -1;
    int Height() const { return Top < 0 ? 0 : Bottom - Top + 1; }
};

// Rows where two pictures of one size differ.
inline InkRows RowsThatDiffer(const QImage& a, const QImage& b) {
    InkRows ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (ink.Top < 0)
                    ink.Top = y;
                ink.Bottom = y;
                break;
            }
    return ink;
}

// The ink `text` adds to the box, as the screen shows it: the box showing it against the box
// empty.
inline InkRows InkInBox(QLineEdit* box, const QString& text) {
    const QString kept = box->text();
    box->setText(QString());
    const QImage empty = box->grab().toImage();
    box->setText(text);
    const QImage shown = box->grab().toImage();
    box->setText(kept);
    return RowsThatDiffer(empty, shown);
}

// The ink of `text` in the box's font with room all round, nothing cut off.
inline InkRows WholeInk(const QLineEdit* box, const QString& text, qreal scale) {
    const QSize room(box->width() * 3, box->height() * 3);
    QImage blank(room * scale, QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(scale);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(box->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(), room), Qt::AlignCenter, text);
    painter.end();
    return RowsThatDiffer(blank, drawn);
}

// Each Polish capital stands whole in the box at the screen's scale: as much ink as the letter
// has with room all round, so no accent above it and no ogonek below it is cut off; Ż reaching
// above Z and Ą below A, so the marks are there at all; and the ink clear of the box's edges.
inline void ExpectPolishCapitalsWhole(QLineEdit* box, qreal scale) {
    const int rows = qRound(box->height() * scale);
    for (const char16_t letter : u"ĄĆĘŁŃÓŚŹŻ") {
        if (letter == u'\0')
            break;
        const QString text(QChar{letter});
        SCOPED_TRACE(text.toStdString());
        const InkRows ink = InkInBox(box, text);
        EXPECT_EQ(ink.Height(), WholeInk(box, text, scale).Height());
        EXPECT_GT(ink.Top, 0);
        EXPECT_LT(ink.Bottom, rows - 1);
    }
    EXPECT_LT(InkInBox(box, QStringLiteral("Ż")).Top, InkInBox(box, QStringLiteral("Z")).Top);
    EXPECT_GT(InkInBox(box, QStringLiteral("Ą")).Bottom, InkInBox(box, QStringLiteral("A")).Bottom);
}
