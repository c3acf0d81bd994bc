/*
 * Checks how assets are mapped to files on disk and what happens when a file is missing. The tests
 * cover the choice between plain and packed files, the directory chosen by asset type, names that
 * point outside that directory, writing and deleting, and the walk that removes files a callback
 * rejects. Each test but the last builds its own installation, so files written by one do not show
 * up in another.
 */
#include "TAssetTestInstallation.h"

#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quarn::assets::tests {
namespace {

TEST(TAssetFileSystemHelper, FallsBackToThePackedFileOnlyWhenThePlainOneIsMissing)
{
    TAssetTestInstallation test;
    const TAsset packedOnly(ASSET_TYPE_SPRITE, "packed.png");
    // The asset is named without the suffix; the helper has to find the file with ".lzma" appended
    // by itself.
    const QString packedPath = test.writeAsset("packed.png.lzma", "packed");
    EXPECT_EQ(test.assetFiles->getAssetFilePath(packedOnly), packedPath);
    // The type of the blob shows that the content is taken as packed. The bytes written are no
    // real packed data, so the test does not ask for them.
    EXPECT_TRUE(std::dynamic_pointer_cast<::shared::TLZMACompressedReadOnlyMemoryBlob>(
        test.assetFiles->readAssetAsBlob(packedOnly)));

    const TAsset both(ASSET_TYPE_SPRITE, "both.png");
    const QString plainPath = test.writeAsset("both.png", "plain");
    // With both files present the plain one wins, and the different contents show which one was
    // read.
    test.writeAsset("both.png.lzma", "packed");
    EXPECT_EQ(test.assetFiles->getAssetFilePath(both), plainPath);
    const auto blob = test.assetFiles->readAssetAsBlob(both);
    EXPECT_FALSE(std::dynamic_pointer_cast<::shared::TLZMACompressedReadOnlyMemoryBlob>(blob));
    EXPECT_EQ(blob->data(), QByteArray("plain"));
    EXPECT_EQ(test.assetFiles->readAsset(both), QByteArray("plain"));
}

TEST(TAssetFileSystemHelper, AMissingFileGivesThePlainPathAndABlobError)
{
    TAssetTestInstallation test;
    const TAsset missing(ASSET_TYPE_STATIC_DATA, "missing.dat");
    const QString path = test.assetPath("missing.dat");
    // Asking for a path does not fail for a missing file. It gives the plain name and not the
    // packed one, and the error text below names that same path.
    EXPECT_EQ(test.assetFiles->getAssetFilePath(missing), path);
    try {
        test.assetFiles->readAssetAsBlob(missing);
        // Reached only if the read did not throw, which is itself a failure.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString(error.what()), QString("I/O error on file '%1': File does not exist").arg(path));
    }
    EXPECT_THROW(test.assetFiles->readAsset(missing), std::runtime_error);
}

TEST(TAssetFileSystemHelper, SoundAssetsLieInTheSoundsDirectory)
{
    TAssetTestInstallation test;
    const QString sounds = test.files.path("sounds");
    const QString assets = test.files.path("assets");
    EXPECT_EQ(test.assetFiles->getFilePath(ASSET_TYPE_SOUND_CATALOG, "catalog-sound.json"), sounds + "/catalog-sound.json");
    EXPECT_EQ(test.assetFiles->getFilePath(ASSET_TYPE_SOUNDS, "sounds.dat"), sounds + "/sounds.dat");
    // Subdirectories below the sounds directory are preserved.
    EXPECT_EQ(test.assetFiles->getFilePath(ASSET_TYPE_SOUND, "music/tune.ogg"), sounds + "/music/tune.ogg");
    EXPECT_EQ(
        test.assetFiles->getFilePath(ASSET_TYPE_CONTENT_CATALOG, "catalog-content.json"), assets + "/catalog-content.json");
    EXPECT_EQ(test.assetFiles->getFilePath(ASSET_TYPE_MAP_RESOURCE_FILE, "minimap.png"), assets + "/minimap.png");

    test.writeSound("music/tune.ogg", "tune");
    EXPECT_EQ(test.assetFiles->readAssetAsBlob(TAsset(ASSET_TYPE_SOUND, "music/tune.ogg"))->data(), QByteArray("tune"));
}

TEST(TAssetFileSystemHelper, ANameLeadingOutOfItsDirectoryStaysInside)
{
    TAssetTestInstallation test;
    // The file really exists one level above the assets directory. If the name were followed
    // literally, the read below would succeed and the test would fail.
    test.files.writeFile("secret.txt", "outside");
    // The leading "../" is dropped, so the path ends in the assets directory, where there is no
    // such file.
    EXPECT_EQ(test.assetFiles->getFilePath(ASSET_TYPE_MAP, "../secret.txt"), test.assetPath("secret.txt"));
    EXPECT_THROW(test.assetFiles->readAssetAsBlob(TAsset(ASSET_TYPE_MAP, "../secret.txt")), std::runtime_error);
}

TEST(TAssetFileSystemHelper, WritesReadsAndDeletesAssets)
{
    TAssetTestInstallation test;
    const TAsset asset(ASSET_TYPE_MAP, "map.dat");
    EXPECT_EQ(test.assetFiles->writeAsset(asset, "fields"), test.assetPath("map.dat"));
    EXPECT_EQ(test.assetFiles->readAsset(asset), QByteArray("fields"));
    test.assetFiles->deleteAsset(asset);
    EXPECT_FALSE(QFile::exists(test.assetPath("map.dat")));
    try {
        // The file is already gone, so this second deletion has to throw. The function takes a
        // bare file name and looks in the assets directory.
        test.assetFiles->deleteLocalFile("map.dat");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to delete file " + test.assetPath("map.dat").toStdString());
    }
}

TEST(TAssetFileSystemHelper, TheWalkOffersOnlyTheFilesDirectlyInTheAssetsDirectory)
{
    TAssetTestInstallation test;
    test.writeAsset("keep.dat", "k");
    test.writeAsset("drop.dat", "d");
    test.writeAsset("nested/inner.dat", "i");
    test.writeSound("sounds.dat", "s");

    QStringList offered;
    // Returning true keeps the file and returning false deletes it, here "drop.dat" alone.
    test.assetFiles->forEachLocalFileDecideWhetherItShouldBeRetained([&](const QString& fileName) {
        offered << fileName;
        return fileName != "drop.dat";
    });
    // Sorted because the comparison should not depend on the order in which the directory is
    // listed.
    offered.sort();
    EXPECT_EQ(offered, QStringList({ "drop.dat", "keep.dat" }));
    EXPECT_TRUE(QFile::exists(test.assetPath("keep.dat")));
    EXPECT_FALSE(QFile::exists(test.assetPath("drop.dat")));
    // Neither the nested file nor the sound file was offered to the callback, so neither may be
    // deleted.
    EXPECT_TRUE(QFile::exists(test.assetPath("nested/inner.dat")));
    EXPECT_TRUE(QFile::exists(test.files.path("sounds/sounds.dat")));

    // Calling an empty std::function throws std::bad_function_call, and the walk lets it through
    // to the caller.
    EXPECT_THROW(test.assetFiles->forEachLocalFileDecideWhetherItShouldBeRetained({}), std::bad_function_call);
}

TEST(TAssetFileSystemHelper, WithoutAnInstallationFileOperationsFailCleanly)
{
    // The constructor accepts a null installation. Reading then gives a logic_error, unlike the
    // runtime_error of a missing file.
    TAssetFileSystemHelper helper(nullptr);
    EXPECT_EQ(helper.getAssetsDirectory(), QDir());
    EXPECT_THROW(helper.readAssetAsBlob(TAsset(ASSET_TYPE_MAP, "map.dat")), std::logic_error);
}

} // namespace
} // namespace quarn::assets::tests
