#pragma once
// One VIP group in the edit-VIP dialog, with the check box that puts the VIP into it.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

class TVipGroupInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint8 groupID READ groupID CONSTANT)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    TVipGroupInfo(uint8_t groupId, const QString& groupName, bool selected);

    quint8 groupID() const { return m_groupId; }
    QString groupName() const { return m_groupName; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

signals:
    void groupNameChanged();
    void selectedChanged();

private:
    uint8_t m_groupId;
    QString m_groupName;
    bool m_selected;
};

} // namespace quarn::gamewindow
