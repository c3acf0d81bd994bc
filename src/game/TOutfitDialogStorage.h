#pragma once
// The player's saved outfit presets of one character, kept as the per-character section
// "outfitdialog", and the newest contents of the outfit and boss podium dialogs of the session.

#include "config/ICharacterConfigurationBase.h"

#include <QJsonObject>

#include <memory>
#include <vector>

namespace quarn::game {

class TSelectOutfitDialogData;
class TConfigureBossPodiumData;

class TOutfitDialogStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TOutfitDialogStorage();
    ~TOutfitDialogStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    // Takes the preset objects of both lists; anything else is skipped. Announces both lists.
    void loadSection(const QJsonObject& section) override;

    // The outfit dialog owns the keys inside a preset and announces its changes of the lists.
    std::vector<QJsonObject> customiseCharacterPresets;
    std::vector<QJsonObject> configureShowOffSocketPresets;
    // Never saved: the player message handler replaces them with every dialog the server opens.
    std::shared_ptr<TSelectOutfitDialogData> selectOutfitDialogData;
    std::shared_ptr<TConfigureBossPodiumData> configureBossPodiumData;

signals:
    void customizeCharacterPresetsChanged();
    void configureShowOffSocketPresetsChanged();
};

} // namespace quarn::game
