#pragma once
// Makes every class and service that the QML interface uses by name known to QML, in the
// module "com.brakkon.qmlcomponents" 1.0, from one table of registrations in a fixed order.

#include <vector>

namespace quarn::client {

enum class EQmlRegistrationKind {
    Creatable,
    // Uncreatable, only so that QML reads the class's enumerations as Name.KEY.
    EnumerationsOnly,
    // Uncreatable: only the program makes objects of the class.
    Uncreatable,
    Singleton,
};

struct TQmlRegistration {
    const char* qmlName;
    EQmlRegistrationKind kind;
    // Why QML may not declare an object of the type; null for the creatable kinds.
    const char* reason;
    // Makes this registration; the type id that the platform returns is not used.
    void (*registerType)(const TQmlRegistration& self);
};

// The registrations in the order in which they are made.
const std::vector<TQmlRegistration>& qmlModuleRegistrations();

// Before the first QML document that imports the module loads; a second call registers nothing again. Each call also
// puts the tooltips' filter on the application object that exists then.
void registerQmlComponentTypes();

} // namespace quarn::client
