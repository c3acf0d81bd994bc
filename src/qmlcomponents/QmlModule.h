#pragma once
// The QML module under which the program's own types are registered and which
// the QML documents import.

namespace quarn::qmlcomponents {

inline constexpr const char* qmlModuleName = "com.brakkon.qmlcomponents";
inline constexpr int qmlModuleMajorVersion = 1;
inline constexpr int qmlModuleMinorVersion = 0;

} // namespace quarn::qmlcomponents
