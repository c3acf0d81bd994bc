#pragma once
// One slot button of the imbuing dialog: which slot it is, whether it is the chosen one,
// whether the item has it, and its picture.

#include <QObject>
#include <QString>

namespace quarn::imbuing {

class TQmlImbuementSlots : public QObject {
    Q_OBJECT
    Q_PROPERTY(unsigned int slotId READ slotId WRITE setSlotId NOTIFY changed)
    Q_PROPERTY(bool isActiveInUi READ isActiveInUi WRITE setIsActiveInUi NOTIFY changed)
    Q_PROPERTY(
        bool isAvailableForImbuement READ isAvailableForImbuement WRITE setIsAvailableForImbuement NOTIFY changed)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY changed)

public:
    using QObject::QObject;

    unsigned int slotId() const { return m_slotId; }
    bool isActiveInUi() const { return m_isActiveInUi; }
    bool isAvailableForImbuement() const { return m_isAvailableForImbuement; }
    QString imageSource() const { return m_imageSource; }
    // Each announces only a value that differs.
    void setSlotId(unsigned int slotId);
    void setIsActiveInUi(bool active);
    void setIsAvailableForImbuement(bool available);
    void setImageSource(const QString& imageSource);

signals:
    void changed();

private:
    template <class T> void assign(T& member, const T& value);

    unsigned int m_slotId = 0;
    bool m_isActiveInUi = false;
    bool m_isAvailableForImbuement = false;
    QString m_imageSource;
};

} // namespace quarn::imbuing
