#pragma once
// The titles page of the character information: the title the character bears and the list of all titles.

#include "gamewindow/charinfo/TTitlesModel.h"
#include "gamewindow/charinfo/TTitlesSortProxyModel.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::cyclopedia {
class TCharacterTitlesInfoStorage;
}

namespace quarn::gamewindow {

class TCharacterTitlesInfoQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentTitle READ currentTitle CONSTANT)
    Q_PROPERTY(bool hasCurrentTitle READ hasCurrentTitle CONSTANT)
    Q_PROPERTY(bool isCurrentTitleActive READ isCurrentTitleActive CONSTANT)
    Q_PROPERTY(uint currentTitleId READ currentTitleId CONSTANT)
    Q_PROPERTY(QObject* titlesModel READ titlesModel CONSTANT)

public:
    // Null titles: no title and an empty list.
    explicit TCharacterTitlesInfoQmlData(
        std::shared_ptr<const cyclopedia::TCharacterTitlesInfoStorage> titles, QObject* parent = nullptr);

    QString currentTitle() const { return m_currentTitle; }
    // The server names a title, even one the list lacks.
    bool hasCurrentTitle() const;
    bool isCurrentTitleActive() const { return m_currentTitleActive; }
    // 0 while the named title is not in the list.
    uint currentTitleId() const { return m_currentTitleId; }
    TTitlesSortProxyModel* titlesModel() { return &m_proxy; }

private:
    const std::shared_ptr<const cyclopedia::TCharacterTitlesInfoStorage> m_titles;
    QString m_currentTitle;
    bool m_currentTitleActive = true;
    uint8_t m_currentTitleId = 0;
    TTitlesModel m_model;
    TTitlesSortProxyModel m_proxy;
};

} // namespace quarn::gamewindow
