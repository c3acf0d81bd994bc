#pragma once
// Tells other programs on this machine that a Quarn client runs: a named one-byte
// shared-memory object that exists as long as any client process holds it.

#include <QSharedMemory>
#include <QString>

namespace quarn::client {

class TRunningClientMarker {
public:
    // "Quarn-" and a fixed UUID text: every program that looks for a running client uses this name.
    static const QString markerName;

    // Claims the marker: holds the existing one, or creates it when there is none. A marker left
    // behind by a crashed client, which no process holds any more, is taken over as this process's
    // own: no other client runs. Throws std::runtime_error
    // "Error from CreateFileMapping: %1" when the marker neither exists nor can be created.
    explicit TRunningClientMarker(const QString& name = markerName);
    // Lets go of the marker; it disappears when no other process holds it.
    ~TRunningClientMarker();

    TRunningClientMarker(const TRunningClientMarker&) = delete;
    TRunningClientMarker& operator=(const TRunningClientMarker&) = delete;

    // False when another client held the marker already.
    bool createdByThisProcess() const;

private:
    QSharedMemory m_sharedMemory;
    bool m_createdByThisProcess = false;
};

} // namespace quarn::client
