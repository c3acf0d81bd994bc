/*
 * Tests how the synthetic asset set is written to disk, once into a directory that does not exist
 * yet and once to a path that cannot become a directory. Both work inside their own temporary
 * directory, so they share no files with the other asset tests.
 */
#include "AssetSchemaTest.h"

#include "syntheticassets/TSyntheticAssetSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quarn::protobuf::tests {

using quarn::syntheticassets::TSyntheticAssetSet;

class AssetSyntheticSetTest : public AssetSchemaTest { };

TEST_F(AssetSyntheticSetTest, WritesEveryFileIntoANewDirectory)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString directory = base.filePath(QStringLiteral("assets/nested"));
    const auto written = TSyntheticAssetSet::writeTo(directory.toStdString());

    std::vector<std::string> expected;
    // The order matters: the returned list must name the files in this sequence, as the vectors
    // are compared element by element.
    for (const char* name : { TSyntheticAssetSet::AppearancesFileName, TSyntheticAssetSet::StaticDataFileName,
             TSyntheticAssetSet::StaticMapDataFileName, TSyntheticAssetSet::MapDataFileName,
             TSyntheticAssetSet::SoundsFileName, TSyntheticAssetSet::MinimapMarkersFileName }) {
        expected.push_back(QDir(directory).filePath(QString::fromUtf8(name)).toStdString());
        QFile file(QString::fromStdString(expected.back()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_GT(file.size(), 0) << name;
    }
    EXPECT_EQ(written, expected);
}

TEST_F(AssetSyntheticSetTest, UnwritableDirectoryIsReported)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // A regular file stands where a parent directory would be needed, so creating the path below
    // it fails whatever rights the user has.
    const QString blocker = base.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(TSyntheticAssetSet::writeTo((blocker + QStringLiteral("/assets")).toStdString()), std::runtime_error);
}

} // namespace quarn::protobuf::tests
