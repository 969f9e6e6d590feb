#include "game/WordEncoding.h"

#include "toolkit/Text.h"

#include <numeric>

namespace {

// Ą ą Ś ś Ź ź in ISO-8859-2; in Windows-1250 the symbols ˇ ± ¦ ¶ ¬ and the Slovak Ľ.
constexpr unsigned char Iso8859_2Letters[] = {0xA1, 0xB1, 0xA6, 0xB6, 0xAC, 0xBC};
// Ą ą in Windows-1250 (Ľ and š in ISO-8859-2); its Ś ś Ź ź lie among 0x80 to 0x9F, control
// characters in ISO-8859-2, which no text holds, and so do its „ ” – … .
constexpr unsigned char Windows1250Letters[] = {0xA5, 0xB9};
constexpr int FirstControl = 0x80, PastTheControls = 0xA0;

} // namespace

ByteOrderMark MarkAtStart(QByteArrayView start) {
    if (start.startsWith("\xEF\xBB\xBF"))
        return {TextEncoding::Utf8, 3};
    if (start.startsWith("\xFF\xFE"))
        return {TextEncoding::Utf16LittleEndian, 2};
    if (start.startsWith("\xFE\xFF"))
        return {TextEncoding::Utf16BigEndian, 2};
    return {};
}

void CodePageVote::Count(QByteArrayView bytes) {
    for (char byte : bytes)
        ++Bytes[static_cast<unsigned char>(byte)];
}

TextEncoding CodePageVote::Winner() const {
    const auto votes = [this](const auto& bytes) {
        return std::accumulate(
            std::begin(bytes), std::end(bytes), std::int64_t{0},
            [this](std::int64_t sum, unsigned char byte) { return sum + Bytes[byte]; });
    };
    const std::int64_t windows1250 =
        votes(Windows1250Letters) + std::accumulate(Bytes.begin() + FirstControl,
                                                    Bytes.begin() + PastTheControls,
                                                    std::int64_t{0});
    return votes(Iso8859_2Letters) > windows1250 ? TextEncoding::Iso8859_2
                                                 : TextEncoding::Windows1250;
}

bool IsCodePage(TextEncoding encoding) {
    return encoding == TextEncoding::Windows1250 || encoding == TextEncoding::Iso8859_2;
}

const std::array<char16_t, 256>& CharactersOf(TextEncoding codePage) {
    return CodePageCharacters(codePage == TextEncoding::Iso8859_2 ? CodePageName::Iso8859_2
                                                                  : CodePageName::Windows1250);
}
