// The yardstick for start-up: a Qt program with as many windows as the game, one of them shown.
#include <QApplication>
#include <QWidget>

#include <array>
#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::array<std::unique_ptr<QWidget>, 22> windows;
    for (auto& window : windows)
        window = std::make_unique<QWidget>();
    windows[0]->setWindowTitle("Bare");
    windows[0]->resize(410, 285);
    windows[0]->show();
    return QApplication::exec();
}
