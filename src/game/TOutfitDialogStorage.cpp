/*
 * Converts the two preset lists to and from the JSON section of a character. Saving and loading
 * share the same two keys, and loading replaces a list completely before announcing it, so a
 * directly connected listener already reads the new presets.
 */
#include "game/TOutfitDialogStorage.h"

#include "config/CharacterConfigurationKeys.h"
#include "game/TConfigureBossPodiumData.h"
#include "game/TSelectOutfitDialogData.h"

#include <QJsonArray>

namespace quarn::game {

namespace {

QJsonArray toArray(const std::vector<QJsonObject>& presets)
{
    QJsonArray array;
    for (const QJsonObject& preset : presets)
        array.append(preset);
    return array;
}

// A missing key or a value that is no array reads as an empty array, so the result is an empty
// list and not an error.
std::vector<QJsonObject> presetsOf(const QJsonObject& section, const QString& key)
{
    std::vector<QJsonObject> presets;
    for (const QJsonValue& element : section.value(key).toArray()) {
        if (element.isObject())
            presets.push_back(element.toObject());
    }
    return presets;
}

} // namespace

TOutfitDialogStorage::TOutfitDialogStorage() = default;
TOutfitDialogStorage::~TOutfitDialogStorage() = default;

QString TOutfitDialogStorage::getSectionName() const
{
    return config::keys::outfitDialogSection;
}

QJsonObject TOutfitDialogStorage::saveSection() const
{
    return { { config::keys::customiseCharacterPresets, toArray(customiseCharacterPresets) },
        { config::keys::configureShowOffSocketPresets, toArray(configureShowOffSocketPresets) } };
}

void TOutfitDialogStorage::loadSection(const QJsonObject& section)
{
    customiseCharacterPresets = presetsOf(section, config::keys::customiseCharacterPresets);
    // At this moment the second list still holds its former presets; its own signal follows once
    // it is replaced.
    emit customizeCharacterPresetsChanged();
    configureShowOffSocketPresets = presetsOf(section, config::keys::configureShowOffSocketPresets);
    emit configureShowOffSocketPresetsChanged();
}

} // namespace quarn::game
