#pragma once
// A file system that refuses to move any file: for the paths that must leave an unreadable file untouched
// when it cannot be moved aside.

#include "shared/TFileSystemHelper.h"

class TUnmovableFileSystemHelper : public ::shared::TFileSystemHelper {
public:
    bool renameFile(const QString&, const QString&) const override { return false; }
};
