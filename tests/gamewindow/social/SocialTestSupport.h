/*
 * Lets a test drive social QML against in-memory storages and watch both ends of the protocol.
 * Requests that the handlers emit land in the fixture's lists, and the answer helpers push server
 * messages through the same friends handler, which is built on the storage the session hands out.
 * The fixture's constructor puts a dialog stack and a context menu controller into their global
 * slots and its destructor empties them, so two fixtures must not be alive at once. Game actions
 * are recorded only from publishers a test has passed to the record helper.
 */
#pragma once
// What the social dialog's tests share: a session with the real friends storages and handler, the dialog stack and
// the single context menu, every request the handler sends written as "action account group", and the server's
// answers built as the protocol carries them.

#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "shared/ImageProviders.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "client/QmlModuleRegistration.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarn::gamewindow::socialtests {

namespace pp = protobuf::protocol;

// Each getter returns the same object on every call, so a test can change a storage through the
// public field and the dialog meets that very storage through the getter.
class TSocialTestSession : public game::IGameSession {
public:
    std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const override { return storage; }
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override { return teams; }
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const override
    {
        return teamHandler;
    }

    std::shared_ptr<friends::TFriendsFriendListStorage> friendList
        = std::make_shared<friends::TFriendsFriendListStorage>();
    std::shared_ptr<friends::TFriendsAccountSearchStorage> accountSearch
        = std::make_shared<friends::TFriendsAccountSearchStorage>();
    std::shared_ptr<friends::TFriendsInviteStorage> invites = std::make_shared<friends::TFriendsInviteStorage>();
    // Members are initialised in declaration order, so the three storages passed here must stay
    // declared above, and this storage above the handler that takes it.
    std::shared_ptr<friends::TFriendsStorage> storage
        = std::make_shared<friends::TFriendsStorage>(friendList, accountSearch, invites);
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> handler
        = std::make_shared<friends::TFriendsProtocolMessageHandler>(storage);
    std::shared_ptr<teamfinder::TTeamFinderStorage> teams = std::make_shared<teamfinder::TTeamFinderStorage>();
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> teamHandler
        = std::make_shared<teamfinder::TTeamFinderProtocolMessageHandler>(teams);
};

class SocialFixture : public ::testing::Test {
protected:
    SocialFixture()
    {
        // Types and image providers have to be registered before a test loads a document, because
        // the engine looks them up while loading and showing it.
        client::registerQmlComponentTypes();
        shared::registerImageProviders(&engine);
        window.resize(900, 640);
        // Warnings are only collected here and fail nothing by themselves; a test that minds them
        // checks the list.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                qmlWarnings << error.toString();
        });
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        TContextMenuController::instance() = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
        QObject::connect(session->handler.get(), &friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
            [this](const pp::GameclientMessageFriendSystemAction& message) {
                // Enum values are written as numbers, so action 3 for account 7 in group 0 reads
                // "3 7 0".
                sent << QStringLiteral("%1 %2 %3").arg(message.action()).arg(message.account_id()).arg(message.group());
                // The whole message is kept as well, for fields the short text leaves out.
                sentMessages.push_back(message);
            });
        QObject::connect(session->teamHandler.get(),
            &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
            [this](const pp::GameclientMessageTeamFinderJoinTeam& message) {
                // The "team" prefix tells these apart from friend requests in the shared list.
                // They are not added to sentMessages, so positions in the two lists agree only
                // while no team request has gone out.
                sent << QStringLiteral("team %1 %2").arg(message.action()).arg(message.team_id());
            });
    }
    ~SocialFixture() override
    {
        // This body runs before the members are destroyed, so the menu controller, which was given
        // plain pointers to the engine and the window's content item, leaves its slot while both
        // still exist.
        TContextMenuController::instance().reset();
        TDialogStackController::instance().reset();
    }

    // Records what `publisher` publishes.
    template <typename Publisher> void record(Publisher* publisher)
    {
        // Several publishers may be recorded; their actions share one list in the order of
        // emission.
        QObject::connect(publisher, &Publisher::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
    }

    QList<TContextMenuEntryItem*> menuEntries() const
    {
        QList<TContextMenuEntryItem*> entries;
        // An entry of another class becomes a null pointer but keeps its place, so positions still
        // match the controller's list.
        for (QObject* entry : TContextMenuController::instance()->getEntries())
            entries << qobject_cast<TContextMenuEntryItem*>(entry);
        return entries;
    }

    // Lays out every list view below `root` now; an unexposed window polishes nothing by itself.
    static void layOutLists(QQuickItem* root)
    {
        for (QQuickItem* child : root->childItems()) {
            // QQuickItemView, the base of ListView and GridView, has no public header, so it is
            // recognised by class name.
            if (child->inherits("QQuickItemView"))
                QMetaObject::invokeMethod(child, "forceLayout");
            // Descending after the layout matters: forceLayout creates the delegates, and lists
            // nested inside them are reached only then.
            layOutLists(child);
        }
    }

    void answer(const pp::GameserverMessageFriendSystemData& message)
    {
        session->handler->handleFriendSystemDataMessage(message);
    }
    // The server's friend list: a name and a group per account 1, 2, 3...
    void answerFriendList(const std::vector<std::pair<std::string, pp::EFriendSystemGroup>>& friends)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
        uint32_t account = 0;
        for (const auto& [name, group] : friends) {
            pp::FriendListEntry* entry = message.add_friend_list();
            // Incremented before use, so the first entry gets account 1 and the second account 2.
            entry->mutable_character()->set_account_id(++account);
            entry->mutable_character()->set_name(name);
            entry->set_friend_group(group);
        }
        answer(message);
    }
    void answerError(pp::EFriendSystemError code, const std::string& text = {})
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_ERROR);
        message.mutable_error()->set_error(code);
        // The text is set even when it is empty, so the error part then carries an empty message.
        message.mutable_error()->set_message(text);
        answer(message);
    }

    // Declared first, so it is constructed before the engine and window and destroyed after them.
    // The window in turn follows the engine and is destroyed before it.
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList qmlWarnings;
    std::shared_ptr<TSocialTestSession> session = std::make_shared<TSocialTestSession>();
    QStringList sent;
    std::vector<pp::GameclientMessageFriendSystemAction> sentMessages;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

} // namespace quarn::gamewindow::socialtests
