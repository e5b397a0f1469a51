/*
 * Runs the picture generator as a separate program, writing into a temporary folder. It then
 * compares every file under pictures/ and icons/ with the committed resource folder in both
 * directions, byte for byte. A second test checks that the generator exits with a nonzero code
 * when given no output folder.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace brawl {
namespace {

// Path below `root` to file contents, for every file under root's pictures/ and icons/.
std::map<QString, QByteArray> Files(const QString& root)
{
    // Keys are paths relative to root, so two trees under different roots compare entry by entry.
    std::map<QString, QByteArray> files;
    for (const char* folder : {"pictures", "icons"}) {
        QDirIterator it(QDir(root).filePath(QLatin1String(folder)), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            // An unreadable file records a failure and is stored with whatever readAll returns, so
            // the comparison still reports it.
            files[QDir(root).relativeFilePath(path)] = file.readAll();
        }
    }
    return files;
}

TEST(Generator, RewritesTheCommittedPicturesByteForByte)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess generator;
    generator.start(QStringLiteral(BRAWL_GENERATOR), {output.path()});
    // The generator gets up to two minutes before the test gives up.
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    // On a nonzero exit, the generator's error output is shown.
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const auto generated = Files(output.path());
    const auto committed = Files(QStringLiteral(BRAWL_RES_DIR));
    // Guards against a vacuous pass when the generator writes nothing.
    ASSERT_FALSE(generated.empty());
    for (const auto& [path, bytes] : generated) {
        const auto found = committed.find(path);
        ASSERT_NE(found, committed.end()) << path.toStdString() << " is not committed";
        EXPECT_TRUE(found->second == bytes)
            << path.toStdString() << " differs: run brawl_picture_generator res/";
    }
    // The reverse check catches committed files the generator no longer produces.
    for (const auto& entry : committed) {
        EXPECT_TRUE(generated.count(entry.first))
            << entry.first.toStdString() << " is no longer generated";
    }
}

TEST(Generator, RefusesToRunWithoutAnOutputFolder)
{
    QProcess generator;
    generator.start(QStringLiteral(BRAWL_GENERATOR), {});
    // No argument given: the generator must fail rather than write somewhere by default.
    ASSERT_TRUE(generator.waitForFinished(30000));
    EXPECT_NE(generator.exitCode(), 0);
}

}  // namespace
}  // namespace brawl
