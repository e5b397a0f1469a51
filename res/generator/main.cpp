// Draws every picture of the program and writes the files the executable embeds:
//   brawl_picture_generator <output folder>
// The committed files under res/ are this program's output; run it with res/ as the folder
// after changing a drawing.

#include "res/generator/PictureSet.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto& [path, bytes] : brawl::PictureFiles()) {
        const QString target = folder.filePath(path);
        QSaveFile file(target);
        if (!QDir().mkpath(QFileInfo(target).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(target),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
