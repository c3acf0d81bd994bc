#pragma once
// One start-screen hint of the hints document, and the rules that read the
// document and pick the hint to show at a moment.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace shared {

struct THint {
    QString title;
    // Rich text; starts with the link style once parsed.
    QString richText;
    // Invalid when not given.
    QDateTime displayAfter;
    QDateTime displayUntil;
    bool hasEmergency = false;
    bool emergency = false;
};

// The hints of a JSON array document, in document order; hints without body are dropped.
std::vector<THint> parseHints(const QByteArray& bytes);
// An emergency hint first, then a time-limited one, else a timeless one chosen by the time.
std::unique_ptr<THint> selectHint(const std::vector<THint>& hints, const QDateTime& now);

} // namespace shared
