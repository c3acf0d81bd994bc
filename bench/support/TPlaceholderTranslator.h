#pragma once
// Stands in for the installation's translation file in benchmarks: every id becomes "<id> %1 %2", so texts
// made from formats get their arguments as the real translations would. It needs an application object.

#include <QTranslator>

namespace quarn::bench {

class TPlaceholderTranslator : public QTranslator {
public:
    // Installs itself on the application; removed again when destroyed.
    TPlaceholderTranslator();
    ~TPlaceholderTranslator() override;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* id, const char* disambiguation, int n) const override;
};

} // namespace quarn::bench
