#pragma once
// What the houses tab's tests share: the synthetic static data's houses and house areas installed as the process-wide
// tables (restored afterwards), a session with the real houses storage, the cyclopedia handler (its house requests
// recorded), the synthetic appearances over their spritesheets and a fake clock, and the rows of the shown list.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TAssetHandler.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "game/IGameSession.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/TFakeClockService.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include "../../gamewindow/DialogTestSupport.h"

#include <QQuickItem>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace quarn::housestabtest {

// The name label of the houses list's row that shows `name`, while one shows it.
inline QQuickItem* shownHouseRowName(QQuickItem* root, const QString& name)
{
    for (QQuickItem* label : dialogtest::findItems(root, QStringLiteral("houseRowName")))
        if (label->isVisible() && label->property("text").toString() == name)
            return label;
    return nullptr;
}

// The texts of the row whose name label is `name`, line by line: the name's line (no text of its own), the figures and
// the status.
inline QStringList houseRowTexts(QQuickItem* name)
{
    QStringList texts;
    for (QQuickItem* line : name->parentItem()->parentItem()->childItems())
        texts << line->property("text").toString();
    return texts;
}

// The synthetic houses: 10001 covers its volume, 10002 is a guild hall on floors 6 to 8, 10003 stops short after its
// first row, 10008 has no area.
class TSyntheticHouseTables {
public:
    TSyntheticHouseTables()
        : m_savedHouses(cyclopedia::staticHouseTable())
        , m_savedAreas(cyclopedia::houseMapAreaTable())
    {
        // Only the houses: the other tables of the static data stay as the other tests of the program expect them.
        auto houses = assets::TAssetHandler::parseStaticContentInformation(
            QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::staticData().SerializeAsString()))
                          .houses;
        std::sort(houses.begin(), houses.end(), [](const auto& a, const auto& b) { return a.houseId < b.houseId; });
        cyclopedia::staticHouseTable() = houses;
        cyclopedia::installStaticMapData(assets::TAssetHandler::parseStaticMapData(
            QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::staticMapData().SerializeAsString())));
    }
    ~TSyntheticHouseTables()
    {
        cyclopedia::staticHouseTable() = m_savedHouses;
        cyclopedia::houseMapAreaTable() = m_savedAreas;
    }

private:
    std::vector<cyclopedia::TStaticHouseData> m_savedHouses;
    std::vector<cyclopedia::THouseMapArea> m_savedAreas;
};

inline std::shared_ptr<appearances::TAppearancesManager> makeSyntheticAppearances(
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& metadata)
{
    for (const auto& sheet : syntheticassets::TSyntheticInstallation::spritesheets())
        metadata->addSpritesheet(sheet.fileName, sheet.firstSpriteId, sheet.lastSpriteId, sheet.spriteType);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(
        QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::appearances().SerializeAsString()), metadata);
    manager->postprocessAppearances(*metadata);
    return manager;
}

// Made after the tables are installed: the storage takes its houses from them.
class THousesTestSession : public game::IGameSession {
public:
    THousesTestSession()
    {
        QObject::connect(handler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction,
            [this](const protobuf::protocol::GameclientMessageCyclopediaHouseAction& message) {
                sentHouseActions.push_back(message);
            });
    }

    std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const override { return houses; }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return factory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }

    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(1'780'000'000'000'000'000);
    std::shared_ptr<cyclopedia::THousesStorage> houses = std::make_shared<cyclopedia::THousesStorage>(clock);
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> handler
        = std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, clock, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, houses, nullptr);
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheetsMetadata
        = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    std::shared_ptr<appearances::TAppearancesManager> appearances = makeSyntheticAppearances(spritesheetsMetadata);
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
    std::vector<protobuf::protocol::GameclientMessageCyclopediaHouseAction> sentHouseActions;
};

} // namespace quarn::housestabtest
