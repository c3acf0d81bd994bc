#pragma once
// One row of the hotkeys page as QML sees it: an action setting with the up to
// two key sequences bound to it and a picture of its object. QML reads the row
// and edits a few fields directly.

#include "config/TQuarnHotkeyActionSetting.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QColor>
#include <QKeySequence>
#include <QObject>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
}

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
    Q_PROPERTY(unsigned int objectID READ objectID NOTIFY changed)
    Q_PROPERTY(unsigned int objectCount READ objectCount NOTIFY changed)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            NOTIFY changed)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY changed)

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
    // Of the preview: 0 without one.
    unsigned int objectID() const;
    // Of the preview: its count when it is a stack, else 1.
    unsigned int objectCount() const;
    // A preview whose liquid or hook direction has no QML value (a hand-edited options
    // file can hold any liquid number) reads as no liquid or no hook: a property read
    // from QML must not throw.
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;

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
    const std::shared_ptr<appearances::TAppearanceInstance>& objectPreview() const;
    // Announces a change whatever the new picture.
    void setObjectPreview(std::shared_ptr<appearances::TAppearanceInstance> preview);

signals:
    void changed();

private:
    TQuarnHotkeyActionSetting m_setting;
    QKeySequence m_firstKeySequence;
    QKeySequence m_secondKeySequence;
    std::shared_ptr<appearances::TAppearanceInstance> m_objectPreview;
    bool m_visible = true;
};

} // namespace quarn::config
