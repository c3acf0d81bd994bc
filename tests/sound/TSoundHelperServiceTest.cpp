/*
 * Checks the way from a playSound call to the published game action: the service wraps the sound's
 * data in a TGameActionSoundTrigger and emits it with publishGameAction. A test attaches a
 * TPublishedActions before it calls playSound, then takes the variant inside the trigger apart.
 * The last test goes the same way from QML, using the one instance that C++ code and the QML
 * engine share.
 */
#include "sound/TSoundHelperService.h"

#include "chat/TNamedChatChannelIdentifier.h"
#include "input/GameActionTypeCatalogue.h"
#include "qmlcomponents/QmlModule.h"
#include "sound/TGameActionSoundTrigger.h"

#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml>

#include <gtest/gtest.h>

using quarn::qmlcomponents::TSoundHelperService;
using namespace quarn::sound;

namespace {

// Collects what a service publishes, as the game-action router would receive it.
class TPublishedActions {
public:
    // Without a context object the lambda runs directly inside the emit, so the actions can be
    // read as soon as playSound returns. It stores this, so a collector has to stay at its address
    // while connected.
    explicit TPublishedActions(TSoundHelperService& service)
        : m_connection(QObject::connect(&service, &TSoundHelperService::publishGameAction,
            [this](std::shared_ptr<quarn::input::IGameAction> action) { actions.push_back(std::move(action)); }))
    {
    }
    // Needed where the service outlives the collector, as the shared instance does: a later signal
    // would otherwise write into a destroyed vector.
    ~TPublishedActions() { QObject::disconnect(m_connection); }

    // The data of the only published action, which must be a sound trigger.
    TSoundTriggerData onlyTrigger() const
    {
        // The ASSERT macros cannot be used in a function that returns a value, so failures are
        // only recorded here. With nothing published, at(0) throws and ends the test that way.
        EXPECT_EQ(actions.size(), 1u);
        const auto trigger = std::dynamic_pointer_cast<TGameActionSoundTrigger>(actions.at(0));
        EXPECT_NE(trigger, nullptr);
        // The default value lets the caller go on after the failure above has been recorded,
        // instead of dereferencing null.
        return trigger ? trigger->getSoundTriggerData() : TSoundTriggerData();
    }

    std::vector<std::shared_ptr<quarn::input::IGameAction>> actions;

private:
    // Declared after the vector, so the vector already exists when the connection is made.
    QMetaObject::Connection m_connection;
};

} // namespace

TEST(TGameActionSoundTrigger, AnswersItsCatalogueCode)
{
    const TGameActionSoundTrigger action(TGameWindowState { true });
    const auto* row = quarn::input::findGameActionType(action.getType());
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->className, "TGameActionSoundTrigger");
    EXPECT_FALSE(action.allowedWhileDialogOpen());
    ASSERT_TRUE(std::holds_alternative<TGameWindowState>(action.getSoundTriggerData()));
    EXPECT_TRUE(std::get<TGameWindowState>(action.getSoundTriggerData()).titleScreenShown);
}

TEST(TSoundHelperService, EveryInterfaceSoundBecomesANumericSoundWithoutChannelOrSource)
{
    // The enumerators are read from the meta object, so a sound added to ESound is covered without
    // a change here.
    const QMetaEnum sounds = QMetaEnum::fromType<TSoundHelperService::ESound>();
    for (int i = 0; i < sounds.keyCount(); ++i) {
        // A new service and collector for each sound keep the count at the one action that
        // onlyTrigger expects. In this order the collector disconnects before its service is
        // destroyed.
        TSoundHelperService service;
        TPublishedActions published(service);
        service.playSound(static_cast<TSoundHelperService::ESound>(sounds.value(i)));

        const TSoundTriggerData data = published.onlyTrigger();
        ASSERT_TRUE(std::holds_alternative<TNumericSound>(data)) << sounds.key(i);
        const auto& numeric = std::get<TNumericSound>(data);
        EXPECT_EQ(numeric.numericSoundEffectId, sounds.value(i)) << sounds.key(i);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(numeric.chatChannel)) << sounds.key(i);
        EXPECT_EQ(numeric.sourceKind, 0) << sounds.key(i);
    }
}

