#pragma once
// The quest log's values: the character's quest lines with their quest flags, and the tracked quest flags.

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::questlog {

struct TQuestLinePart {
    uint16_t questFlagId = 0;
    QString name;
    QString description;
};

struct TQuestLine {
    uint32_t questLineId = 0;
    QString name;
    bool completed = false;
    // Empty until the quest line itself has been asked for.
    std::vector<TQuestLinePart> parts;
};

struct TTrackedQuestFlag {
    uint16_t questFlagId = 0;
    QString questLineName;
    QString name;
    QString description;
    // Clock milliseconds of the single update that last changed the flag; 0 from a complete list or the
    // configuration.
    int64_t updateTime = 0;
};

} // namespace quarn::questlog

Q_DECLARE_METATYPE(quarn::questlog::TQuestLine)
