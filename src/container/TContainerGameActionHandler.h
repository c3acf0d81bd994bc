#pragma once
// Carries out the game actions that move, equip, stow and retrieve the player's objects, drive
// the depot search, open a container's parent and mark slots for the tutorial: it answers with
// client messages, or with a confirmation action before the supply stash swallows a container.

#include "input/IGameAction.h"
#include "protobuf/client_container.pb.h"
#include "protobuf/client_object.pb.h"
#include "protobuf/client_stash_tracking.pb.h"

#include <QObject>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::input {
class IGameActionContext;
class TGameActionAddGUITutorialMarker;
class TGameActionDepotSearchRetrieve;
class TGameActionMoveObject;
class TGameActionOpenParentContainer;
class TGameActionRemoveAllTutorialMarkers;
class TGameActionRequestSearchTypeInDepot;
class TGameActionSimple;
class TGameActionStashRetrieve;
class TGameActionStashStowContainerContent;
class TGameActionStashStowStack;
class TGameActionStashStowType;
class TGameActionTryToEquip;
} // namespace quarn::input

namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::container {

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

class TContainerGameActionHandler : public QObject {
    Q_OBJECT

public:
    TContainerGameActionHandler(std::shared_ptr<config::TClientOptions> options,
        std::shared_ptr<TContainerStorage> containerStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> objectInfoStorage,
        std::shared_ptr<protocol::TGameActionContextHelper> contextHelper,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceTypes);
    ~TContainerGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> GameAction);
    void sendMoveObject(quarn::protobuf::protocol::GameclientMessageMoveObject MoveObject);
    void sendEquipObject(quarn::protobuf::protocol::GameclientMessageEquipObject EquipObject);
    void sendStashAction(quarn::protobuf::protocol::GameclientMessageStashAction StashAction);
    void sendOpenDepotSearch(quarn::protobuf::protocol::GameclientMessageOpenDepotSearch OpenDepotSearch);
    void sendCloseDepotSearch(quarn::protobuf::protocol::GameclientMessageCloseDepotSearch CloseDepotSearch);
    void sendDepotSearchType(quarn::protobuf::protocol::GameclientMessageDepotSearchType DepotSearchType);
    void sendOpenParentContainer(
        quarn::protobuf::protocol::GameclientMessageOpenParentContainer OpenParentContainer);
    void sendDepotSearchRetrieve(
        quarn::protobuf::protocol::GameclientMessageDepotSearchRetrieve DepotSearchRetrieve);

public slots:
    // Every action of the session arrives here; other types and a null action are ignored.
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> GameAction);
    virtual void handleMoveObjectGameAction(std::shared_ptr<quarn::input::TGameActionMoveObject> GameAction);
    virtual void handleTryToEquipGameAction(std::shared_ptr<quarn::input::TGameActionTryToEquip> GameAction);
    virtual void handleRemoveAllTutorialMarkersGameAction(
        std::shared_ptr<quarn::input::TGameActionRemoveAllTutorialMarkers> GameAction);
    virtual void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<quarn::input::TGameActionAddGUITutorialMarker> GameAction);
    virtual void handleStashStowTypeGameAction(std::shared_ptr<quarn::input::TGameActionStashStowType> GameAction);
    virtual void handleStowContainerContentGameAction(
        std::shared_ptr<quarn::input::TGameActionStashStowContainerContent> GameAction);
    virtual void handleStashStowStackGameAction(std::shared_ptr<quarn::input::TGameActionStashStowStack> GameAction);
    // A source other than the stash (0) or the depot search (1) is logged and sends nothing.
    virtual void handleStashRetrieveGameAction(std::shared_ptr<quarn::input::TGameActionStashRetrieve> GameAction);
    virtual void handleRequestDepotSearchGameAction(std::shared_ptr<quarn::input::TGameActionSimple> GameAction);
    virtual void handleDepotSearchClosedGameAction(std::shared_ptr<quarn::input::TGameActionSimple> GameAction);
    virtual void handleRequestSearchTypeInDepotGameAction(
        std::shared_ptr<quarn::input::TGameActionRequestSearchTypeInDepot> GameAction);
    virtual void handleOpenParentContainerGameAction(
        std::shared_ptr<quarn::input::TGameActionOpenParentContainer> GameAction);
    // A source other than the depot (1) or the inbox (2) is logged and sends nothing.
    virtual void handleDepotSearchRetrieveGameAction(
        std::shared_ptr<quarn::input::TGameActionDepotSearchRetrieve> GameAction);

private:
    // Whether a move or stow into `target` must first be confirmed: the option asks, the target
    // slot holds the supply stash and the moved object is a container.
    bool needsStashConfirmation(const std::shared_ptr<input::IGameActionContext>& target,
        const std::shared_ptr<input::IGameActionContext>& objectContext) const;
    bool askBeforeStowingContainers() const;
    // Fills position and object of a stow action; false for a place that cannot be stowed from.
    bool fillStowMessage(const std::shared_ptr<input::IGameActionContext>& location,
        const std::shared_ptr<input::IGameActionContext>& object,
        protobuf::protocol::GameclientMessageStashAction& message) const;

    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<TContainerStorage> m_containerStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_objectInfoStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceTypes;
};

} // namespace quarn::container
