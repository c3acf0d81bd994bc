#pragma once
// The races a prey slot offers in its bestiary selection, as QML lists them.

#include "prey/PreyRecords.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

struct TPreyBestiarySelectionEntry {
    prey::TMonsterRaceID raceId = 0;
    QString name;
    // The race is the target of a running hunting task.
    bool isHuntingTaskSelected = false;
};

class TPreyBestiarySelectionModel : public ::shared::TSimpleVectorAbstractListModel<TPreyBestiarySelectionEntry> {
    Q_OBJECT

public:
    enum ERole { IdRole = Qt::UserRole + 1, NameRole, IsHuntingTaskSelectedRole };

    explicit TPreyBestiarySelectionModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TPreyBestiarySelectionEntry& entry, int role) const override;
};

} // namespace quarn::gamewindow
