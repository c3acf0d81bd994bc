#pragma once
// Options page: which buttons the sidebar's button bar shows, in which order, and which
// it hides. QML names buttons by their translated names, as the lists show them.

#include "config/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace quarn::config {

class TButtonBarQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(QStringList enabledButtons READ enabledButtons NOTIFY changed)
    Q_PROPERTY(QStringList disabledButtons READ disabledButtons NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

    // The translated name of a button type (0 to 24); another type throws
    // std::invalid_argument "Invalid button type".
    static QString buttonDisplayName(int ButtonType);
    // The type whose translated name this is; an unknown name throws
    // std::invalid_argument "Invalid button type".
    static int buttonTypeOfName(const QString& ButtonName);

    QStringList enabledButtons() const;
    QStringList disabledButtons() const;

    // Each does nothing for an empty name and logs and ignores an unknown one.
    // Shows the button at the end of the bar; a button already shown stays where it is.
    Q_INVOKABLE void enableButton(const QString& ButtonName);
    Q_INVOKABLE void disableButton(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonUp(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonDown(const QString& ButtonName);

signals:
    void changed();

private:
    // The button type of a name from QML, or none (logged) when the name is empty or unknown.
    static std::optional<int> buttonTypeFromQml(const QString& ButtonName);
    // Hidden buttons sorted and unique, and none of them also shown.
    void normalise();

    std::vector<int> m_enabledButtons;
    std::vector<int> m_disabledButtons;
};

} // namespace quarn::config
