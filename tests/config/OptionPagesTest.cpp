// The contract every options page keeps with QML and with the options dialog, checked
// on every page type through its meta-object, as QML sees it.

#include "OptionPagesTestHelpers.h"

#include "config/PlatformCapabilities.h"
#include "config/TButtonBarQMLOptionsPage.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::config;
using namespace quarn::config::testing;

namespace {

// GoogleTest builds a new fixture for each pairing of a test with a page type, so no test sees
// values another one left behind. The page is held through the base class; anything specific to a
// page type is reached by name through the meta-object.
class OptionPagesTest : public ::testing::TestWithParam<TPageFactory> {
protected:
    void SetUp() override { page = GetParam().create(); }

    // Every readable property with its value.
    QVariantMap propertyValues() const
    {
        QVariantMap values;
        const QMetaObject* meta = page->metaObject();
        // Starting at QObject's own property count skips objectName, whose notify signal is
        // objectNameChanged. Properties added by the wrapper base and by the concrete page are all
        // visited.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            values.insert(meta->property(i).name(), meta->property(i).read(page.get()));
        return values;
    }

    std::unique_ptr<TOptionPageQMLWrapperBase> page;
};

// The name becomes the last part of the test name, as in
// EveryPage/OptionPagesTest.QmlBindsToThePage/hud. GoogleTest accepts only unique names there,
// made of letters, digits and underscores.
std::string pageName(const ::testing::TestParamInfo<TPageFactory>& info)
{
    return info.param.name;
}

TEST_P(OptionPagesTest, EveryPropertyNotifiesThroughChanged)
{
    const QMetaObject* meta = page->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A constant property tells QML that its value stays the same, so it needs no notify
        // signal.
        if (property.isConstant())
            continue;
        ASSERT_TRUE(property.hasNotifySignal()) << property.name();
        // The other tests count changed() alone, so a property with a signal of its own would
        // escape them.
        EXPECT_EQ(QByteArray(property.notifySignal().name()), "changed") << property.name();
    }
}

TEST_P(OptionPagesTest, LoadAnnouncesOnceEvenWhenNothingChanged)
{
    TClientOptions options;
    // This load comes before the spy exists, so that the second one finds the values already in
    // place. The expected count of one also rules out a signal per property.
    page->loadFromClientOptions(options);
    QSignalSpy spy(page.get(), SIGNAL(changed()));
    page->loadFromClientOptions(options);
    EXPECT_EQ(spy.count(), 1);
}

TEST_P(OptionPagesTest, SaveThenLoadReadsBackEveryValueAndSaveAnnouncesNothing)
{
    TClientOptions changed;
    changeEveryOption(changed);
    page->loadFromClientOptions(changed);
    const QVariantMap loaded = propertyValues();

    auto defaultsPage = GetParam().create();
    defaultsPage->loadFromClientOptions(getDefaultClientOptions());
    QVariantMap defaults;
    // propertyValues() reads whatever the page member holds, so the defaults page is swapped in
    // for the reading. The second swap must follow, because the save below has to come from the
    // page with the changed options.
    std::swap(page, defaultsPage);
    defaults = propertyValues();
    std::swap(page, defaultsPage);
    // Else the round trip below would prove nothing.
    EXPECT_NE(loaded, defaults);

    // The target starts without the changed options, so the reloaded page can match only through
    // what the save wrote.
    TClientOptions target;
    QSignalSpy pageSpy(page.get(), SIGNAL(changed()));
    page->saveToClientOptions(target);
    EXPECT_EQ(pageSpy.count(), 0);

    auto reloaded = GetParam().create();
    reloaded->loadFromClientOptions(target);
    std::swap(page, reloaded);
    EXPECT_EQ(propertyValues(), loaded);
}

