#pragma once
// The market categories as the object lists show them: the shared category
// objects and the two lists built from them, their order by name, and which
// categories hold weapons. The categories' names come from the appearances.

#include "appearances/ObjectCategoryTexts.h"
#include "gamewindow/records/TQmlObjectCategory.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace quarn::gamewindow {

using appearances::marketCategoryTextId;

// Ammunition, the hand-weapon categories and all weapons.
bool isWeaponCategory(int category);

// The shared category objects in the market's order; they live until the program ends.
QList<QObject*> buildMarketCategoryList();
// The market list with gold and unsorted placed among the names and without the store's coins.
QList<QObject*> buildMarketCategoryFilterList();
// The cyclopedia's items tab lists the same categories as the market's filter.
QList<QObject*> buildCyclopediaItemCategories();
// The shared object of all categories (no filter), which the depot search puts before the filter list.
QObject* allCategoriesObject();

// Orders category objects by their translated names, ignoring letter case.
bool objectCategoryTextLess(std::shared_ptr<TQmlObjectCategory> a, std::shared_ptr<TQmlObjectCategory> b);

} // namespace quarn::gamewindow
