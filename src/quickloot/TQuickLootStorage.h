#pragma once
// The quick-loot containers of one game session as the server last reported them: one container object type per
// loot category, and whether loot without a container goes to the main backpack.

#include "appearances/EObjectCategory.h"

#include <QObject>

#include <cstdint>
#include <map>

namespace quarn::quickloot {

class TQuickLootStorage : public QObject {
    Q_OBJECT

public:
    using TLootContainers = std::map<appearances::EObjectCategory, uint16_t>;

    TQuickLootStorage();
    ~TQuickLootStorage() override;

    // Announces only a map that differs from the stored one.
    virtual void setLootContainers(const TLootContainers& containers);
    virtual TLootContainers lootContainers() const;
    // Always announces, also an unchanged flag: the server's report confirms the player's choice.
    virtual void setUseMainBackpackAsFallback(bool useMainBackpack);
    virtual bool useMainBackpackAsFallback() const;

signals:
    void lootContainersUpdated();
    void useMainBackpackAsFallbackChanged();

private:
    TLootContainers m_lootContainers;
    bool m_useMainBackpackAsFallback = true;
};

} // namespace quarn::quickloot
