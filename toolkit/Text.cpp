#include "toolkit/Text.h"

#include "toolkit/Exception.h"

#include <QHash>

#include <array>
#include <cstddef>

#include <iconv.h>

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

// The code page's 256 characters, decoded once by the C library's converter: Qt's would bring in
// ICU and about a megabyte of its tables for this one table. Its five unused bytes count as
// undefined, as does any byte a converter gives back as a C1 control character, which no name
// ever holds; they read as "?" and nothing is ever written as them.
struct CodePage {
    std::array<char32_t, 256> Decode{};
    QHash<char32_t, unsigned char> Encode;
    bool Available = false;

    explicit CodePage(const char* name) {
        for (int byte = 0; byte < 256; ++byte)
            Decode[byte] = byte < 0x80 ? static_cast<char32_t>(byte) : Undefined;
        const iconv_t converter = iconv_open("UTF-32LE", name);
        Available = converter != reinterpret_cast<iconv_t>(-1);
        for (int byte = 0x80; Available && byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            std::array<unsigned char, 4> out{};
            char* inNext = &in;
            char* outNext = reinterpret_cast<char*>(out.data());
            std::size_t inLeft = 1;
            std::size_t outLeft = out.size();
            if (iconv(converter, &inNext, &inLeft, &outNext, &outLeft) ==
                    static_cast<std::size_t>(-1) ||
                outLeft != 0)
                continue;
            const char32_t c =
                out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
            if (c >= 0x80 && c < 0xA0)
                continue;
            Decode[byte] = c;
        }
        if (Available)
            iconv_close(converter);
        for (int byte = 255; byte >= 0; --byte)
            if (Decode[byte] != Undefined)
                Encode.insert(Decode[byte], static_cast<unsigned char>(byte));
    }
};

const CodePage& Windows1250() {
    static const CodePage page("WINDOWS-1250");
    return page;
}

const CodePage& Iso8859_2() {
    static const CodePage page("ISO-8859-2");
    return page;
}

} // namespace

const std::array<char16_t, 256>& CodePageCharacters(CodePageName name) {
    static const auto characters = [](const CodePage& page) {
        std::array<char16_t, 256> found{};
        for (int byte = 0; byte < 256; ++byte)
            found[byte] = page.Decode[byte] == Undefined ? u'\uFFFD'
                                                         : static_cast<char16_t>(page.Decode[byte]);
        return found;
    };
    static const std::array<char16_t, 256> windows1250 = characters(Windows1250());
    static const std::array<char16_t, 256> iso8859_2 = characters(Iso8859_2());
    return name == CodePageName::Windows1250 ? windows1250 : iso8859_2;
}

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
