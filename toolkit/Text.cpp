#include "toolkit/Text.h"

#include "toolkit/Exception.h"

#include <QHash>

#include <array>
#include <iconv.h>

QString IntToStr(int value) { return QString::number(value); }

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

// The code page's 256 characters, read once from the system's converter.
struct CodePage {
    std::array<char32_t, 256> Decode{};
    QHash<char32_t, unsigned char> Encode;

    CodePage() {
        iconv_t converter = iconv_open("UTF-32LE", "WINDOWS-1250");
        for (int byte = 0; byte < 256; ++byte) {
            Decode[byte] = byte < 0x80 ? static_cast<char32_t>(byte) : Undefined;
            if (byte < 0x80 || converter == reinterpret_cast<iconv_t>(-1))
                continue;
            char in = static_cast<char>(byte);
            unsigned char out[4] = {};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                outLeft == 0) {
                Decode[byte] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                                     static_cast<char32_t>(out[3]) << 24);
            }
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
        if (converter != reinterpret_cast<iconv_t>(-1))
            iconv_close(converter);
        for (int byte = 255; byte >= 0; --byte)
            if (Decode[byte] != Undefined)
                Encode.insert(Decode[byte], static_cast<unsigned char>(byte));
    }
};

const CodePage& Windows1250() {
    static const CodePage page;
    return page;
}

}  // namespace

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
