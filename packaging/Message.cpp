// Shows the launcher's reason for not starting the game. A game started from a menu has no
// terminal, so without this window the player would see nothing happen at all.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    // The same plain box as the game's own messages: no icon, one OK, the game's name as caption.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Wradolenka"),
                    QString::fromLocal8Bit(argv[1]), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 0;
}
