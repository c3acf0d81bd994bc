#pragma once
// One row of a list of the player's values as QML draws it (the skills widget, the status bar,
// the character information): a value, a group caption, a separator or the experience-boost button.

#include "game/EPlayerEntryKind.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace quarn::game {

class TSkillsWidgetEntryData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption NOTIFY changed)
    Q_PROPERTY(QString valueString READ getValueString NOTIFY changed)
    Q_PROPERTY(EValueColorType valueStringColor READ getValueStringColor NOTIFY changed)
    Q_PROPERTY(QString tooltip READ getTooltip NOTIFY changed)
    Q_PROPERTY(bool progressBarVisible READ isProgressBarVisible NOTIFY changed)
    Q_PROPERTY(QColor progressBarColor READ getProgressBarColor NOTIFY changed)
    Q_PROPERTY(double progressBarValue READ getProgressBarValue NOTIFY changed)
    Q_PROPERTY(ESeparatorType separatorType READ getSeparatorType NOTIFY changed)
    Q_PROPERTY(bool changeHighlight READ getChangeHighlight NOTIFY changed)
    Q_PROPERTY(bool showButton READ getShowButton NOTIFY changed)
    Q_PROPERTY(QString iconSource READ getIconSource NOTIFY changed)
    Q_PROPERTY(QString iconTooltip READ getIconTooltip NOTIFY changed)
    Q_PROPERTY(QString additionalValueString READ getAdditionalValueString NOTIFY changed)
    Q_PROPERTY(bool entryVisible READ isEntryVisible NOTIFY changed)

public:
    enum ESeparatorType { NONE = 0, BIGGER_SPACE = 1, SEPARATOR = 2, CAPTION = 3, XP_BOOST_BUTTON = 4 };
    Q_ENUM(ESeparatorType)
    enum EValueColorType { DEFAULT = 0, MODIFIER_POSITIVE = 1, MODIFIER_NEGATIVE = 2, MODIFIER_ZERO = 3 };
    Q_ENUM(EValueColorType)

    // For QML: an experience row without caption or progress bar.
    TSkillsWidgetEntryData();
    // A value row (NONE) is captioned with the value's caption, any other row with its group's.
    TSkillsWidgetEntryData(EPlayerEntryKind kind, ESeparatorType separatorType);

    // The translated caption of a value row of the kind.
    static QString getSkillCaption(EPlayerEntryKind kind);

    EPlayerEntryKind getEntryKind() const { return m_entryKind; }
    QString getCaption() const { return m_caption; }
    QString getValueString() const { return m_valueString; }
    QString getAdditionalValueString() const { return m_additionalValueString; }
    EValueColorType getValueStringColor() const { return m_valueStringColor; }
    QColor getProgressBarColor() const { return m_progressBarColor; }
    double getProgressBarValue() const { return m_progressBarValue; }
    // Only kinds with a progress (level, magic level, the fighting skills, fishing, stamina and
    // offline training) show the bar, and only while it is enabled.
    bool isProgressBarVisible() const { return m_progressBarAllowed && m_progressBarEnabled; }
    ESeparatorType getSeparatorType() const { return m_separatorType; }
    QString getTooltip() const { return m_tooltip; }
    QString getIconSource() const { return m_iconSource; }
    QString getIconTooltip() const { return m_iconTooltip; }
    bool getChangeHighlight() const { return m_changeHighlight; }
    bool getShowButton() const { return m_showButton; }
    bool isEntryVisible() const { return m_entryVisible; }

    // Each announces `changed` only when the value differs.
    void setCaption(const QString& caption);
    void setValueString(const QString& valueString);
    void setAdditionalValueString(const QString& additionalValueString);
    void setValueStringColor(EValueColorType color);
    void setProgressBarColor(const QColor& color);
    void setProgressBarValue(double value);
    void setProgressBarEnabled(bool enabled);
    void setSeparatorType(ESeparatorType separatorType);
    void setTooltip(const QString& tooltip);
    void setIconSource(const QString& iconSource);
    void setIconTooltip(const QString& iconTooltip);
    void setChangeHighlight(bool changeHighlight);
    void setShowButton(bool showButton);
    void setEntryVisible(bool entryVisible);

signals:
    void changed();

private:
    template <typename T> void update(T& member, const T& value);

    EPlayerEntryKind m_entryKind = PLAYER_ENTRY_EXPERIENCE;
    QString m_caption;
    QString m_valueString;
    QString m_additionalValueString;
    EValueColorType m_valueStringColor = DEFAULT;
    QColor m_progressBarColor;
    double m_progressBarValue = 0;
    bool m_progressBarAllowed = false;
    bool m_progressBarEnabled = false;
    ESeparatorType m_separatorType = NONE;
    QString m_tooltip;
    QString m_iconSource;
    QString m_iconTooltip;
    bool m_changeHighlight = false;
    bool m_showButton = false;
    bool m_entryVisible = true;
};

} // namespace quarn::game
