/*
 * Drives the connection manager and the connection wrapper with objectNameChanged, which QObject
 * emits only when the name really changes, so each call has to set a new name. The manager is
 * checked with a plain counter, since its lambdas run directly inside setObjectName. The wrapper
 * is checked with a QSignalSpy on its own signal, which needs a turn of the event loop before it
 * fires. After its first emission the wrapper stays silent for its connected sources until
 * resetEmissionCount is called.
 */
#include "shared/TQtConnectionManager.h"
#include "shared/TQtConnectionWrapper.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using shared::TQtConnectionManager;
using shared::TQtConnectionWrapper;

TEST(TQtConnectionManager, DestructionCutsEveryStoredConnection)
{
    QObject sender;
    int calls = 0;
    {
        TQtConnectionManager manager;
        // Three connections to the same signal give three calls per name change, so calls goes
        // from 0 to 3; a connection that outlived the manager would raise it past 3 at the second
        // change.
        for (int i = 0; i < 3; ++i)
            manager.addConnection(QObject::connect(&sender, &QObject::objectNameChanged, [&calls] { ++calls; }));
        sender.setObjectName("a");
        EXPECT_EQ(calls, 3);
    }
    sender.setObjectName("b");
    EXPECT_EQ(calls, 3);
}

TEST(TQtConnectionManager, DisconnectAllEmptiesAndMayRunAgain)
{
    QObject sender;
    int calls = 0;
    TQtConnectionManager manager;
    manager.disconnectAll();
    manager.addConnection(QObject::connect(&sender, &QObject::objectNameChanged, [&calls] { ++calls; }));
    manager.disconnectAll();
    manager.disconnectAll();
    sender.setObjectName("a");
    EXPECT_EQ(calls, 0);
}

TEST(TQtConnectionWrapper, ForwardsOnlyTheFirstEmissionOnTheNextTurn)
{
    QObject session;
    TQtConnectionWrapper wrapper;
    wrapper.connectSignal(&session, SIGNAL(objectNameChanged(QString)));
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);

    session.setObjectName("a");
    session.setObjectName("b");
    session.setObjectName("c");
    // Nothing may arrive inside setObjectName itself: the forwarding waits for the event loop, and
    // three changes still yield one signal.
    EXPECT_EQ(spy.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);

    session.setObjectName("d");
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST(TQtConnectionWrapper, EitherOfTwoSourcesTriggersOnce)
{
    QObject session;
    QTimer other;
    TQtConnectionWrapper wrapper;
    wrapper.connectSignal(&session, SIGNAL(objectNameChanged(QString)));
    wrapper.connectSignal(&other, SIGNAL(objectNameChanged(QString)));
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);

    // Both sources share one count, so the second emission in the same turn adds nothing.
    other.setObjectName("error");
    session.setObjectName("disconnected");
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST(TQtConnectionWrapper, AfterDisconnectingAndResettingOnlyTheNextSourcesFirstEmissionCounts)
{
    QObject previous;
    QObject next;
    TQtConnectionWrapper wrapper;
    wrapper.connectSignal(&previous, SIGNAL(objectNameChanged(QString)));
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);
    previous.setObjectName("connected");
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 1);

    wrapper.disconnectAll();
    wrapper.connectSignal(&next, SIGNAL(objectNameChanged(QString)));
    // Without a reset the next source's first emission would count as a repeat.
    next.setObjectName("connected");
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);

    wrapper.resetEmissionCount();
    // The count is fresh here, so a connection left over from the previous source would forward
    // this change and use up the one emission meant for next.
    previous.setObjectName("again");
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1) << "the previous source is no longer followed";
    next.setObjectName("connected again");
    next.setObjectName("and again");
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 2);
}

TEST(TQtConnectionWrapper, AnEmissionStillWaitingWhenTheSourcesAreDroppedIsNotForwarded)
{
    QObject previous;
    QObject next;
    TQtConnectionWrapper wrapper;
    wrapper.connectSignal(&previous, SIGNAL(objectNameChanged(QString)));
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);
    previous.setObjectName("disconnected");

    // The switch to the next source happens before the previous one's emission had its turn.
    wrapper.disconnectAll();
    // Resetting the count must not revive the emission that is still queued: the spy stays at 0
    // here, and the first change of next brings it to 1.
    wrapper.resetEmissionCount();
    wrapper.connectSignal(&next, SIGNAL(objectNameChanged(QString)));
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);

    next.setObjectName("disconnected");
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}
