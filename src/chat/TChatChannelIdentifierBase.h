#pragma once
// Names one chat channel of a session and decides whether two identifiers mean the same
// channel; every chat signal carries it as a shared pointer.

#include "chat/EChatChannelIdentifierKind.h"

#include <QString>

#include <memory>
#include <vector>

namespace quarn::chat {

class TChatChannelIdentifierBase {
public:
    virtual ~TChatChannelIdentifierBase() = default;
    // The stored name; the fixed channels answer their translated name instead.
    virtual QString getChannelName() const;
    virtual EChatChannelIdentifierKind getKind() const = 0;

    bool operator==(const TChatChannelIdentifierBase& Other) const;

protected:
    explicit TChatChannelIdentifierBase(const QString& Name);

private:
    QString m_name;
};

using TChatChannelIdentifierList = std::vector<std::shared_ptr<TChatChannelIdentifierBase>>;

} // namespace quarn::chat
