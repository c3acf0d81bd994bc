#pragma once
// Makes the program's own types known to QML in the module
// "com.brakkon.qmlcomponents" 1.0, which the QML documents import.

namespace quarn::qmlcomponents {

// Call once per process, before the first document that imports the module loads.
void registerQmlComponentTypes();

} // namespace quarn::qmlcomponents
