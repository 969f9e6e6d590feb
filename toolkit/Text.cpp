#include "toolkit/Text.h"

#include "toolkit/Exception.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

QString IntToStr(int value) {
    return QString::number(value);
}

int StrToInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // toInt also accepts surrounding blanks; the conversion the scores rely on does not.
    if (!ok || text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        throw EConvertError(QStringLiteral("''%1'' is not a valid integer value").arg(text));
    return value;
}

namespace {

constexpr char32_t Undefined = 0xFFFFFFFF;

// The code page's 256 characters, decoded once by Qt's converter. Its five unused bytes come
// back as C1 control characters, which no name ever holds; they count as undefined, so that
// they read as "?" and nothing is ever written as them.
struct CodePage {
    std::array<char32_t, 256> Decode{};
    QHash<char32_t, unsigned char> Encode;
    bool Available = false;

    CodePage() {
        QStringDecoder decoder("windows-1250");
        Available = decoder.isValid();
        QByteArray everyByte(256, Qt::Uninitialized);
        for (int byte = 0; byte < 256; ++byte)
            everyByte[byte] = static_cast<char>(byte);
        const QList<uint> decoded =
            Available ? QString(decoder.decode(everyByte)).toUcs4() : QList<uint>();
        Available = Available && !decoder.hasError() && decoded.size() == 256;
        for (int byte = 0; byte < 256; ++byte) {
            Decode[byte] = byte < 0x80 ? static_cast<char32_t>(byte) : Undefined;
            if (byte < 0x80 || !Available)
                continue;
            const char32_t c = decoded[byte];
            if (c >= 0x80 && c < 0xA0)
                continue;
            Decode[byte] = c;
        }
        for (int byte = 255; byte >= 0; --byte)
            if (Decode[byte] != Undefined)
                Encode.insert(Decode[byte], static_cast<unsigned char>(byte));
    }
};

const CodePage& Windows1250() {
    static const CodePage page;
    return page;
}

} // namespace

bool CodePageAvailable() {
    // Without the converter every Polish letter of a name would be stored as "?"; the letters
    // most often typed must survive the round trip.
    const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    const QByteArray bytes = ToCodePage(polish);
    return Windows1250().Available && !bytes.contains('?') && FromCodePage(bytes) == polish;
}

QByteArray ToCodePage(const QString& text) {
    const CodePage& page = Windows1250();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        auto it = page.Encode.constFind(c);
        bytes.append(it != page.Encode.constEnd() ? static_cast<char>(*it) : '?');
    }
    return bytes;
}

QString FromCodePage(const QByteArray& bytes) {
    const CodePage& page = Windows1250();
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const char32_t c = page.Decode[static_cast<unsigned char>(byte)];
        text.append(c == Undefined ? QChar('?') : QChar(static_cast<char16_t>(c)));
    }
    return text;
}
