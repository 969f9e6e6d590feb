// Draws every picture of Wradolenka and writes each at scale 1 (name.png)
// and, drawn again at double resolution, at scale 2 (name@2x.png). PNG keeps
// the edges of small text exact and lets the game decode with Qt alone.
// Usage: draw-pictures <output-dir>

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

const QColor WindowColour(212, 208, 200);
const QString FontFamily = QStringLiteral("Liberation Sans");

struct Palette {
    QColor Top;
    QColor Bottom;
};

const Palette Teal{QColor(43, 127, 174), QColor(18, 72, 108)};
const Palette Green{QColor(56, 158, 72), QColor(24, 96, 40)};
const Palette Amber{QColor(226, 140, 30), QColor(160, 82, 8)};
const Palette Crimson{QColor(206, 58, 44), QColor(122, 26, 20)};

const QColor ButtonTop(64, 146, 186);
const QColor ButtonBottom(22, 84, 122);
const QColor ButtonBorder(14, 56, 84);

QFont MakeFont(int pixelSize, bool bold) {
    QFont font(FontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Full hinting snaps stems to the pixel grid, which keeps the small
    // button captions sharp; grayscale only, because the colour fringes of
    // subpixel rendering suit one screen's subpixel order and no other.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// Outline bounds rather than font metrics: accents (Ś, Ó, Ń) and the ogonek
// of Ę reach outside the ascent/descent box and must fit too.
QRectF InkBounds(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect();
}

QImage NewCanvas(QSize size, int scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(WindowColour);
    return image;
}

void PrepareShapes(QPainter& painter, int scale) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
}

enum class Align { Centre, Left };

// Text is laid out in device pixels (the painter's transform is dropped) so
// that the scale-2 picture gets glyphs rasterised and hinted at the doubled
// size instead of scaled outlines.
void DrawFittedText(QPainter& painter, int scale, QRectF box, const QString& text, bool bold,
                    const Palette& palette, Align align = Align::Centre) {
    const QRectF device(box.topLeft() * scale, box.size() * scale);
    const int shadow = std::max(1, int(std::lround(device.height() * 0.025)));
    const double marginX = std::max(2.0 * scale, device.width() * 0.03);
    const double marginY = std::max(1.0 * scale, device.height() * 0.06);
    const double maxWidth = device.width() - 2 * marginX - shadow;
    const double maxHeight = device.height() - 2 * marginY - shadow;

    int pixelSize = int(device.height() * 1.5);
    QFont font = MakeFont(pixelSize, bold);
    QRectF ink = InkBounds(font, text);
    while (pixelSize > 6 && (ink.width() > maxWidth || ink.height() > maxHeight)) {
        font = MakeFont(--pixelSize, bold);
        ink = InkBounds(font, text);
    }

    const double left = align == Align::Centre
                            ? device.left() + (device.width() - ink.width() - shadow) / 2
                            : device.left() + marginX;
    const double top = device.top() + (device.height() - ink.height() - shadow) / 2;
    const QPointF origin(std::round(left - ink.left()), std::round(top - ink.top()));

    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(QColor(40, 30, 20, 75));
    painter.drawText(origin + QPointF(shadow, shadow), text);

    QLinearGradient fill(0, origin.y() + ink.top(), 0, origin.y() + ink.bottom());
    fill.setColorAt(0.0, palette.Top);
    fill.setColorAt(1.0, palette.Bottom);
    painter.setPen(QPen(QBrush(fill), 0));
    painter.drawText(origin, text);
    painter.restore();
}

// ---------------------------------------------------------------- buttons

struct ButtonPicture {
    const char* Name;
    const char* Label;
};

const std::array<ButtonPicture, 17> Buttons{{
    {"nowa_gra", "NOWA GRA"},
    {"wyniki", "WYNIKI"},
    {"autorzy", "AUTORZY"},
    {"wyjscie", "WYJŚCIE"},
    {"latwy", "ŁATWY"},
    {"sredni", "ŚREDNI"},
    {"trudny", "TRUDNY"},
    {"powrot", "POWRÓT"},
    {"zamknij", "ZAMKNIJ"},
    {"znam_haslo", "ZNAM HASŁO"},
    {"glowne_menu", "GŁÓWNE MENU"},
    {"ok", "OK"},
    {"anuluj", "ANULUJ"},
    {"tak", "TAK"},
    {"nie", "NIE"},
    {"jeszcze_raz", "JESZCZE RAZ"},
    {"zapisz_wynik", "ZAPISZ WYNIK"},
}};

const QSize ButtonSize(142, 32);

// One caption size for all buttons, so a row of buttons reads as a set;
// the longest label decides it.
int ButtonFontSize(int scale) {
    const double maxWidth = (ButtonSize.width() - 2 * 14) * scale;
    int pixelSize = 14 * scale;
    for (;; --pixelSize) {
        const QFontMetricsF metrics(MakeFont(pixelSize, true));
        bool fits = true;
        for (const ButtonPicture& button : Buttons)
            fits = fits && metrics.horizontalAdvance(QString::fromUtf8(button.Label)) <= maxWidth;
        if (fits || pixelSize <= 6)
            return pixelSize;
    }
}

QImage DrawButton(const QString& label, int scale, int fontSize) {
    QImage image = NewCanvas(ButtonSize, scale);
    QPainter painter(&image);
    PrepareShapes(painter, scale);

    const QRectF body(0.5, 0.5, ButtonSize.width() - 1, ButtonSize.height() - 1);
    QLinearGradient fill(0, 0, 0, ButtonSize.height());
    fill.setColorAt(0.0, ButtonTop);
    fill.setColorAt(0.5, ButtonTop.darker(115));
    fill.setColorAt(1.0, ButtonBottom);
    painter.setBrush(fill);
    painter.setPen(QPen(ButtonBorder, 1));
    painter.drawRoundedRect(body, 5, 5);

    // A faint highlight just inside the top edge gives the button some relief.
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.drawLine(QPointF(5, 1.5), QPointF(ButtonSize.width() - 5, 1.5));

    // Baseline from the cap height, not from the ink, so every caption sits
    // on the same line whether or not it carries accents.
    painter.resetTransform();
    const QFont font = MakeFont(fontSize, true);
    const QFontMetricsF metrics(font);
    const QRectF ink = InkBounds(font, label);
    const double width = ButtonSize.width() * scale;
    const double height = ButtonSize.height() * scale;
    const QPointF origin(std::round((width - ink.width()) / 2 - ink.left()),
                         std::round((height + metrics.capHeight()) / 2));
    painter.setFont(font);
    painter.setPen(QColor(0, 20, 40, 110));
    painter.drawText(origin + QPointF(0, scale), label);
    painter.setPen(Qt::white);
    painter.drawText(origin, label);
    return image;
}

// ---------------------------------------------------------------- banners

struct BannerPicture {
    const char* Name;
    QSize Size;
    const char* Text;
    const Palette& Colours;
    QRect TextBox; // empty means the whole picture
};

const std::array<BannerPicture, 9> Banners{{
    {"title", {405, 56}, "Wradolenka", Teal, {}},
    // The top rows of this one are hidden under the window's title bar.
    {"banner_poziom_trudnosci", {233, 65}, "POZIOM TRUDNOSCI", Teal, {0, 8, 233, 57}},
    {"banner_wyniki", {465, 49}, "WYNIKI", Teal, {}},
    {"banner_przegrales", {377, 69}, "PRZEGRAŁEŚ", Crimson, {}},
    {"banner_gratulacje", {597, 117}, "GRATULACJE", Green, {}},
    {"banner_ukonczyles", {671, 79}, "UKOŃCZYŁEŚ GRĘ NA POZIOMIE", Teal, {}},
    {"big_latwy", {195, 66}, "ŁATWY", Green, {}},
    {"big_sredni", {205, 74}, "ŚREDNI", Amber, {}},
    {"big_trudny", {229, 66}, "TRUDNY", Crimson, {}},
}};

QImage DrawBanner(const BannerPicture& banner, int scale) {
    QImage image = NewCanvas(banner.Size, scale);
    QPainter painter(&image);
    PrepareShapes(painter, scale);
    const QRect box = banner.TextBox.isEmpty() ? QRect(QPoint(0, 0), banner.Size) : banner.TextBox;
    DrawFittedText(painter, scale, box, QString::fromUtf8(banner.Text), true, banner.Colours);
    return image;
}

// ---------------------------------------------------------------- gallows

struct PiecePicture {
    const char* Name;
    QRect Rect; // window client coordinates
};

// The order is the order in which the game reveals the pieces.
const std::array<PiecePicture, 11> Pieces{{
    {"nogaP", {280, 272, 33, 32}},
    {"nogaL", {249, 272, 33, 32}},
    {"slup_pionowy", {280, 208, 3, 64}},
    {"slup_poziomy", {216, 208, 67, 2}},
    {"lina", {216, 208, 3, 9}},
    {"glowa", {212, 217, 11, 15}},
    {"tuluw", {216, 232, 3, 27}},
    {"rekaL", {208, 232, 11, 12}},
    {"rekaP", {216, 232, 11, 12}},
    {"nuzkaL", {207, 256, 13, 11}},
    {"nuzkaP", {216, 256, 13, 11}},
}};

const QSize WindowSize(531, 336);
const QColor Wood(122, 76, 36);
const QColor RopeColour(58, 46, 36);
const QColor Skin(240, 200, 156);
const QColor Outline(70, 48, 32);
const QColor Shirt(198, 40, 40);
const QColor Trousers(30, 80, 160);

// The figure hangs on this vertical line; rope, head and torso share it.
constexpr double FigureX = 217.5;
constexpr double PostX = 281.5;

void DrawSlantedBar(QPainter& painter, QPointF from, QPointF to, double width,
                    const QColor& colour) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

// Every element stays inside its own rectangle, since the game shows each
// piece as a separate picture of exactly that size.
void DrawElement(QPainter& painter, int index) {
    painter.save();
    painter.setClipRect(Pieces[index].Rect);
    painter.setBrush(Qt::NoBrush);
    switch (index) {
    case 0: // right leg of the stand; drawn past its ends so the clip cuts it flat at the ground
            // and the post
        DrawSlantedBar(painter, {PostX - 2, 269}, {313.6, 306}, 3.2, Wood);
        break;
    case 1:
        DrawSlantedBar(painter, {PostX + 2, 269}, {249.4, 306}, 3.2, Wood);
        break;
    case 2:
        painter.fillRect(QRectF(280, 208, 3, 64), Wood);
        break;
    case 3:
        painter.fillRect(QRectF(216, 208, 67, 2), Wood);
        break;
    case 4:
        painter.fillRect(QRectF(FigureX - 1, 208, 2, 9), RopeColour);
        break;
    case 5: {
        painter.setPen(QPen(Outline, 1));
        painter.setBrush(Skin);
        const QRectF face(FigureX - 4.5, 217.5, 9, 14);
        painter.drawEllipse(face);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Outline);
        painter.drawEllipse(QPointF(FigureX - 2, 223), 0.8, 0.8);
        painter.drawEllipse(QPointF(FigureX + 2, 223), 0.8, 0.8);
        painter.setPen(QPen(Outline, 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(FigureX - 1.5, 227.5), QPointF(FigureX + 1.5, 227.5));
        break;
    }
    case 6:
        // Stops where the legs begin, so the leg pictures need not carry
        // any of the torso (the Hard window shifts one of them by a pixel).
        painter.fillRect(QRectF(216, 232, 3, 24), Shirt);
        break;
    case 7:
        DrawSlantedBar(painter, {FigureX, 233}, {208.2, 244.5}, 2.2, Shirt);
        break;
    case 8:
        DrawSlantedBar(painter, {FigureX, 233}, {226.8, 244.5}, 2.2, Shirt);
        break;
    case 9:
        DrawSlantedBar(painter, {FigureX + 0.5, 255}, {208.0, 267.5}, 2.6, Trousers);
        break;
    case 10:
        DrawSlantedBar(painter, {FigureX - 0.5, 255}, {227.0, 267.5}, 2.6, Trousers);
        break;
    }
    painter.restore();
}

// A piece picture also carries whatever earlier pieces show inside its
// rectangle: it is laid over them when it appears and must not blank them.
QImage DrawPiece(int index, int scale) {
    QImage scene = NewCanvas(WindowSize, scale);
    {
        QPainter painter(&scene);
        PrepareShapes(painter, scale);
        for (int earlier = 0; earlier <= index; ++earlier)
            DrawElement(painter, earlier);
    }
    const QRect rect = Pieces[index].Rect;
    return scene.copy(QRect(rect.topLeft() * scale, rect.size() * scale));
}

// ---------------------------------------------------------------- logo and credits

const QSize LogoSize(272, 53);

QImage DrawLogo(int scale) {
    QImage image = NewCanvas(LogoSize, scale);
    QPainter painter(&image);
    PrepareShapes(painter, scale);

    const QRectF tile(3.5, 3.5, 46, 46);
    QLinearGradient fill(0, tile.top(), 0, tile.bottom());
    fill.setColorAt(0.0, ButtonTop);
    fill.setColorAt(1.0, ButtonBottom);
    painter.setBrush(fill);
    painter.setPen(QPen(ButtonBorder, 1));
    painter.drawRoundedRect(tile, 8, 8);

    // A little gallows with a letter tile hanging from it: guessing letters
    // before the drawing is complete is the whole game.
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(12, 42), QPointF(30, 42));
    painter.drawPolyline(QPolygonF{{QPointF(19, 42), QPointF(19, 11), QPointF(37, 11)}});
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(37, 11), QPointF(37, 17));

    const QRectF letterTile(28.5, 17.5, 17, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 244, 228));
    painter.drawRoundedRect(letterTile, 2, 2);
    painter.resetTransform();
    QFont letterFont = MakeFont(14 * scale, true);
    const QString letter = QStringLiteral("W");
    const QRectF letterInk = InkBounds(letterFont, letter);
    const QRectF letterBox(letterTile.topLeft() * scale, letterTile.size() * scale);
    painter.setFont(letterFont);
    painter.setPen(ButtonBottom);
    painter.drawText(QPointF(std::round(letterBox.center().x() - letterInk.center().x()),
                             std::round(letterBox.center().y() - letterInk.center().y())),
                     letter);
    painter.scale(scale, scale);

    DrawFittedText(painter, scale, QRectF(54, 2, LogoSize.width() - 56, LogoSize.height() - 4),
                   QStringLiteral("Wradolenka"), true, Teal, Align::Left);
    return image;
}

