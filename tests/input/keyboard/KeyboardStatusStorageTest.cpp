#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

const TKeyboardKey keyW { Qt::Key_W, false };
const TKeyboardKey keyA { Qt::Key_A, false };
const TKeyboardKey keyShift { Qt::Key_Shift, false };
const TKeyboardKey keypad8 { Qt::Key_8, true };

class KeyboardStatusStorageTest : public ::testing::Test {
protected:
    void SetUp() override { storage.setWatchedKeys({ keyW, keyA, keypad8 }); }

    void press(const TKeyboardKey& key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        storage.keyPressed(key.first, key.second, modifiers);
    }
    void release(const TKeyboardKey& key) { storage.keyReleased(key.first, key.second, Qt::NoModifier); }
    // Every remembered key, oldest first.
    std::vector<TKeyboardKey> remembered() const
    {
        std::vector<TKeyboardKey> keys;
        for (const TKeyboardKey& key : { keyW, keyA, keypad8, keyShift, TKeyboardKey { Qt::Key_Control, false } })
            if (storage.isKeyPressed(key.first, key.second))
                keys.push_back(key);
        return keys;
    }

    TKeyboardStatusStorage storage;
    QSignalSpy changed { &storage, &TKeyboardStatusStorage::changed };
};

TEST_F(KeyboardStatusStorageTest, TheNewestKeyWinsAndItsReleaseStopsEverything)
{
    press(keyW);
    press(keyA);
    EXPECT_EQ(remembered(), std::vector<TKeyboardKey> { keyA });
    EXPECT_EQ(changed.count(), 2);

    release(keyA);
    EXPECT_TRUE(remembered().empty());
    EXPECT_EQ(changed.count(), 3);

    // W is still held, but no longer remembered.
    release(keyW);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(KeyboardStatusStorageTest, HeldModifiersFollowTheKeyInAFixedOrder)
{
    press(keyW, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const std::vector<TKeyboardKey> all { { Qt::Key_W, false }, { Qt::Key_Control, false }, { Qt::Key_Alt, false },
        { Qt::Key_Shift, false }, { Qt::Key_Meta, false } };
    for (size_t newest = 0; newest < all.size(); ++newest) {
        // Asking for a key and everything before it finds that key as the newest one.
        const std::vector<TKeyboardKey> candidates(all.begin(), all.begin() + long(newest) + 1);
        EXPECT_EQ(storage.mostRecentPressedKey(candidates), all[newest]);
    }
}

TEST_F(KeyboardStatusStorageTest, AWatchedModifierKeyAloneGivesOnlyTheModifierState)
{
    storage.setWatchedKeys({ keyW, keyShift });
    press(keyShift, Qt::ShiftModifier);
    EXPECT_EQ(remembered(), std::vector<TKeyboardKey> { keyShift });

    // A press of Shift without the modifier state set remembers nothing at all.
    press(keyShift, Qt::NoModifier);
    EXPECT_TRUE(remembered().empty());
}

TEST_F(KeyboardStatusStorageTest, KeysThatAreNotWatchedChangeNothing)
{
    press(keyW);
    changed.clear();
    storage.keyPressed(Qt::Key_B, false, Qt::NoModifier);
    // The keypad twin of a watched key is another key.
    storage.keyPressed(Qt::Key_W, true, Qt::NoModifier);
    storage.keyReleased(Qt::Key_W, true, Qt::NoModifier);
    EXPECT_EQ(remembered(), std::vector<TKeyboardKey> { keyW });
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(KeyboardStatusStorageTest, AnInactiveApplicationIgnoresPressesButNotReleases)
{
    press(keyW);
    storage.onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(remembered().empty());
    press(keyA);
    EXPECT_TRUE(remembered().empty());

    storage.onApplicationStateChanged(Qt::ApplicationActive);
    press(keyA);
    storage.onApplicationStateChanged(Qt::ApplicationHidden);
    storage.onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(remembered().empty());
}

TEST_F(KeyboardStatusStorageTest, ForgettingKeypadKeysKeepsTheOthers)
{
    press(keyW);
    changed.clear();
    storage.forgetKeys(true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(remembered(), std::vector<TKeyboardKey> { keyW });

    press(keypad8, Qt::ShiftModifier);
    changed.clear();
    storage.forgetKeys(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(remembered(), std::vector<TKeyboardKey> { keyShift });

    storage.forgetKeys(false);
    EXPECT_EQ(changed.count(), 2);
    storage.forgetKeys(false);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(KeyboardStatusStorageTest, OnlyNewWatchedKeysForgetThePressedKeys)
{
    press(keyW);
    changed.clear();
    storage.setWatchedKeys({ keyW, keyA, keypad8 });
    EXPECT_EQ(remembered(), std::vector<TKeyboardKey> { keyW });
    EXPECT_EQ(changed.count(), 0);

    // The same keys in another order are other watched keys.
    storage.setWatchedKeys({ keyA, keyW, keypad8 });
    EXPECT_TRUE(remembered().empty());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KeyboardStatusStorageTest, MostRecentPressedKeyIsEmptyWhenNoneOfTheKeysIsHeld)
{
    EXPECT_FALSE(storage.mostRecentPressedKey({ keyW }).has_value());
    press(keyW);
    EXPECT_FALSE(storage.mostRecentPressedKey({ keyA, keypad8 }).has_value());
    EXPECT_EQ(storage.mostRecentPressedKey({ keyA, keyW }), keyW);
}

} // namespace
