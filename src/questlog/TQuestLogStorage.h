#pragma once
// The quest log of one game session: the quest lines the server last sent, the quest flags of the lines asked
// for, and the tracked quest flags, whose ids the character's configuration keeps between logins.

#include "config/ICharacterConfigurationBase.h"
#include "questlog/QuestLogRecords.h"

namespace quarn::questlog {

class TQuestLogStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TQuestLogStorage();
    ~TQuestLogStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    // Keeps only the tracked ids, without texts; announces nothing.
    void loadSection(const QJsonObject& section) override;

    virtual void clearQuestLines();
    virtual const std::vector<TQuestLine>& getQuestLines() const;
    virtual void setQuestLines(const std::vector<TQuestLine>& questLines);
    // A copy of the first quest line with the id, or an empty one.
    virtual TQuestLine getQuestLine(uint32_t questLineId) const;
    // Fills the first quest line with the id; nothing happens when none has it.
    virtual void setQuestLineParts(uint32_t questLineId, const std::vector<TQuestLinePart>& parts);
    virtual void setTrackedQuestFlags(const std::vector<TTrackedQuestFlag>& trackedQuestFlags);
    virtual void setCanTrackAdditionalQuestFlags(uint8_t canTrack);
    virtual bool canTrackAdditionalQuestFlags() const;
    // Updates the tracked flag of the same id (its quest line name stays) or appends it, and the flag's texts in
    // every loaded quest line.
    virtual void updateTrackedQuestFlag(const TTrackedQuestFlag& flag);
    virtual void updateQuestFlagTexts(uint16_t questFlagId, const QString& name, const QString& description);
    virtual std::vector<TTrackedQuestFlag> getTrackedQuestFlags() const;

signals:
    void questLinesChanged();
    void questLinePartsChanged(quarn::questlog::TQuestLine UpdatedQuestLine);
    void trackedQuestFlagsChanged();

private:
    std::vector<TQuestLine> m_questLines;
    std::vector<TTrackedQuestFlag> m_trackedQuestFlags;
    uint8_t m_canTrackAdditionalQuestFlags = 0;
};

} // namespace quarn::questlog
