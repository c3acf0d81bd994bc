/*
 * Translates between list positions and enumeration values by comparing names, and passes loading
 * and saving on to the rows, which enter themselves in m_rows when constructed.
 */
#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

unsigned TOptionPageQMLWrapperBase::listIndexOfName(const QStringList& Names, const QString& Name)
{
    const int index = Names.indexOf(Name);
    return index < 0 ? 0u : static_cast<unsigned>(index);
}

int TOptionPageQMLWrapperBase::valueOfListIndex(
    const QStringList& Names, unsigned Index, int ValueCount, const std::function<QString(int)>& NameOfValue)
{
    // Must precede the cast to int and the access below; with an empty list every index ends here.
    if (Index >= static_cast<unsigned>(Names.size()))
        return 0;
    const QString& name = Names.at(static_cast<int>(Index));
    for (int value = 0; value < ValueCount; ++value) {
        if (NameOfValue(value) == name)
            return value;
    }
    return 0;
}

void TOptionPageQMLWrapperBase::loadRows(const TClientOptions& Options)
{
    for (TRow* row : m_rows)
        row->load(Options);
}

void TOptionPageQMLWrapperBase::saveRows(TClientOptions& Options) const
{
    for (const TRow* row : m_rows)
        row->save(Options);
}

} // namespace quarn::config
