#pragma once
// One tab of the news dialog: the category's translated name and tooltip and its icon.

#include "news/ENewsCategory.h"

#include <QObject>
#include <QString>

namespace quarn::news {

class TQmlNewsCategory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(bool highlight READ getHighlight CONSTANT)
    Q_PROPERTY(QString imageUrl READ getImageUrl CONSTANT)

public:
    // Throws std::invalid_argument for a value outside the enumeration.
    explicit TQmlNewsCategory(ENewsCategory category);

    ENewsCategory getCategory() const { return m_category; }
    const QString& getName() const { return m_name; }
    const QString& getDescription() const { return m_description; }
    bool getHighlight() const { return m_highlight; }
    const QString& getImageUrl() const { return m_imageUrl; }

private:
    ENewsCategory m_category;
    QString m_name;
    QString m_description;
    bool m_highlight = false;
    QString m_imageUrl;
};

} // namespace quarn::news
