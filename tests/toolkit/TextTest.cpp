#include "toolkit/Text.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QAccessible>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TEST(StrToInt, AcceptsDecimalIntegers) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},     {"7", 7},   {"007", 7}, {"17", 17},
        {"999", 999}, {"-5", -5}, {"+5", 5},  {"2147483647", 2147483647},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StrToInt(text), value) << text;
}

// Score texts come from files a player may have damaged; every bad one must raise the
// conversion error with the message the player is shown.
TEST(StrToInt, RejectsAnythingElseWithTheConversionMessage) {
    const char* cases[] = {"",   " ",    "a",          "12a", "1 2", " 5",
                           "5 ", "0x10", "2147483648", "-",   "1.5"};
    for (const char* text : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("''%1'' is not a valid integer value").arg(text));
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(17), "17");
    EXPECT_EQ(IntToStr(-3), "-3");
}

TEST(CodePage, PolishLettersTakeOneByteEachAndComeBack) {
    const std::pair<QString, QByteArray> cases[] = {
        {"Anonim", "Anonim"},
        {"Łukasz", "\xA3ukasz"},
        {"Żółć", "\xAF\xF3\xB3\xE6"},
        {"ąćęłńóśźż", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
        {"ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
        {"", ""},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(ToCodePage(text), bytes) << text.toStdString();
        EXPECT_EQ(FromCodePage(bytes), text) << text.toStdString();
    }
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(ToCodePage("Jörg ✓ 漢"), QByteArray("J\xF6rg ? ?"));
    EXPECT_EQ(ToCodePage("😀"), QByteArray("?"));
    // 0x81 has no character in the code page.
    EXPECT_EQ(FromCodePage("a\x81z"), "a?z");
}

// The code page leaves five bytes unused. Read, they are "?"; and the control characters a
// converter may give them back as are never written as those bytes.
TEST(CodePage, UnusedBytesReadAsQuestionMarksAndAreNeverWritten) {
    for (char byte : {'\x81', '\x83', '\x88', '\x90', '\x98'}) {
        EXPECT_EQ(FromCodePage(QByteArray(1, byte)), "?") << int(static_cast<unsigned char>(byte));
        EXPECT_EQ(ToCodePage(QString(QChar(static_cast<unsigned char>(byte)))), "?");
    }
}

TEST(CodePage, EveryUsedByteComesBackUnchanged) {
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray bytes(1, static_cast<char>(byte));
        const QString text = FromCodePage(bytes);
        if (text != "?") {
            EXPECT_EQ(ToCodePage(text), bytes) << byte;
        }
    }
}

TEST(CodePage, ConverterIsThere) {
    EXPECT_TRUE(CodePageAvailable());
}

} // namespace

// Players' names and files' texts that look like markup are shown as typed, in labels and hints.
class ShownAsTyped : public testing::TestWithParam<const char*> {};

TEST_P(ShownAsTyped, InALabelAndItsHint) {
    const QString text = QString::fromUtf8(GetParam());
    TLabel label;
    label.setText(text);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), text);
    QTextDocument hint;
    hint.setHtml(PlainToolTip(text));
    EXPECT_EQ(hint.toPlainText(), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShownAsTyped,
                         testing::Values("<i>Ala</i> &amp;", "<b>", "a < b & c > d",
                                         "Żółć <br> Łukasz", "&lt;", "Anonim"));
