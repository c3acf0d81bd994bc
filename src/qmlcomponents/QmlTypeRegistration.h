#pragma once
// Makes the program's own types known to QML in the module
// "com.brakkon.qmlcomponents" 1.0, which the QML documents import.

namespace quarn::qmlcomponents {

// The module under which every registration of the program's QML types is made.
inline constexpr const char* qmlModuleName = "com.brakkon.qmlcomponents";
inline constexpr int qmlModuleMajorVersion = 1;
inline constexpr int qmlModuleMinorVersion = 0;

// Call once per process, before the first document that imports the module loads.
void registerQmlComponentTypes();

} // namespace quarn::qmlcomponents
