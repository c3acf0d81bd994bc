#pragma once
// Contract of every storage that keeps one named section of a character's
// configuration: the manager asks it for its section name and its state as JSON.

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace quarn::config {

class ICharacterConfigurationBase : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ICharacterConfigurationBase() override = default;

    // A constant of the storage; names its file "<section>.json".
    virtual QString getSectionName() const = 0;
    virtual QJsonObject saveSection() const = 0;
    // Replaces the storage's state with what the section holds (missing members take the storage's defaults).
    virtual void loadSection(const QJsonObject& section) = 0;

signals:
    // The player changed something that must be saved.
    void configurationChangedFromUserInput();
};

} // namespace quarn::config
