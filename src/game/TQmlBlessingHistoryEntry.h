#pragma once
// One line of the blessings dialog's history: when, gained or lost, and what happened.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::game {

class TQmlBlessingHistoryEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ getTimestamp CONSTANT)
    Q_PROPERTY(bool blessingWasGained READ wasBlessingGained CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)

public:
    TQmlBlessingHistoryEntry(uint32_t timestamp, int32_t usage, QString description, QObject* parent = nullptr);
    ~TQmlBlessingHistoryEntry() override;

    // The local date and time, "yyyy-MM-dd, HH:mm:ss".
    QString getTimestamp() const;
    // False for a blessing lost by death or replaced by a subsequent blessing.
    bool wasBlessingGained() const;
    QString getDescription() const { return m_description; }

private:
    uint32_t m_timestamp;
    int32_t m_usage;
    QString m_description;
};

} // namespace quarn::game
