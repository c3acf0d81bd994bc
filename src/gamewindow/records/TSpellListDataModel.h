#pragma once
// Every spell of the spell information storage as one list row each, in ascending spell
// id, with the server's current adjustments applied.

#include <QAbstractListModel>

namespace quarn::game {
class TSpellInfoStorage;
}

namespace quarn::gamewindow {

class TSpellListDataModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        FormulaRawRole,
        ParameterHintsRole,
        GroupsRole,
        GroupPrimaryRole,
        GroupSecondaryRole,
        IconUrlRole,
        IconIndexRole,
        GoldPriceRole,
        TypeRole,
        DamageTypeRole,
        MinimumCasterLevelRole,
        PremiumOnlyRole,
        AllowedVocationsRole,
        ManaCostRole,
        SoulPointsCostRole,
        CooldownsRole,
        CooldownRole,
        CooldownPrimaryGroupRole,
        CooldownSecondaryGroupRole,
        CastPossibleRole,
    };

    // The storage is not owned and must outlive the model; without one the list is empty.
    explicit TSpellListDataModel(const game::TSpellInfoStorage* spells, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Any other role, and an index outside the rows, gives an empty value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private slots:
    // The server changed mana costs or cooldowns: the rows stay, their values change.
    void onSpellDataModificationsApplied();

private:
    const game::TSpellInfoStorage* m_spells;
};

} // namespace quarn::gamewindow
