#pragma once
// The rules of the current tournament cycle as rows of the information page: what a rule is, its setting on this
// cycle and, for some, a longer explanation. The texts are styled text, ready for QML.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

namespace quarn::gamewindow {

struct TTournamentRule {
    QString rule;
    QString setting;
    QString description;
};

class TTournamentRuleModel : public ::shared::TSimpleVectorAbstractListModel<TTournamentRule> {
    Q_OBJECT

public:
    enum ERole {
        RuleRole = Qt::UserRole + 1,
        SettingRole,
        DescriptionRole,
    };

    explicit TTournamentRuleModel(QObject* parent = nullptr);
    ~TTournamentRuleModel() override;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TTournamentRule& element, int role) const override;
};

} // namespace quarn::gamewindow
