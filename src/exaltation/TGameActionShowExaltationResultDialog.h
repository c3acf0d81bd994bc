#pragma once
// Shows the forge's result dialog with the outcome the server sent.

#include "exaltation/TExaltationResultInfo.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionShowExaltationResultDialog : public TGameActionSimple {
public:
    explicit TGameActionShowExaltationResultDialog(const exaltation::TExaltationResultInfo& resultInfo)
        : TGameActionSimple(298)
        , m_resultInfo(resultInfo)
    {
    }
    const exaltation::TExaltationResultInfo& getResultInfo() const { return m_resultInfo; }

private:
    exaltation::TExaltationResultInfo m_resultInfo;
};

} // namespace quarn::input
