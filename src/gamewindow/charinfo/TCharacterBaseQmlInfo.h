/*
 * Presents one snapshot of a character's base information to QML as read-only properties. The
 * constructor copies the struct into a const member, and since nothing can change afterwards,
 * every property is CONSTANT and needs no signal. New data therefore means a new object: the
 * dialog controller builds another one, swaps it in and announces the change of its own property.
 */
#pragma once
// The head of the character information page: who the character is and how it looks, a copy of the character info
// storage's base information with the outfit colours as colours.

#include "cyclopedia/TCharacterInfoStorage.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TCharacterBaseQmlInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)
    Q_PROPERTY(int outfitID READ outfitID CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddon READ firstAddon CONSTANT)
    Q_PROPERTY(bool secondAddon READ secondAddon CONSTANT)
    Q_PROPERTY(bool isTournamentCharacter READ isTournamentCharacter CONSTANT)
    Q_PROPERTY(bool isOwnCharacter READ isOwnCharacter CONSTANT)

public:
    explicit TCharacterBaseQmlInfo(const cyclopedia::TCharacterBaseInfo& info, QObject* parent = nullptr);

    QString name() const { return m_info.name; }
    QString title() const { return m_info.title; }
    QString vocation() const { return m_info.vocation; }
    int level() const { return m_info.level; }
    int outfitID() const { return m_info.outfitID; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddon() const { return m_info.firstAddon; }
    bool secondAddon() const { return m_info.secondAddon; }
    bool isTournamentCharacter() const { return m_info.tournamentCharacter; }
    bool isOwnCharacter() const { return m_info.ownCharacter; }

private:
    // Const and held by value, which backs the CONSTANT properties: QML does not watch such a
    // property, so a later change here would go unnoticed in its bindings.
    const cyclopedia::TCharacterBaseInfo m_info;
};

} // namespace quarn::gamewindow
