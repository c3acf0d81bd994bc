/*
 * Keeps count, name and value of each kind in one map entry. The setters share setField, which
 * stores the value at once and starts a timer if it differed; the timeout then emits
 * objectInfosChanged. Getters therefore return new data before the announcement, which needs a
 * running event loop to arrive.
 */
#include "container/TObjectAppearanceInstanceInfoStorage.h"

namespace quarn::container {

TObjectAppearanceInstanceInfoStorage::TObjectAppearanceInstanceInfoStorage()
{
    // An interval of 0 fires when control returns to the event loop, after the code that is
    // setting values has finished.
    m_announcementTimer.setInterval(0);
    m_announcementTimer.setSingleShot(true);
    connect(&m_announcementTimer, &QTimer::timeout, this,
        &TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged);
}

TObjectAppearanceInstanceInfoStorage::~TObjectAppearanceInstanceInfoStorage() = default;

void TObjectAppearanceInstanceInfoStorage::resetCounts()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        // The zero matters to later calls: a kind that had 5 and is set to 5 again after the reset
        // counts as changed and gets announced.
        entry->second.count = 0;
        if (entry->second.name.isEmpty() && entry->second.value == 0)
            entry = m_entries.erase(entry);
        else
            ++entry;
    }
}

// The member pointer selects the field, so count, name and value share one change test and one
// timer.
template <typename TField, typename TValue>
void TObjectAppearanceInstanceInfoStorage::setField(
    const appearances::TObjectAppearanceInstanceTypeID& key, TField TEntry::*field, const TValue& value)
{
    // A missing kind gets a default entry first. Setting its count to 0 thus adds the entry but
    // equals the default and announces nothing.
    TField& stored = m_entries[key].*field;
    if (stored == value)
        return;
    stored = value;
    // Restarting a pending single-shot timer keeps it to one announcement.
    m_announcementTimer.start();
}

const TObjectAppearanceInstanceInfoStorage::TEntry* TObjectAppearanceInstanceInfoStorage::findEntry(
    const appearances::TObjectAppearanceInstanceTypeID& key) const
{
    // Uses find because operator[] would insert. The returned pointer stays valid until
    // resetCounts erases the entry.
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

void TObjectAppearanceInstanceInfoStorage::setCount(const appearances::TObjectAppearanceInstanceTypeID& key, uint32_t count)
{
    setField(key, &TEntry::count, count);
}

uint32_t TObjectAppearanceInstanceInfoStorage::getCount(const appearances::TObjectAppearanceInstanceTypeID& key) const
{
    const TEntry* entry = findEntry(key);
    return entry ? entry->count : 0;
}

void TObjectAppearanceInstanceInfoStorage::setName(
    const appearances::TObjectAppearanceInstanceTypeID& key, const QString& name)
{
    setField(key, &TEntry::name, name);
}

QString TObjectAppearanceInstanceInfoStorage::getName(const appearances::TObjectAppearanceInstanceTypeID& key) const
{
    const TEntry* entry = findEntry(key);
    return entry ? entry->name : QString();
}

void TObjectAppearanceInstanceInfoStorage::setValue(const appearances::TObjectAppearanceInstanceTypeID& key, int32_t value)
{
    setField(key, &TEntry::value, value);
}

int32_t TObjectAppearanceInstanceInfoStorage::getValue(const appearances::TObjectAppearanceInstanceTypeID& key) const
{
    const TEntry* entry = findEntry(key);
    return entry ? entry->value : 0;
}

void TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged()
{
    emit objectInfosChanged();
}

} // namespace quarn::container
