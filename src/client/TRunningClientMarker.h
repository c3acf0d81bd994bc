#pragma once
// Tells other programs on this machine that a Quarn client runs: a named marker in the temporary directory that
// exists as long as any client process holds it.

#include <QString>

namespace quarn::client {

class TRunningClientMarker {
public:
    // "Quarn-" and a fixed UUID text: every program that looks for a running client uses this name.
    static const QString markerName;

    // Claims the marker: shares it with the clients that hold it already, or holds it first when none does. A client
    // that crashed holds nothing any more. Throws std::runtime_error "Error from CreateFileMapping: %1" when the
    // marker can neither be found nor made.
    explicit TRunningClientMarker(const QString& name = markerName);
    // Lets go of the marker; it is gone once no other process holds it.
    ~TRunningClientMarker();

    TRunningClientMarker(const TRunningClientMarker&) = delete;
    TRunningClientMarker& operator=(const TRunningClientMarker&) = delete;

    // False when another client held the marker already.
    bool createdByThisProcess() const;

private:
    int m_file = -1;
    bool m_createdByThisProcess = false;
};

} // namespace quarn::client
