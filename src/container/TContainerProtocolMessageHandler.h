/*
 * Declares a QObject that sits between the network side and the container views and reaches both
 * through signals and slots alone. Slots taking a server message update the shared storages or
 * tell a view to open, refresh or close; slots taking a container id or object kind build a client
 * message and emit it. A request changes nothing locally: its effect shows once the server answers
 * with a message of its own. The handler keeps no session data itself, only shared pointers to the
 * storages, the object factory and the clock.
 */
#pragma once
// Turns the server's inventory, container, stash, depot search and object information messages
// into changes of the session's container storages, and the container windows' requests into
// client messages. One per game session.

#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "container/TContainer.h"
#include "protobuf/client_container.pb.h"
#include "protobuf/client_information.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_containers.pb.h"
#include "protobuf/server_dialogs.pb.h"

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace shared {
class IClockService;
}

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::container {

// Forward declarations are enough here because the members are shared pointers; the full types are
// needed only where they are used.
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

// Object kinds to ask the server about, one entry per kind whatever the stack size.
using TObjectInstanceTypeSet = std::set<appearances::TObjectAppearanceInstanceTypeID, appearances::TCompareWithoutCount>;

class TContainerProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> containerStorage,
        std::shared_ptr<TStashStorage> stashStorage, std::shared_ptr<TObjectCountStorage> depotSearchCounts,
        std::shared_ptr<TDepotSearchDetailListStorage> detailListStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> objectInfoStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clock);
    ~TContainerProtocolMessageHandler() override;

signals:
    // Messages are passed by value, so a receiver never holds a reference to the local variable of
    // the slot that built it.
    void sendCloseContainerMessage(quarn::protobuf::protocol::GameclientMessageCloseContainer CloseContainer);
    void sendUpContainerMessage(quarn::protobuf::protocol::GameclientMessageUpContainer UpContainer);
    void sendSeekInContainerMessage(quarn::protobuf::protocol::GameclientMessageSeekInContainer SeekInContainer);
    void sendGetObjectInfoMessage(quarn::protobuf::protocol::GameclientMessageGetObjectInfo GetObjectInfo);
    void requestShowStashMessageDialog(const QString& Message);
    // Carries no data: the receiver reads counts and free slots from the stash storage, which has
    // been updated by then.
    void requestShowOrRefreshStashDialog();
    // Raised when the server reports the stash as unavailable, not when the player closes the
    // dialog.
    void requestCloseStashDialog();
    // Raised for a result list and again for each detail list, so the receiver must cope with a
    // widget that is already open.
    void requestOpenDepotSearchWidget();
    void requestCloseDepotSearchWidget();

public slots:
    // Position 0 (any) is no slot: it throws "unhandled enum value", and the queue drops the rest of the packet.
    virtual void handleSetInventoryMessage(const quarn::protobuf::protocol::GameserverMessageSetInventory& message);
    virtual void handleDeleteInventoryMessage(
        const quarn::protobuf::protocol::GameserverMessageDeleteInventory& message);
    // Replaces the whole set of counts, so a kind absent from the message does not keep its entry
    // from the previous one.
    virtual void handlePlayerInventoryMessage(
        const quarn::protobuf::protocol::GameserverMessagePlayerInventory& message);
    virtual void handleContainerMessage(const quarn::protobuf::protocol::GameserverMessageContainer& message);
    virtual void handleCloseContainerMessage(const quarn::protobuf::protocol::GameserverMessageCloseContainer& message);
    virtual void handleChangeInContainerMessage(
        const quarn::protobuf::protocol::GameserverMessageChangeInContainer& message);
    virtual void handleDeleteInContainerMessage(
        const quarn::protobuf::protocol::GameserverMessageDeleteInContainer& message);
    virtual void handleCreateInContainerMessage(
        const quarn::protobuf::protocol::GameserverMessageCreateInContainer& message);
    virtual void handleObjectInfoMessage(const quarn::protobuf::protocol::GameserverMessageObjectInfo& message);
    virtual void handleStashMessage(const quarn::protobuf::protocol::GameserverMessageStash& message);
    // Only the retrieve error is the stash's; other dialogs belong to other handlers.
    virtual void handleShowMessageDialogMessage(
        const quarn::protobuf::protocol::GameserverMessageShowMessageDialog& message);
    virtual void handleSpecialContainersAvailableMessage(
        const quarn::protobuf::protocol::GameserverMessageSpecialContainersAvailable& message);
    // Starts a fresh result: the counts are replaced and the details of the previous search
    // dropped.
    virtual void handleDepotSearchResultMessage(
        const quarn::protobuf::protocol::GameserverMessageDepotSearchResult& message);
    // Replaces the details of one searched type and leaves the result counts untouched.
    virtual void handleDepotSearchDetailListMessage(
        const quarn::protobuf::protocol::GameserverMessageDepotSearchDetailList& message);
    virtual void handleCloseDepotSearchMessage(
        const quarn::protobuf::protocol::GameserverMessageCloseDepotSearch& message);

    // The container stays until the server's own close arrives.
    virtual void requestCloseContainer(quarn::container::TContainerID ContainerID);
    // Sends only the container's id; which container lies above it is for the server to work out.
    virtual void requestUpContainer(quarn::container::TContainerID ContainerID);
    // Needs the storage to know the container, since the index to seek to is computed there.
    virtual void requestNextPageForContainer(quarn::container::TContainerID ContainerID);
    virtual void requestPreviousPageForContainer(quarn::container::TContainerID ContainerID);
    // An empty set is still sent.
    virtual void requestGetObjectsInfo(const quarn::container::TObjectInstanceTypeSet& ObjectInstanceTypes);
    // Wraps the kind in a set of one and takes the same path as a larger request.
    virtual void requestGetObjectInfo(const quarn::appearances::TObjectAppearanceInstanceTypeID& ObjectInstanceType);

private:
    // Stamps the object with the current clock time and gives it no real map position.
    TContainerObject makeObject(const protobuf::protocol::AppearanceInstance& record) const;
    // An optional object of a message: empty when the message carries none.
    template <typename TMessage>
    TContainerObject makeOptionalObject(const TMessage& message) const;
    // Needs the appearance type of the object to tell a liquid from a tier, so the factory must be
    // able to look up the type id.
    appearances::TObjectAppearanceInstanceTypeID makeObjectKey(const protobuf::protocol::ObjectIdentifier& object) const;

    std::shared_ptr<TContainerStorage> m_containerStorage;
    std::shared_ptr<TStashStorage> m_stashStorage;
    // Result counts by type and tier; the details of a single searched type are kept apart in
    // m_detailListStorage.
    std::shared_ptr<TObjectCountStorage> m_depotSearchCounts;
    std::shared_ptr<TDepotSearchDetailListStorage> m_detailListStorage;
    // Filled from two messages: counts from the player inventory, names from the object
    // information.
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_objectInfoStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clock;
};

} // namespace quarn::container
