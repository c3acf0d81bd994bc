#pragma once
// The damage the character takes: the session total, the highest damage within one second, a per-second history
// for the graph, the damage per type and per source of the session and of the last five minutes, and the five
// strongest sources.

#include "config/ICharacterConfigurationBase.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace quarn::cyclopedia {

struct TDamageInputEvent {
    int amount = 0;
    int damageTypeIndex = 0;
    QString sourceName;
    int64_t timeMs = 0;
};

struct TDamageSource {
    QString name;
    int amount = 0;
    // Damage type index to amount.
    std::map<int, int> amountPerType;
};

class TDamageInputStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    static constexpr int historyLength = 4500;
    static constexpr int graphPointCount = 60;
    static constexpr size_t strongestSourceCount = 5;
    using TGraph = std::array<unsigned, graphPointCount>;

    TDamageInputStorage();
    ~TDamageInputStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    void loadSection(const QJsonObject& section) override;

    // About every 402 ms: drops events older than five minutes, ranks the sources and moves the history on; the
    // graph every 4 s (30 s for session values).
    virtual void update(int64_t timeMs);
    // Negative amounts count as 0; sums stop at the largest int.
    void addDamageTaken(const TDamageInputEvent& event);
    void resetData();

    bool getShowSessionValues() const { return m_showSessionValues; }
    void setShowSessionValues(bool show);
    bool getShowDamageGraph() const { return m_showDamageGraph; }
    void setShowDamageGraph(bool show);
    bool getShowDamageTypes() const { return m_showDamageTypes; }
    void setShowDamageTypes(bool show);
    bool getShowDamageSources() const { return m_showDamageSources; }
    void setShowDamageSources(bool show);

    int getSessionTotal() const { return m_sessionTotal; }
    int getRecentTotal() const { return m_recentTotal; }
    int getHighestSecond() const { return m_highestSecond; }
    const std::map<int, int>& getSessionAmountPerType() const { return m_sessionPerType; }
    // Ordered by name.
    const std::vector<TDamageSource>& getSessionSources() const { return m_sessionSources; }
    const std::vector<TDamageSource>& getTopSources() const { return m_topSources; }
    const std::vector<TDamageSource>& getRecentSources() const { return m_recentSources; }
    // In the order the types first occur among the recent events.
    const std::vector<std::pair<int, int>>& getRecentAmountPerType() const { return m_recentPerType; }
    const TGraph& getGraph() const { return m_graph; }

signals:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();

private:
    void setOption(bool& option, bool value);
    void updateData(int64_t timeMs);
    void updateGraph(int64_t timeMs);

    bool m_showSessionValues = false;
    bool m_showDamageGraph = true;
    bool m_showDamageTypes = true;
    bool m_showDamageSources = true;
    int64_t m_lastDataUpdate = 0;
    int64_t m_lastGraphUpdate = 0;
    int m_sessionTotal = 0;
    int m_recentTotal = 0;
    int m_highestSecond = 0;
    std::vector<int> m_history;
    std::deque<TDamageInputEvent> m_recentEvents;
    std::map<int, int> m_sessionPerType;
    std::vector<TDamageSource> m_sessionSources;
    std::vector<TDamageSource> m_topSources;
    std::vector<TDamageSource> m_recentSources;
    std::vector<std::pair<int, int>> m_recentPerType;
    TGraph m_graph {};
};

} // namespace quarn::cyclopedia
