/*
 * Carries a progress text under the fixed action code 220; the text is stored at construction, and
 * the class offers a getter but no setter.
 */
#pragma once
// Reports the tutorial's progress.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionTutorialProgress : public TGameActionSimple {
public:
    explicit TGameActionTutorialProgress(const QString& progressText)
        : TGameActionSimple(220)
        , m_progressText(progressText)
    {
    }
    const QString& getProgressText() const { return m_progressText; }

private:
    QString m_progressText;
};

} // namespace quarn::input
