#pragma once
// Per character and action bar, the first button the bar shows; kept as the
// per-character section "actionbars".

#include "config/ICharacterConfigurationBase.h"

#include <cstdint>
#include <map>

namespace quarn::config {

class TActionBarOptions : public ICharacterConfigurationBase {
    Q_OBJECT

public:
    using ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    void loadSection(const QJsonObject& section) override;

    // 0 for a bar without an entry.
    virtual int firstVisibleButtonId(uint8_t actionBarId) const;
    virtual void setFirstVisibleButtonId(uint8_t actionBarId, int buttonId);

private:
    std::map<uint8_t, int> m_firstVisibleButtons;
};

} // namespace quarn::config
