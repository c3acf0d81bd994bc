#pragma once
// One loot category of the loot containers dialog: its name, whether it needs premium, and the container the
// server assigned to it.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

class TLootContainerQMLInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(bool isRetrieve READ isRetrieve CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID NOTIFY appearanceTypeIDChanged)
    Q_PROPERTY(bool isLootContainerSet READ isLootContainerSet NOTIFY isLootContainerSetChanged)

public:
    explicit TLootContainerQMLInfo(int category);

    int category() const { return m_category; }
    QString categoryName() const;
    bool isLockedByPremium() const;
    bool isRetrieve() const;
    int appearanceTypeID() const { return m_appearanceTypeId; }
    bool isLootContainerSet() const { return m_appearanceTypeId != 0; }
    // Announces only a changed type: first the type, then whether a container is set.
    void setAppearanceTypeID(uint16_t typeId);

public slots:
    void onSelectClicked();
    void onClearClicked();
    void onOpenClicked();

signals:
    void appearanceTypeIDChanged();
    void isLootContainerSetChanged();
    void requestSelectLootContainer(int category);
    void requestClearLootContainer(int category);
    void requestOpenLootContainer(int category);

private:
    const int m_category;
    uint16_t m_appearanceTypeId = 0;
};

} // namespace quarn::gamewindow
