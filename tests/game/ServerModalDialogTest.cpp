/*
 * Drives the modal dialog handler in both directions and records what it emits. A dialog message
 * from the server becomes a signal with plain dialog data, and an answer given as three numbers
 * becomes a signal with a protocol message. The fixture collects both kinds in vectors, which the
 * tests then compare field by field.
 */
#include "game/TServerModalDialogProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace quarn::game::tests {
namespace {

using namespace protobuf::protocol;
using TModalDialogEntries = std::vector<std::pair<uint32_t, QString>>;

class ServerModalDialogHandler : public ::testing::Test {
protected:
    ServerModalDialogHandler()
    {
        // Stores a copy, so the data can be examined after the signal has returned. The
        // connections are made in the constructor body, when the vectors declared below already
        // exist.
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::openModalDialog,
            [this](const TServerModalDialogData& dialog) { opened.push_back(dialog); });
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
            [this](const GameclientMessageAnswerModalDialog& answer) { answers.push_back(answer); });
    }

    static void addEntry(google::protobuf::RepeatedPtrField<LabelValuePair>* entries, uint32_t id, const char* text)
    {
        // The repeated field owns the added entry; the pointer is only used to fill it in.
        LabelValuePair* entry = entries->Add();
        entry->set_value(id);
        entry->set_label(text);
    }

    TServerModalDialogProtocolMessageHandler handler;
    std::vector<TServerModalDialogData> opened;
    std::vector<GameclientMessageAnswerModalDialog> answers;
};

TEST_F(ServerModalDialogHandler, KeepsTheServersIdsAndOrderAndTakesEnterFromSevenAndEscapeFromSix)
{
    GameserverMessageShowModalDialog message;
    // Above 2147483647, so a detour through a signed 32-bit number would become visible.
    message.set_dialog_id(0xfeed0042);
    message.set_title("Ferry to Vellmarsh");
    message.set_text("Whither, traveller? Das Boot wartet – €5");
    // Neither list is in ascending order, so sorting by id would fail, and the choice 300 would
    // not survive being cut to one byte.
    addEntry(message.mutable_buttons(), 9, "Sail");
    addEntry(message.mutable_buttons(), 2, "Stay");
    addEntry(message.mutable_choices(), 40, "Vellmarsh");
    addEntry(message.mutable_choices(), 7, "Osterholm");
    addEntry(message.mutable_choices(), 300, "Brinecliff");
    // These are ids, not positions: 2 is the second button and 9 the first. As they differ,
    // swapping the enter and escape buttons would fail.
    message.set_escape_button_id(2);
    message.set_enter_button_id(9);
    message.set_keep_open_without_session(true);

    handler.handleShowModalDialogMessage(message);
    // An empty message must give empty lists and zeros, with nothing carried over from the dialog
    // before it.
    handler.handleShowModalDialogMessage({});

    ASSERT_EQ(opened.size(), 2u) << "every message opens a dialog of its own";
    const TServerModalDialogData& dialog = opened[0];
    EXPECT_EQ(dialog.dialogId, 0xfeed0042u);
    EXPECT_EQ(dialog.title, "Ferry to Vellmarsh");
    // The dash and the euro sign come through only if the text is decoded as UTF-8.
    EXPECT_EQ(dialog.text, QString::fromUtf8("Whither, traveller? Das Boot wartet – €5"));
    EXPECT_EQ(dialog.buttons, (TModalDialogEntries { { 9, "Sail" }, { 2, "Stay" } }));
    EXPECT_EQ(dialog.choices, (TModalDialogEntries { { 40, "Vellmarsh" }, { 7, "Osterholm" }, { 300, "Brinecliff" } }));
    EXPECT_EQ(dialog.defaultEnterButton, 9);
    EXPECT_EQ(dialog.defaultEscapeButton, 2);
    EXPECT_TRUE(dialog.keepOpenWithoutSession);

    const TServerModalDialogData& empty = opened[1];
    EXPECT_TRUE(empty.choices.empty());
    EXPECT_TRUE(empty.buttons.empty());
    EXPECT_TRUE(empty.title.isEmpty());
    EXPECT_EQ(empty.defaultEnterButton, 0);
    EXPECT_FALSE(empty.keepOpenWithoutSession);
}

TEST_F(ServerModalDialogHandler, AnswersSendAllThreeFieldsAlsoZeroAndTheNoSelectionId)
{
    // The 255 appears once as a choice and once as a button, and is passed on unchanged in both
    // places.
    const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> cases {
        { 0xfeed0042, 9, 255 },
        { 0, 0, 0 },
        { 17, 255, 300 },
    };
    for (const auto& [dialogId, buttonId, choiceId] : cases)
        handler.answerModalDialog(dialogId, buttonId, choiceId);

    // Must hold before the loop below indexes answers.
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const GameclientMessageAnswerModalDialog& answer = answers[index];
        // Presence is checked apart from the value, because an unset field also reads as 0 and the
        // row of zeros would otherwise pass without being sent.
        ASSERT_TRUE(answer.has_dialog_id());
        ASSERT_TRUE(answer.has_button_id());
        ASSERT_TRUE(answer.has_choice_id());
        EXPECT_EQ(std::make_tuple(answer.dialog_id(), answer.button_id(), answer.choice_id()), cases[index]);
    }
}

} // namespace
} // namespace quarn::game::tests
