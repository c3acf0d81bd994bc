/*
 * Checks the lookup that turns a hotkey action name into a game action object, with the hotkey
 * action catalogue as the reference. Two tests walk the whole catalogue and compare type codes and
 * parameters entry by entry. The other two use fixed names, to check which chat channel a name
 * opens and that repeated lookups return one shared object. Results come back as IGameAction
 * pointers, so the details of a concrete class are read after a dynamic cast.
 */
#include "input/keyboard/HotkeyActionGameActions.h"

#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/THelpChannelIdentifier.h"
#include "config/HotkeyActionCatalogue.h"
#include "input/TGameActionActionButtonTriggered.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionToggleWidget.h"

#include <gtest/gtest.h>

using namespace quarn::input;
using quarn::config::hotkeyActionCatalogue;

namespace {

TEST(HotkeyActionGameActions, EveryNamedActionAnswersTheCataloguesCode)
{
    for (const auto& [name, entry] : hotkeyActionCatalogue()) {
        const std::shared_ptr<IGameAction> action = findHotkeyActionGameAction(name);
        // A catalogue entry may have no game action. Its name must then yield null, and the loop
        // moves on because there is no object to ask for a type.
        if (entry.gameAction.isEmpty()) {
            EXPECT_EQ(action, nullptr) << name.toStdString();
            continue;
        }
        // Ends the whole test on null, since the next check dereferences the pointer.
        ASSERT_NE(action, nullptr) << name.toStdString();
        EXPECT_EQ(action->getType(), entry.type) << name.toStdString();
    }
}

TEST(HotkeyActionGameActions, ChannelNamesOpenTheirChannel)
{
    const std::vector<std::pair<QString, std::shared_ptr<quarn::chat::TChatChannelIdentifierBase>>> channels {
        { "OpenHelpChannel", quarn::chat::makeSharedHelpChannelIdentifier() },
        { "ShowDefaultChannel", quarn::chat::makeSharedLocalChatChannelIdentifier() },
        { "OpenServerChannel", quarn::chat::makeSharedServerLogChannelIdentifier() },
        { "OpenNPCChannel", quarn::chat::makeSharedNpcChatChannelIdentifier() },
        { "OpenLootChannel", quarn::chat::makeSharedLootChannelIdentifier() },
    };
    for (const auto& [name, expected] : channels) {
        const auto action = std::dynamic_pointer_cast<TGameActionChatChannel>(findHotkeyActionGameAction(name));
        ASSERT_NE(action, nullptr) << name.toStdString();
        EXPECT_EQ(action->getType(), 43) << name.toStdString();
        ASSERT_NE(action->getChatChannelIdentifier(), nullptr) << name.toStdString();
        // Both sides are dereferenced, so the identifiers are compared by value. The expected one
        // is made separately in the table above, and comparing the pointers would ask for the same
        // object instead.
        EXPECT_TRUE(*action->getChatChannelIdentifier() == *expected) << name.toStdString();
    }
    // The help channel's own class, which shows it under its translated name.
    const auto help = std::dynamic_pointer_cast<TGameActionChatChannel>(
        findHotkeyActionGameAction(QStringLiteral("OpenHelpChannel")));
    ASSERT_NE(help, nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<quarn::chat::THelpChannelIdentifier>(help->getChatChannelIdentifier()), nullptr);
}

TEST(HotkeyActionGameActions, ANameAlwaysGivesTheSameObject)
{
    const auto first = findHotkeyActionGameAction(QStringLiteral("ToggleSound"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(findHotkeyActionGameAction(QStringLiteral("ToggleSound")), first);
    // The lookup is case sensitive, and a null name finds nothing.
    EXPECT_EQ(findHotkeyActionGameAction(QStringLiteral("toggleSound")), nullptr);
    EXPECT_EQ(findHotkeyActionGameAction(QString()), nullptr);
}

TEST(HotkeyActionGameActions, ParametersReachTheActionInOrder)
{
    for (const auto& [name, entry] : hotkeyActionCatalogue()) {
        const std::shared_ptr<IGameAction> action = findHotkeyActionGameAction(name);
        // The cast doubles as the filter: it gives null for another class and for a null action,
        // so entries that match none of the three classes pass through unchecked.
        if (const auto widget = std::dynamic_pointer_cast<TGameActionToggleWidget>(action)) {
            EXPECT_EQ(widget->getWidgetKind(), entry.parameters.at(0)) << name.toStdString();
            EXPECT_EQ(widget->getTargetSidebarId(), entry.parameters.at(1)) << name.toStdString();
        } else if (const auto button = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(action)) {
            EXPECT_EQ(button->getActionBarId(), entry.parameters.at(0)) << name.toStdString();
            EXPECT_EQ(button->getActionButtonId(), entry.parameters.at(1)) << name.toStdString();
        } else if (const auto outfits = std::dynamic_pointer_cast<TGameActionRequestOutfitsFromServer>(action)) {
            EXPECT_EQ(outfits->getRequestKind(), entry.parameters.at(0));
            EXPECT_EQ(outfits->getLookType(), entry.parameters.at(1));
            EXPECT_EQ(outfits->getHirelingCreatureId(), uint32_t(entry.parameters.at(2)));
        }
    }
    // The loop checks only the entries it meets, so this one is named outright: bar 9, button 50
    // must exist and must carry 50 as its button id, not 9.
    const auto lastButton = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(
        findHotkeyActionGameAction(quarn::config::makeTriggerActionButtonActionName(9, 50)));
    ASSERT_NE(lastButton, nullptr);
    EXPECT_EQ(lastButton->getActionButtonId(), 50);
}

} // namespace
