#pragma once
// One row of the ignore-list dialog as QML sees it: a name, whether it is kept permanently, and
// whether the player edits the name in place.

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TWhiteBlacklistQmlEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY changed)
    Q_PROPERTY(bool permanently READ isPermanently WRITE setPermanently NOTIFY changed)
    Q_PROPERTY(bool editmodeEnabled READ isEditmodeEnabled WRITE setEditmodeEnabled NOTIFY edditmodeEnabledChanged)

public:
    TWhiteBlacklistQmlEntry(const QString& name, bool permanently, bool editmodeEnabled);

    QString getName() const { return m_name; }
    void setName(const QString& name);
    bool isPermanently() const { return m_permanently; }
    void setPermanently(bool permanently);
    bool isEditmodeEnabled() const { return m_editmodeEnabled; }
    void setEditmodeEnabled(bool enabled);

signals:
    void changed();
    void edditmodeEnabledChanged();

private:
    QString m_name;
    bool m_permanently;
    bool m_editmodeEnabled;
};

} // namespace quarn::gamewindow
