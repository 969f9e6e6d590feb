#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// The program keeps its files in its working folder. While this lives, that is a fresh, empty
// folder of its own; afterwards the previous folder is current again and the scratch one is
// gone with whatever the run left in it.
class ScratchFolder {
public:
    ScratchFolder() : Previous(QDir::currentPath()) {
        IsEntered = Dir.isValid() && QDir::setCurrent(Dir.path());
    }
    ~ScratchFolder() { QDir::setCurrent(Previous); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // False when the folder could not be made or entered; the run would then write elsewhere.
    bool Entered() const { return IsEntered; }
    QString Path() const { return Dir.path(); }

private:
    QString Previous;
    QTemporaryDir Dir;
    bool IsEntered = false;
};
