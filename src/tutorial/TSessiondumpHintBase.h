#pragma once
// One hint of the tutorial's hint document: what should happen at a moment of the tutorial
// replay. The hint factory builds the right kind from one JSON hint object.

#include "input/IGameAction.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::tutorial {

class TSessiondumpHintBase {
public:
    enum EKind : int32_t { Condition = 1, SkipTo = 2, SwitchChannel = 3, TutorialProgress = 4 };

    // The error texts of a malformed hint document.
    static constexpr const char* invalidHintObjectError = "Invalid sessiondump hint json object";

    virtual ~TSessiondumpHintBase();
    virtual int32_t getKind() const;
    virtual int64_t getTimestamp() const;
    virtual void setTimestamp(int64_t Timestamp);
    virtual bool isDone() const;
    virtual void setDone(bool Done);
    // The game actions to put on the session's bus now that the hint is due; a hint that has had
    // its whole effect with them marks itself done.
    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActions() = 0;

    // The hint of a hint object, due at `Timestamp`; null for a "type" the client does not know.
    // Throws std::invalid_argument when the object lacks a required key or has one of the wrong type.
    static std::shared_ptr<TSessiondumpHintBase> createFromJsonObject(const QJsonObject& HintObject, int64_t Timestamp);

protected:
    explicit TSessiondumpHintBase(EKind Kind);

    // A whole JSON number within the signed 32-bit range; throws the hint error otherwise.
    static int32_t requireInteger(const QJsonObject& Object, const QString& Key);
    // Throws the hint error unless the key holds a JSON string.
    static QString requireString(const QJsonObject& Object, const QString& Key);

private:
    int64_t m_timestamp = 0;
    EKind m_kind;
    bool m_done = false;
};

} // namespace quarn::tutorial
