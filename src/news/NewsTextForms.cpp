/*
 * Translates news categories and types between enum values and texts. Reading searches a table and
 * falls back to a default, so an unfamiliar text never stops a document, while writing throws for
 * a value it cannot name. Types are written from the table they are read with; category names come
 * from a shared function instead, so its names must match the table for a written category to read
 * back.
 */
#include "news/NewsTextForms.h"

#include "shared/TextFormatters.h"

#include <stdexcept>

namespace quarn::news {

namespace {
template <class T> struct TNewsTextForm {
    const char* text;
    T value;
};

// In the order the texts are compared.
const TNewsTextForm<ENewsCategory> newsCategoryTextForms[]
    = { { "MAJOR UPDATES", MajorUpdates }, { "GAME CONTENTS", GameContents }, { "CLIENT FEATURES", ClientFeatures },
          { "USEFUL INFO", UsefulInfo }, { "SUPPORT", Support } };
const TNewsTextForm<ENewsType> newsTypeTextForms[]
    = { { "NEW CUSTOMER", NewCustomer }, { "REGULAR", Regular }, { "RETURNER", Returner }, { "TUTORIAL", Tutorial } };

// The array size is deduced, so a new row needs no count changed. The first match wins.
template <class T, size_t N> T findNewsTextForm(const TNewsTextForm<T> (&forms)[N], const QString& text, T fallback)
{
    for (const TNewsTextForm<T>& form : forms)
        if (text.compare(QLatin1String(form.text), Qt::CaseInsensitive) == 0)
            return form.value;
    return fallback;
}
} // namespace

ENewsCategory newsCategoryFromString(const QString& text)
{
    return findNewsTextForm(newsCategoryTextForms, text, UsefulInfo);
}

ENewsType newsTypeFromString(const QString& text)
{
    return findNewsTextForm(newsTypeTextForms, text, Regular);
}

QString newsCategoryToString(ENewsCategory category)
{
    // Stopped before the cast, which would turn -1 into 4294967295.
    if (category < 0)
        throw std::invalid_argument("Implement me: missing case statement!");
    return ::shared::newsCategoryName(static_cast<uint>(category));
}

QString newsTypeToString(ENewsType type)
{
    for (const TNewsTextForm<ENewsType>& form : newsTypeTextForms)
        if (form.value == type)
            return QString::fromLatin1(form.text);
    throw std::invalid_argument("Implement me: missing case statement!");
}

} // namespace quarn::news