TEST_P(OptionPagesTest, WritingAPropertyStoresItOnlyWhenItDiffersAndNeverTouchesTheStore)
{
    TClientOptions options;
    page->loadFromClientOptions(options);
    QSignalSpy storeSpy(&options, &TClientOptions::optionChanged);
    const QMetaObject* meta = page->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Index properties map onto their lists and have their own tests.
        if (!property.isWritable() || QByteArray(property.name()).endsWith("Index"))
            continue;
        const QVariant current = property.read(page.get());
        // A new spy for each property starts at zero: first a write of the current value must stay
        // silent, then a different one must announce itself once.
        QSignalSpy spy(page.get(), SIGNAL(changed()));
        ASSERT_TRUE(property.write(page.get(), current)) << property.name();
        EXPECT_EQ(spy.count(), 0) << property.name();

        // Halving and adding 0.25 keeps a value between 0 and 1 inside that range: 1.0 becomes
        // 0.75 and 0 becomes 0.25. Only 0.5 maps to itself, so a property that loads as 0.5 needs
        // another formula here.
        const QVariant other = current.type() == QVariant::Bool ? QVariant(!current.toBool())
            : current.type() == QVariant::Double                ? QVariant(current.toDouble() / 2.0 + 0.25)
                                                                : QVariant(current.toUInt() + 3);
        ASSERT_TRUE(property.write(page.get(), other)) << property.name();
        EXPECT_EQ(spy.count(), 1) << property.name();
        EXPECT_EQ(property.read(page.get()), other) << property.name();
    }
    // Counted over all the writes above: edits stay in the page until saveToClientOptions is
    // called.
    EXPECT_EQ(storeSpy.count(), 0);
}

// A value QML can change that the page neither saves nor loads would be lost with the dialog: every writable
// property, one at a time, reaches the store and comes back from it into another page, whichever value it has.
TEST_P(OptionPagesTest, EveryWritablePropertyIsSavedAndLoadedBack)
{
    const TClientOptions& defaults = getDefaultClientOptions();
    page->loadFromClientOptions(defaults);
    const auto reloaded = GetParam().create();
    const QMetaObject* meta = page->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        const QVariant loaded = property.read(page.get());
        QVariant other;
        if (QByteArray(property.name()).endsWith("Index")) {
            // Another entry of the index's list.
            const QByteArray list = QByteArray(property.name()).replace("Index", "ListModel");
            // The names are a contract: a writable property ending in Index needs a string list
            // with the same stem ending in ListModel. A missing or misspelt list reads as empty
            // and stops at the assertion below.
            const int entries = page->property(list.constData()).toStringList().size();
            ASSERT_GT(entries, 1) << list.constData();
            // The next entry, wrapping at the end: with three entries, index 2 becomes 0. With a
            // single entry the result would equal the old index, and with none the modulo would
            // divide by zero.
            other = (loaded.toUInt() + 1) % static_cast<unsigned>(entries);
        } else {
            other = loaded.type() == QVariant::Bool ? QVariant(!loaded.toBool())
                : loaded.type() == QVariant::Double ? QVariant(loaded.toDouble() + 0.25)
                                                    : QVariant(loaded.toUInt() + 3);
        }
        // Doubles are kept in float options.
        const auto asStored = [](const QVariant& value) {
            // A double such as 0.35 comes back from a float slightly altered, so both sides are
            // narrowed to float before they are compared.
            return value.type() == QVariant::Double ? QVariant(static_cast<float>(value.toDouble())) : value;
        };
        ASSERT_TRUE(property.write(page.get(), other)) << property.name();

        // A fresh store for each property: the rest of the page still holds defaults, so a
        // difference in the JSON comes from the property just written.
        TClientOptions store;
        page->saveToClientOptions(store);
        EXPECT_NE(store.toJson(), defaults.toJson()) << property.name() << " is not saved";
        reloaded->loadFromClientOptions(store);
        EXPECT_EQ(asStored(property.read(reloaded.get())), asStored(other)) << property.name() << " is not loaded";
        // Loading the defaults over the other value checks the way back too. A page that applied
        // an option only when it was true, for example, would pass the first check and fail here.
        reloaded->loadFromClientOptions(defaults);
        EXPECT_EQ(asStored(property.read(reloaded.get())), asStored(loaded)) << property.name() << " is not loaded";

        // Without restoring the loaded value, the next property would find the JSON already
        // different and pass even if it were not saved.
        ASSERT_TRUE(property.write(page.get(), loaded)) << property.name();
    }
}

