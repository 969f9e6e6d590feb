// The floor for start-up: a Qt program that pays what any program of the game's shape must pay,
// and nothing more. It makes as many windows as the game, names them for assistive technology
// before the first is shown (so the accessibility bridge starts at the same point as the game's),
// and shows one window of the main menu's size with one line of text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <array>
#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::array<std::unique_ptr<QWidget>, 22> windows;
    for (auto& window : windows) {
        window = std::make_unique<QWidget>();
        window->setAccessibleName(QStringLiteral("Okno"));
    }
    auto* label = new QLabel(QStringLiteral("NOWA GRA"), windows[0].get());
    label->setAccessibleName(QStringLiteral("Napis"));
    label->move(128, 80);
    windows[0]->setWindowTitle(QStringLiteral("Bare"));
    windows[0]->resize(410, 278);
    windows[0]->show();
    return QApplication::exec();
}
