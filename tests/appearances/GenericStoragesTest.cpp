/*
 * Feeds hand-picked timestamps to a storages manager and watches what comes out: the storage's
 * update signal and the time left on one expiring instance. The manager passes the time on to its
 * storages, which advance their instances and signal only if a picture changed. The time left
 * shows whether an instance was really advanced.
 */
#include "InstanceTestTypes.h"

#include "appearances/TAppearanceInstanceGenericStorage.h"
#include "appearances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/TExpireObjectAppearanceInstance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::appearances::tests {
namespace {

// An instance whose picture changes at each whole second counted down from time 0.
std::shared_ptr<TExpireObjectAppearanceInstance> countingDown(const TAppearanceType& type)
{
    return std::make_shared<TExpireObjectAppearanceInstance>(type, 5000, false, false, TAnimationInfo { 0 });
}

TEST(GenericStorages, AnimatedStoragesAdvanceAndReportOnlyChanges)
{
    const TAppearanceType type = patternType(1, 1, 1, 1);
    TAppearanceInstanceGenericStoragesManager manager(nullptr);
    auto storage = std::make_shared<TAppearanceInstanceGenericStorage>(manager.getFactory());
    const auto instance = countingDown(type);
    storage->addAppearanceInstance(instance);
    storage->addAppearanceInstance(instance);
    EXPECT_EQ(storage->getInstances().size(), 1u) << "one entry per serial number";
    EXPECT_EQ(storage->findAppearanceInstance(instance->getSerialNumber()), instance);
    manager.addStorage(storage);
    // The spy starts counting here, so anything signalled while the instance was being added is
    // left out.
    QSignalSpy updated(storage.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);

    manager.updateWithTimestamp(999);
    EXPECT_EQ(updated.count(), 0) << "no picture changed";

    storage->setAnimated(false);
    // 1500 is past the first whole second, so only the animation switch can hold the picture back.
    manager.updateWithTimestamp(1500);
    EXPECT_EQ(updated.count(), 0) << "a still storage is not advanced";
    EXPECT_EQ(instance->getRemainingMilliseconds(), 5000);

    storage->setAnimated(true);
    // The skipped update consumed no time: the instance still counts from 0 and goes straight to
    // 5000 - 1500 = 3500.
    manager.updateWithTimestamp(1500);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(instance->getRemainingMilliseconds(), 3500);
}

TEST(GenericStorages, AStorageItsRendererDroppedIsForgotten)
{
    const TAppearanceType type = patternType(1, 1, 1, 1);
    TAppearanceInstanceGenericStoragesManager manager(nullptr);
    auto kept = std::make_shared<TAppearanceInstanceGenericStorage>(nullptr);
    auto dropped = std::make_shared<TAppearanceInstanceGenericStorage>(nullptr);
    const auto instance = countingDown(type);
    dropped->addAppearanceInstance(instance);
    manager.addStorage(dropped);
    manager.addStorage(kept);
    // The test gives up its own reference, so the storage dies here unless the manager keeps it
    // alive. The instance outlives it through the test's pointer and can still be asked for its
    // time.
    dropped.reset();

    manager.updateWithTimestamp(1500);
    EXPECT_EQ(manager.getStorageCount(), 1u);
    EXPECT_EQ(instance->getRemainingMilliseconds(), 5000) << "the dropped storage's instances stay still";
}

} // namespace
} // namespace quarn::appearances::tests
