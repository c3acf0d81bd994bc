#pragma once
// Stands in for the installation's translation file in tests: every translation
// id becomes "<id> %1 %2 %3", so a test sees which id was used and its arguments.
// Ids that are themselves formats (containing "%") stay untranslated.

#include <QTranslator>

namespace quarn::testsupport {

class TIdTranslator : public QTranslator {
public:
    // Installs itself on the application; removed again when destroyed.
    TIdTranslator();
    ~TIdTranslator() override;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
};

} // namespace quarn::testsupport
