#pragma once
// A real window for the tournament dialog's tab tests: the English texts installed (the dialog's layout is made for
// the words, not for the ids) and the QML warnings collected.

#include "../TDialogWindowTest.h"

namespace quarn::gamewindowuitest {

class TTournamentDialogWindowTest : public TDialogWindowTest {
protected:
    TTournamentDialogWindowTest()
        : TDialogWindowTest(QSize(1000, 800))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        collectQmlWarnings();
    }
};

} // namespace quarn::gamewindowuitest
