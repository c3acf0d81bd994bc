#pragma once
// One condition of a character world transfer, as the world transfer dialog lists it: whether the character meets it
// and the text that says so.

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TQmlWorldTransferCondition : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool meetsCondition READ meetsCondition CONSTANT)
    Q_PROPERTY(QString conditionText READ conditionText CONSTANT)

public:
    TQmlWorldTransferCondition(bool meetsCondition, const QString& conditionText);

    bool meetsCondition() const { return m_meetsCondition; }
    QString conditionText() const { return m_conditionText; }

private:
    const bool m_meetsCondition;
    const QString m_conditionText;
};

} // namespace quarn::gamewindow
