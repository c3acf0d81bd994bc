#pragma once
// One plain file of a directory listing: its absolute path and its size.

#include <QString>

namespace shared {

struct TLocalFileInfo {
    virtual ~TLocalFileInfo() = default;

    QString absoluteFilePath;
    // The low 32 bits of the file's size, as the listing's users expect.
    qint32 size = 0;
};

} // namespace shared
