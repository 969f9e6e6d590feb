#pragma once

#include "ScratchFolder.h"
#include "scores/ScoreFiles.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline constexpr int FillerLength = 7012;

// The bytes of a well-formed high-score file, each entry after a filler of the digit given.
QByteArray TableBytes(const std::vector<std::pair<QByteArray, QByteArray>>& entries,
                      char fillerDigit = '4');
ScoreTable Table(const std::vector<std::pair<QByteArray, QByteArray>>& entries);

void PrintTo(const ScoreEntry& entry, std::ostream* os);

// A read-only file binds everyone but the superuser.
bool RunningAsSuperuser();

void WriteFile(const QString& name, const QByteArray& bytes);
// Null when the file does not exist.
QByteArray ReadFile(const QString& name);

// While it lives, no file may grow beyond `bytes`: a write past the limit fails as on a full
// disk, instead of the signal ending the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long Previous;
    void (*PreviousHandler)(int);
};

// While it lives, the working directory takes no new files: either the player may not write it
// (creating a file fails with EACCES), which binds everyone but the superuser, or it is made
// immutable as `chattr +i` makes it (EPERM), which only the superuser can do and only on a file
// system that keeps the flag.
class RefusedFolder {
public:
    enum Kind { NotWritable, Immutable };
    explicit RefusedFolder(Kind kind);
    ~RefusedFolder();
    RefusedFolder(const RefusedFolder&) = delete;
    RefusedFolder& operator=(const RefusedFolder&) = delete;

    // Empty when the folder refuses new files, else why it cannot be made to here.
    const std::string& Unavailable() const { return Why; }

private:
    Kind Made;
    std::string Why;
};

// While it lives, the working directory is a small disk of its own, a tmpfs, which only the
// superuser may mount. Fill takes every block still free, and Free gives them back through the
// file it filled them with, which a folder that takes no new files still lets it do.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is mounted and entered, else why it cannot be here.
    const std::string& Unavailable() const { return Why; }
    void Fill();
    void Free();

private:
    bool Mounted = false;
    std::string Why;
};

// From now on, for the calling thread: the disk reserves no room (fallocate fails with EOPNOTSUPP,
// as on NFS before 4.2, FUSE or ext3, and the C library stands in for it) and fails every flush
// (fdatasync fails with EIO). Nothing undoes it, so only a child process does it (see
// RunInChildProcess). Empty when it holds, else why it cannot be had here.
std::string BreakReservationAndFlush();

// Whether this run of the test is the child process that RunInChildProcess started.
bool InChildProcess();
// Runs the current test again in a child process of its own and fails unless it passes there,
// with the child's output; skips when the child skipped.
void RunInChildProcess();

// The files of the working directory, save-time leftovers included.
QStringList FilesHere();

// A fresh working directory for the score files, with a generator that always draws 13, so the
// filler the writer produces is all "4".
class ScoreFileTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<ScratchFolder> Scratch;
};
