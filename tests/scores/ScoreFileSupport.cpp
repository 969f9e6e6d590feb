#include "ScoreFileSupport.h"

#include "toolkit/Runtime.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

QByteArray TableBytes(const std::vector<std::pair<QByteArray, QByteArray>>& entries,
                      char fillerDigit) {
    QByteArray bytes;
    for (const auto& [name, score] : entries)
        bytes += QByteArray(FillerLength, fillerDigit) + name + '2' + score + 'a';
    return bytes;
}

ScoreTable Table(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    ScoreTable table;
    for (size_t i = 0; i < entries.size() && i < table.size(); ++i)
        table[i] = {entries[i].first, entries[i].second};
    return table;
}

void PrintTo(const ScoreEntry& entry, std::ostream* os) {
    *os << '{' << testing::PrintToString(entry.Name.toStdString()) << ", "
        << testing::PrintToString(entry.ScoreText.toStdString()) << '}';
}

bool RunningAsSuperuser() {
    return geteuid() == 0;
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // An existing empty file reads as empty, not as missing.
    return bytes.isNull() ? QByteArray("") : bytes;
}

void ScoreFileTest::SetUp() {
    PreviousDir = QDir::currentPath();
    Dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(Dir->isValid());
    QDir::setCurrent(Dir->path());
    Runtime::SetGeneratorForTesting([] { return 13; });
}

void ScoreFileTest::TearDown() {
    Runtime::SetGeneratorForTesting({});
    QDir::setCurrent(PreviousDir);
    Dir.reset();
}