const QSize CreditsSize(199, 148);

QImage DrawCredits(int scale) {
    QImage image = NewCanvas(CreditsSize, scale);
    QPainter painter(&image);
    PrepareShapes(painter, scale);

    const QRectF panel(0.5, 0.5, CreditsSize.width() - 1, CreditsSize.height() - 1);
    painter.setBrush(QColor(238, 235, 229));
    painter.setPen(QPen(QColor(150, 144, 134), 1));
    painter.drawRoundedRect(panel, 6, 6);

    const std::array<QString, 4> roles{
        QStringLiteral("Pomysł i projekt"),
        QStringLiteral("Programowanie"),
        QStringLiteral("Grafika"),
        QStringLiteral("Testy"),
    };
    const QString team = QStringLiteral("Zespół Wradolenki");

    const double groupHeight = (CreditsSize.height() - 12.0) / roles.size();
    painter.resetTransform();
    const QFont roleFont = MakeFont(11 * scale, false);
    const QFont teamFont = MakeFont(13 * scale, true);
    const double width = CreditsSize.width() * scale;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const double top = (6 + groupHeight * i) * scale;
        const QRectF roleInk = InkBounds(roleFont, roles[i]);
        const QRectF teamInk = InkBounds(teamFont, team);
        painter.setFont(roleFont);
        painter.setPen(QColor(72, 68, 62));
        painter.drawText(QPointF(std::round((width - roleInk.width()) / 2 - roleInk.left()),
                                 std::round(top + 13 * scale)),
                         roles[i]);
        painter.setFont(teamFont);
        painter.setPen(Teal.Bottom);
        painter.drawText(QPointF(std::round((width - teamInk.width()) / 2 - teamInk.left()),
                                 std::round(top + 28 * scale)),
                         team);
    }
    return image;
}