TEST_P(OptionPagesTest, ResetFromDefaultsThenCancelLeavesTheStoreUnchanged)
{
    TClientOptions options;
    changeEveryOption(options);
    // Taken before the page sees the store, so a load that wrote back into it would show in the
    // comparison at the end.
    const QJsonDocument before = options.toJson();
    page->loadFromClientOptions(options);
    page->loadFromClientOptions(getDefaultClientOptions());
    // Cancelling means no save; the next opening loads the store again.
    page->loadFromClientOptions(options);
    EXPECT_EQ(options.toJson(), before);
}

// A QML page binds to the page object, writes it and follows changes made from C++.
TEST_P(OptionPagesTest, QmlBindsToThePage)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The shown binding looks the property up by name and so depends on that property's notify
    // signal, while write() assigns it from the QML side. One component thus serves every page
    // type.
    component.setData(R"(
        import QtQml 2.15
        QtObject {
            property QtObject page
            property string name
            readonly property var shown: page ? page[name] : undefined
            function write(value) { page[name] = value }
        })",
        QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();

    // A property that QML can write, and a value other than the loaded one.
    TClientOptions options;
    page->loadFromClientOptions(options);
    const QMetaObject* meta = page->metaObject();
    QMetaProperty target;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount() && !target.isValid(); ++i) {
        if (meta->property(i).isWritable() && meta->property(i).type() == QVariant::Bool)
            target = meta->property(i);
    }
    // beginCreate leaves the object unfinished, so page and name can be set before its creation
    // ends. Each path below must therefore call completeCreate itself.
    std::unique_ptr<QObject> qml(component.beginCreate(engine.rootContext()));
    qml->setProperty("page", QVariant::fromValue<QObject*>(page.get()));

    // A page without a writable bool ends up here, so it must offer enabledButtons and
    // disableButton, with at least one button enabled by default.
    if (!target.isValid()) {
        // The button bar is edited through its invokables.
        qml->setProperty("name", "enabledButtons");
        component.completeCreate();
        const QStringList before = qml->property("shown").toStringList();
        QMetaObject::invokeMethod(page.get(), "disableButton", Q_ARG(QString, before.first()));
        EXPECT_EQ(qml->property("shown").toStringList(), before.mid(1));
        return;
    }
    qml->setProperty("name", target.name());
    component.completeCreate();
    const bool loaded = target.read(page.get()).toBool();
    EXPECT_EQ(qml->property("shown").toBool(), loaded);

    QMetaObject::invokeMethod(qml.get(), "write", Q_ARG(QVariant, !loaded));
    EXPECT_EQ(target.read(page.get()).toBool(), !loaded);
    EXPECT_EQ(qml->property("shown").toBool(), !loaded);

    // The write above was not saved, so loading the same store brings the old value back, and the
    // binding must follow this change from C++.
    page->loadFromClientOptions(options);
    EXPECT_EQ(qml->property("shown").toBool(), loaded);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, OptionPagesTest, ::testing::ValuesIn(allPageFactories()), pageName);

TEST(OptionPageListPattern, IndexOfANameIsItsFirstEntryOrZero)
{
    const QStringList names { "a", "b", "c", "b" };
    const struct {
        QString name;
        unsigned index;
    } cases[] = { { "a", 0 }, { "b", 1 }, { "c", 2 }, { "missing", 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(TOptionPageQMLWrapperBase::listIndexOfName(names, c.name), c.index) << c.name.toStdString();
}

TEST(OptionPageListPattern, AnEntryMapsToTheLowestValueOfThatNameAndAnythingElseToZero)
{
    // The list omits value 1, as the renderer list omits unsupported renderers.
    const auto nameOf = [](int value) { return value == 3 ? QString("b") : QString("v%1").arg(value); };
    // An index is not a value: entry 1 is "v2" and gives 2, entry 2 is "b" and gives 3. No value
    // is called "stray", so entry 3 gives 0, as do indexes past the end. 4000000000 does not fit a
    // signed 32-bit int and would turn negative if converted before the range check.
    const QStringList names { "v0", "v2", "b", "stray" };
    const struct {
        unsigned index;
        int value;
    } cases[] = { { 0, 0 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 0 }, { 4000000000u, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(TOptionPageQMLWrapperBase::valueOfListIndex(names, c.index, 5, nameOf), c.value) << c.index;
}

} // namespace
