#pragma once
// The player's quick-loot lists of one character: object types never looted (black list) or
// the only ones looted (white list), and which of the two is in use.

#include "config/ICharacterConfigurationBase.h"

#include <QSet>

#include <cstdint>

namespace quarn::quickloot {

class TQuickLootBlackWhitelistStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    // The values of the list type; the type selects the list in use.
    static constexpr int32_t blacklistType = 0;
    static constexpr int32_t whitelistType = 1;
    // The most ids that adding and loading put into one list.
    static constexpr int maximumListSize = 500;

    using ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getSectionName() const override;
    // Throws std::runtime_error "Unhandled enum value" for a list type other than 0 and 1.
    QJsonObject saveSection() const override;
    // Always announces a change. A list whose key is present is replaced, one whose key is
    // missing is kept; a "listType" other than "whitelist" reads as the black list.
    void loadSection(const QJsonObject& section) override;

    // False, changing nothing, when the list in use is full or holds the id already.
    virtual bool addObjectTypeToLootList(uint16_t objectTypeId);
    virtual bool isObjectTypeInLootList(uint16_t objectTypeId) const;
    // Announces a change only when the list in use held the id.
    virtual void eraseFromActiveQuickLootList(uint16_t objectTypeId);

    int32_t getListType() const { return m_listType; }
    // Announces nothing: the loot list dialog switches the type and then announces its whole edit.
    void setListType(int32_t listType) { m_listType = listType; }
    QSet<uint16_t> getActiveList() const { return activeList(); }

private:
    QSet<uint16_t>& activeList();
    const QSet<uint16_t>& activeList() const;

    int32_t m_listType = blacklistType;
    QSet<uint16_t> m_blacklist;
    QSet<uint16_t> m_whitelist;
};

} // namespace quarn::quickloot