// ---------------------------------------------------------------- output

class Writer {
public:
    explicit Writer(const QDir& directory) : Directory(directory) {}

    void Png(const QString& name, int scale, const QImage& image) {
        Record(FileName(name, scale, "png"),
               [&](const QString& path) { return image.save(path, "PNG"); });
    }

    bool Failed() const { return Failures > 0; }

private:
    static QString FileName(const QString& name, int scale, const char* extension) {
        return name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) + '.' +
               QLatin1String(extension);
    }

    template <typename Write> void Record(const QString& fileName, Write write) {
        const QString path = Directory.filePath(fileName);
        if (write(path)) {
            std::printf("%s\n", qPrintable(fileName));
        } else {
            std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(path));
            ++Failures;
        }
    }

    QDir Directory;
    int Failures = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs no display; this also keeps the output independent of
    // whatever screen the developer happens to have.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-pictures <output-dir>\n");
        return 2;
    }
    const QString outputPath = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outputPath)) {
        std::fprintf(stderr, "draw-pictures: cannot create %s\n", qPrintable(outputPath));
        return 1;
    }

    // A silent fallback to another family would change every picture's
    // metrics; better to refuse.
    const QFontInfo resolved(MakeFont(12, true));
    if (resolved.family() != FontFamily) {
        std::fprintf(stderr, "draw-pictures: font \"%s\" not available (got \"%s\")\n",
                     qPrintable(FontFamily), qPrintable(resolved.family()));
        return 1;
    }

    Writer writer{QDir(outputPath)};
    for (const int scale : {1, 2}) {
        const int buttonFontSize = ButtonFontSize(scale);
        for (const ButtonPicture& button : Buttons)
            writer.Png(button.Name, scale,
                       DrawButton(QString::fromUtf8(button.Label), scale, buttonFontSize));
        for (const BannerPicture& banner : Banners)
            writer.Png(banner.Name, scale, DrawBanner(banner, scale));
        for (int index = 0; index < int(Pieces.size()); ++index)
            writer.Png(QStringLiteral("piece_") + Pieces[index].Name, scale,
                       DrawPiece(index, scale));
        writer.Png(QStringLiteral("logo"), scale, DrawLogo(scale));
        writer.Png(QStringLiteral("credits"), scale, DrawCredits(scale));
    }
    return writer.Failed() ? 1 : 0;
}
