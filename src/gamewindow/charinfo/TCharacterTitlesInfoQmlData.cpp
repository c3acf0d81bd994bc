/*
 * Looks up the current title once, at construction, then fills the model that QML reads through
 * the sorted and filtered proxy.
 */
#include "gamewindow/charinfo/TCharacterTitlesInfoQmlData.h"

#include "cyclopedia/TCharacterTitlesInfoStorage.h"

#include <algorithm>

namespace quarn::gamewindow {

TCharacterTitlesInfoQmlData::TCharacterTitlesInfoQmlData(
    std::shared_ptr<const cyclopedia::TCharacterTitlesInfoStorage> titles, QObject* parent)
    : QObject(parent)
    , m_titles(std::move(titles))
    , m_currentTitle(qtTrId("charinfo_character_title_no_title"))
{
    m_proxy.setSourceModel(&m_model);
    m_proxy.sort(0, Qt::AscendingOrder);
    if (!m_titles)
        return;
    const auto& list = m_titles->titles;
    const uint8_t current = m_titles->currentTitleID;
    const auto found = std::find_if(
        list.begin(), list.end(), [current](const cyclopedia::TCharacterTitle& title) { return title.id == current; });
    // An entry with id 0 is never taken as the current title. For an id the list lacks, the text
    // stays at "no title" although hasCurrentTitle() returns true.
    if (found != list.end() && current != 0) {
        m_currentTitle = found->name;
        m_currentTitleActive = found->unlocked;
        m_currentTitleId = current;
    }
    m_model.setElements(list);
    m_proxy.setTitleFilter(TTitlesSortProxyModel::ShowAllTitles);
    m_proxy.setNameFilter(QString());
    m_proxy.invalidate();
}

bool TCharacterTitlesInfoQmlData::hasCurrentTitle() const
{
    return m_titles && m_titles->currentTitleID != 0;
}

} // namespace quarn::gamewindow
