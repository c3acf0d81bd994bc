/*
 * Covers the two sources of a blob, a file path and a byte array. A path is checked at
 * construction and its content is read on each data() call, while bytes are returned from memory
 * with an empty file name.
 */
#include "shared/TReadOnlyMemoryBlob.h"
#include "support/TTemporaryInstallation.h"

#include <gtest/gtest.h>

using shared::TReadOnlyMemoryBlob;
using quarn::testsupport::TTemporaryInstallation;

TEST(TReadOnlyMemoryBlob, MissingFileThrowsAtConstruction)
{
    TTemporaryInstallation installation;
    const QString path = installation.path("nothing.bin");
    try {
        TReadOnlyMemoryBlob blob(path);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString(error.what()), QString("I/O error on file '%1': File does not exist").arg(path));
    }
}

TEST(TReadOnlyMemoryBlob, FileBlobReadsTheFileAgainOnEveryCall)
{
    TTemporaryInstallation installation;
    const QString path = installation.writeFile("assets/a.bin", "first");
    TReadOnlyMemoryBlob blob(path);
    EXPECT_EQ(blob.data(), QByteArray("first"));
    installation.writeFile("assets/a.bin", "second");
    EXPECT_EQ(blob.data(), QByteArray("second"));
    EXPECT_EQ(blob.fileName(), path);
}

TEST(TReadOnlyMemoryBlob, MemoryBlobReturnsItsBytesWithoutPath)
{
    // The length 3 is needed because the first byte is zero; without it the array would end there
    // and be empty.
    TReadOnlyMemoryBlob blob(QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(blob.data(), QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(blob.fileName().isEmpty());
}

TEST(TReadOnlyMemoryBlob, EmptyMemoryBlobFallsBackToTheEmptyPathAndThrows)
{
    // Braces keep this a variable; with parentheses it would declare a function. Construction sits
    // outside the try block because the exception is expected from data().
    TReadOnlyMemoryBlob blob{QByteArray()};
    try {
        blob.data();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString(error.what()), QString("I/O error on file '': Could not open file."));
    }
}
