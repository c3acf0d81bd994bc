#pragma once
// Hint documents for the tutorial tests: valid outfits around the "actions" under test.

#include <QByteArray>

namespace quarn::tutorial::tests {

// A document with valid outfits around the given "actions" text.
QByteArray hintsDocumentWithActions(const QByteArray& actions);

} // namespace quarn::tutorial::tests
