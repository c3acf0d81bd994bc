#pragma once
// Every passive ability of the game as one list row each, in ascending ability id, for the
// list of the dialog that assigns a passive ability to an action-bar button.

#include <QAbstractListModel>

namespace quarn::game {
class TPassiveAbilityInfoStorage;
}

namespace quarn::gamewindow {

class TPassiveAbilityListDataModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        IconIndexRole,
        IconUrlRole,
        // Answered by the sorting proxy, which knows the player's vocation.
        UsableByCurrentVocationRole,
    };

    // The storage is not owned and must outlive the model.
    explicit TPassiveAbilityListDataModel(game::TPassiveAbilityInfoStorage* abilities, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Any other role, and an index outside the rows, gives an empty value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    game::TPassiveAbilityInfoStorage* m_abilities;
};

} // namespace quarn::gamewindow
