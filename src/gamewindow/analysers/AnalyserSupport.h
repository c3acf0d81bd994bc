#pragma once
// What the analyser widgets share besides their texts: their storages looked up in the character's configuration,
// and the store's premium-time page, where a premium-only option leads a player without premium.

#include "config/TCharacterConfigurationManager.h"
#include "input/IGameAction.h"
#include "shared/GraphScale.h"

#include <QVariantList>
#include <QVector2D>

#include <algorithm>
#include <memory>

namespace quarn::gamewindow {

// Empty without a configuration or when the storage is of another kind.
template <typename TStorage>
std::shared_ptr<TStorage> storageOf(const std::shared_ptr<config::TCharacterConfigurationManager>& configuration,
    config::TCharacterConfigurationManager::TStoragePtr (config::TCharacterConfigurationManager::*getter)() const)
{
    return configuration ? std::dynamic_pointer_cast<TStorage>((configuration.get()->*getter)()) : nullptr;
}

std::shared_ptr<input::IGameAction> makeOpenPremiumStoreGameAction();

// An analyser graph's points, oldest first: x in minutes before now, from -60 in steps of one minute for session
// values, from -4 in steps of four seconds for recent ones; y the value. The maximum adapts to the largest value.
template <typename TValues>
void buildAnalyserGraphPoints(QVariantList& points, double& maxY, const TValues& values, bool session)
{
    points.clear();
    const float step = (session ? 60.0f : 4.0f) / 60.0f;
    const int count = static_cast<int>(values.size());
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
        const auto value = values[static_cast<size_t>(i)];
        points.append(QVariant::fromValue(QVector2D(static_cast<float>(i - count) * step, static_cast<float>(value))));
        largest = std::max(largest, static_cast<double>(value));
    }
    maxY = shared::adjustGraphMaximum(maxY, largest);
}

} // namespace quarn::gamewindow
