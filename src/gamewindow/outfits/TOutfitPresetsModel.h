#pragma once
// The player's outfit presets as the outfit dialog lists them: each preset's JSON object and whether
// the player owns everything in it.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QJsonObject>

namespace quarn::gamewindow {

class TOutfitPresetsModel : public ::shared::TSimpleVectorAbstractListModel<QJsonObject> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole { JsonDataRole = 257, EverythingOwnedRole };

    explicit TOutfitPresetsModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant dataForElement(const QJsonObject& element, int role) const override;
};

} // namespace quarn::gamewindow
