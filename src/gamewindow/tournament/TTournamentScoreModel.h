#pragma once
// How a tournament character scores, as rows of the information page: each scoring action with its points,
// followed by the finer actions it lists (subentries). The texts are styled text, ready for QML.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

namespace quarn::gamewindow {

struct TTournamentScore {
    QString action;
    QString score;
    QString description;
    bool subentry = false;
};

class TTournamentScoreModel : public ::shared::TSimpleVectorAbstractListModel<TTournamentScore> {
    Q_OBJECT

public:
    enum ERole {
        ActionRole = Qt::UserRole + 1,
        ScoreRole,
        SubentryRole,
        DescriptionRole,
    };

    explicit TTournamentScoreModel(QObject* parent = nullptr);
    ~TTournamentScoreModel() override;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TTournamentScore& element, int role) const override;
};

} // namespace quarn::gamewindow
