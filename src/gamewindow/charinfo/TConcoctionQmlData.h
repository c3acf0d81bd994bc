#pragma once
// One active concoction of the character: the object it came from and the time it still runs.

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TConcoctionQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(qlonglong secondsRemaining READ secondsRemaining CONSTANT)

public:
    TConcoctionQmlData(
        int appearanceTypeID, const QString& name, qlonglong secondsRemaining, QObject* parent = nullptr);

    int appearanceTypeID() const { return m_appearanceTypeID; }
    QString name() const { return m_name; }
    qlonglong secondsRemaining() const { return m_secondsRemaining; }

private:
    const int m_appearanceTypeID;
    const QString m_name;
    const qlonglong m_secondsRemaining;
};

} // namespace quarn::gamewindow
