/*
 * Wraps a vector of characters in a list model that is filled once, in the constructor, and
 * belongs to the object as its child.
 */
#include "gamewindow/social/TAccountCharacterListData.h"

#include "gamewindow/social/TAccountCharactersModel.h"

namespace quarn::gamewindow {

TAccountCharacterListData::TAccountCharacterListData(
    std::vector<friends::TAccountCharacterListEntry> characters, QObject* parent)
    : QObject(parent)
    , m_model(new TAccountCharactersModel(this))
{
    m_model->setElements(std::move(characters));
}

QObject* TAccountCharacterListData::accountCharactersModel() const
{
    return m_model;
}

} // namespace quarn::gamewindow
