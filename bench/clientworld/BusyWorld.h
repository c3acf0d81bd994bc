#pragma once
// The busy world of the client-world benchmark: the local test world's built-in world with the land around the start
// turned into open ground, crossed by 200 walking creatures, with a server channel that gets a line about every frame,
// spells cooling down and a scripted hunt for the analysers.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quarn::clientworldbench {

constexpr int busyWorldCreatureCount = 200;
// The help channel: the client's "OpenHelpChannel" (Ctrl+T) joins it.
constexpr uint16_t busyWorldChannelId = 7;

// The world file's JSON, made from the built-in world's file at `builtInWorldPath`; empty when that cannot be read.
QByteArray busyWorldJson(const QString& builtInWorldPath);

} // namespace quarn::clientworldbench
