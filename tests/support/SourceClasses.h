#pragma once
// Tables of classes that arrive one by one: whether a class is part of the program yet.

#include <QString>

namespace quarn::testsupport {

// Whether any module under src has a header named after the class.
bool classHeaderExistsInSources(const QString& className);

} // namespace quarn::testsupport
