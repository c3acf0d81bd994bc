/*
 * Maps the texts of a tournament rule to the role names QML delegates read.
 */
#include "gamewindow/tournament/TTournamentRuleModel.h"

namespace quarn::gamewindow {

TTournamentRuleModel::TTournamentRuleModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

TTournamentRuleModel::~TTournamentRuleModel() = default;

QHash<int, QByteArray> TTournamentRuleModel::roleNames() const
{
    // Each role listed here needs its case in dataForElement, or delegates read undefined.
    return { { RuleRole, "rule" }, { SettingRole, "setting" }, { DescriptionRole, "description" } };
}

QVariant TTournamentRuleModel::dataForElement(const TTournamentRule& element, int role) const
{
    switch (role) {
    case RuleRole:
        return element.rule;
    case SettingRole:
        return element.setting;
    case DescriptionRole:
        return element.description;
    // Any other role gives an invalid QVariant.
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
