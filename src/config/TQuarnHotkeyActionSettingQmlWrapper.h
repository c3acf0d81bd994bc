#pragma once
// One row of the hotkeys page as QML sees it: an action setting with the up to
// two key sequences bound to it. QML reads the row and edits a few fields directly.

#include "config/TQuarnHotkeyActionSetting.h"

#include <QColor>
#include <QKeySequence>
#include <QObject>

namespace quarn::config {

class TQuarnHotkeyActionSettingQmlWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString firstHotkeyText READ firstHotkeyText NOTIFY changed)
    Q_PROPERTY(QString secondHotkeyText READ secondHotkeyText NOTIFY changed)
    Q_PROPERTY(QString chatText READ chatText WRITE setChatText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isChatText READ isChatText NOTIFY changed)
    Q_PROPERTY(bool isUseObject READ isUseObject NOTIFY changed)
    Q_PROPERTY(bool isUseWithObject READ isUseWithObject NOTIFY changed)
    Q_PROPERTY(bool isStaticAction READ isStaticAction NOTIFY changed)
    Q_PROPERTY(int useObjectType READ useObjectType WRITE setUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled WRITE setSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically WRITE setSendAutomatically NOTIFY changed)

public:
    explicit TQuarnHotkeyActionSettingQmlWrapper(
        const QKeySequence& firstKeySequence = QKeySequence(), QObject* parent = nullptr);

    QString firstHotkeyText() const;
    QString secondHotkeyText() const;
    QString chatText() const;
    // A non-empty text replaces the object.
    void setChatText(const QString& text);
    bool isEmpty() const;
    bool isChatText() const;
    bool isUseObject() const;
    bool isUseWithObject() const;
    bool isStaticAction() const;
    // 1 to 4; every other use type reads and is written as 0.
    int useObjectType() const;
    void setUseObjectType(int type);
    bool canHaveSmartMode() const;
    bool smartModeEnabled() const;
    void setSmartModeEnabled(bool enabled);
    QString descriptionText() const;
    QColor descriptionColor() const;
    bool sendAutomatically() const;
    void setSendAutomatically(bool send);

    // For the hotkeys page only.
    const TQuarnHotkeyActionSetting& setting() const;
    void setSetting(const TQuarnHotkeyActionSetting& setting);
    const QKeySequence& firstKeySequence() const;
    const QKeySequence& secondKeySequence() const;
    // Announce nothing; the page decides when the row changed.
    void setFirstKeySequence(const QKeySequence& keySequence);
    void setSecondKeySequence(const QKeySequence& keySequence);
    bool isVisible() const;
    void setVisible(bool visible);

signals:
    void changed();

private:
    TQuarnHotkeyActionSetting m_setting;
    QKeySequence m_firstKeySequence;
    QKeySequence m_secondKeySequence;
    bool m_visible = true;
};

} // namespace quarn::config
