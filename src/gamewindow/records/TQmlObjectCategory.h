#pragma once
// One market category handed to QML: its number and its translated name. The
// object lists of the market, depot search, stash and cyclopedia filter by it.

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::gamewindow {

class TQmlObjectCategory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(int categoryIdentifier READ getCategoryIdentifier CONSTANT)
public:
    explicit TQmlObjectCategory(int category);

    static std::shared_ptr<TQmlObjectCategory> create(int category);

    // Translated on every read, so a changed language shows at once.
    QString getText() const;
    int getCategoryIdentifier() const;

    // Axes, clubs, distance weapons, swords, wands and rods, and all weapons; not ammunition.
    Q_INVOKABLE bool isHandWeaponCategory() const;

private:
    const int m_category;
};

} // namespace quarn::gamewindow
