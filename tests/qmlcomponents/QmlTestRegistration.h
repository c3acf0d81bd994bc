#pragma once
// Registers the building blocks that the module's own templates and the tests' documents use
// under the program's QML module, once per test process (the application registers them all).

namespace quarn::qmlcomponents::testing {

void registerBuildingBlocks();

} // namespace quarn::qmlcomponents::testing
