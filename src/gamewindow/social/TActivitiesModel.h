#pragma once
// The activities a team can be listed for, as the assemble page offers them: the unspecified ones, every hunting
// area and subarea, every boss and every quest, each with its type text, name and alias.

#include "shared/TSimpleVectorAbstractListModel.h"
#include "teamfinder/TTeamParameters.h"

namespace quarn::gamewindow {

struct TActivity {
    teamfinder::TTeamActivity activity;
    QString typeName;
    QString name;
    QString alias;
};

class TActivitiesModel : public ::shared::TSimpleVectorAbstractListModel<TActivity> {
    Q_OBJECT

public:
    enum ERole { TypeRole = Qt::UserRole + 1, TypeNameRole, NameRole, AliasRole };

    explicit TActivitiesModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TActivity& element, int role) const override;
};

} // namespace quarn::gamewindow
