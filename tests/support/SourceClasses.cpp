/*
 * Searches the source tree on disk when the test runs, down through all subdirectories, and one
 * match is enough.
 */
#include "SourceClasses.h"

#include "QuarnBuildPaths.h"

#include <QDir>
#include <QDirIterator>

namespace quarn::testsupport {

bool classHeaderExistsInSources(const QString& className)
{
    QDirIterator sources(QStringLiteral(QUARN_SOURCE_DIR "/src"), { className + QStringLiteral(".h") }, QDir::Files,
        QDirIterator::Subdirectories);
    return sources.hasNext();
}

} // namespace quarn::testsupport