TEST(TSoundHelperService, PublishesTheTriggerDataItIsGiven)
{
    TSoundHelperService service;
    TPublishedActions published(service);
    const auto channel = quarn::chat::TMessageToChatChannelIdentifier::create(QStringLiteral("Rhea Vell"));
    // Channel and source kind both differ from the values a plain interface sound gets, so a field
    // dropped on the way would be noticed.
    service.playSound(TNumericSound { TSoundHelperService::PRIVATE_MESSAGE_IN_LOCAL_CHAT, channel, 2 });
    service.playSound(TGameWindowState { false });

    ASSERT_EQ(published.actions.size(), 2u);
    const auto first = std::dynamic_pointer_cast<TGameActionSoundTrigger>(published.actions[0]);
    ASSERT_NE(first, nullptr);
    const auto& numeric = std::get<TNumericSound>(first->getSoundTriggerData());
    EXPECT_EQ(numeric.numericSoundEffectId, TSoundHelperService::PRIVATE_MESSAGE_IN_LOCAL_CHAT);
    // This compares shared pointers, so the very same channel object must arrive, not an equal
    // one.
    EXPECT_EQ(std::get<std::shared_ptr<quarn::chat::TChatChannelIdentifierBase>>(numeric.chatChannel), channel);
    EXPECT_EQ(numeric.sourceKind, 2);

    const auto second = std::dynamic_pointer_cast<TGameActionSoundTrigger>(published.actions[1]);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(std::holds_alternative<TGameWindowState>(second->getSoundTriggerData()));
    EXPECT_FALSE(std::get<TGameWindowState>(second->getSoundTriggerData()).titleScreenShown);
}

TEST(TSoundHelperService, OneInstancePerProcessThatQmlSharesAndNeverDeletes)
{
    const auto instance = quarn::qmlcomponents::getSoundHelperServiceInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(quarn::qmlcomponents::getSoundHelperServiceInstance(), instance);
    // A QObject parent would delete the instance along with its other children, although the
    // shared pointer already owns it.
    EXPECT_EQ(instance->parent(), nullptr);

    // The type must be registered before the component below is compiled, or its import and the
    // name SoundHelper could not be resolved.
    qmlRegisterSingletonType<TSoundHelperService>(quarn::qmlcomponents::qmlModuleName,
        quarn::qmlcomponents::qmlModuleMajorVersion, quarn::qmlcomponents::qmlModuleMinorVersion, "SoundHelper",
        quarn::qmlcomponents::provideSoundHelperQmlSingleton);
    TPublishedActions published(*instance);
    // A QPointer turns null when its object is destroyed, which makes a deletion by the engine
    // visible after the block.
    QPointer<TSoundHelperService> watched(instance.get());
    {
        // The block ends the engine's life while the test still runs. The root object is declared
        // later and therefore goes first.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\n"
                          "import com.brakkon.qmlcomponents 1.0\n"
                          "QtObject {\n"
                          "    property QtObject helper: SoundHelper\n"
                          "    Component.onCompleted: SoundHelper.playSound(SoundHelper.BUTTON_PRESS)\n"
                          "}\n",
            QUrl());
        // onCompleted runs within create, so the button sound has been published by the time the
        // root object is returned.
        std::unique_ptr<QObject> root(component.create());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(root->property("helper").value<QObject*>(), instance.get());
    }
    EXPECT_FALSE(watched.isNull());

    const TSoundTriggerData data = published.onlyTrigger();
    ASSERT_TRUE(std::holds_alternative<TNumericSound>(data));
    // The number is written out to pin the value that QML passes for BUTTON_PRESS.
    EXPECT_EQ(std::get<TNumericSound>(data).numericSoundEffectId, 2774);
}
