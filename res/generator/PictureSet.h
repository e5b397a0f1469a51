#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace brawl {

// Every file the program's pictures are built from, as (path below the output folder, bytes):
// pictures/1.bmp to pictures/10.bmp, pictures/BLANK.bmp, pictures/<PORTRAIT>.bmp,
// pictures/placeholder.gif, icons/brawlquasar.ico and icons/brawlquasar-<size>.png.
// The same bytes on every run.
std::vector<std::pair<QString, QByteArray>> PictureFiles();

}  // namespace brawl
