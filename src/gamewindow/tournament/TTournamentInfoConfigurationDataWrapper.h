#pragma once
// The rules part of the tournament information page: the cycle's name, its rules, how characters score and what
// the ranks win, as three list models, and the chance to win a voucher. Built once from the server's configuration
// and replaced on every change. The server's texts are escaped: QML shows every text here as styled text.

#include "tournament/TournamentRecords.h"

#include <QObject>

#include <memory>

namespace quarn::gamewindow {

class TTournamentRuleModel;
class TTournamentScoreModel;
class TTournamentRewardModel;

class TTournamentInfoConfigurationDataWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* ruleModel READ ruleModel CONSTANT)
    Q_PROPERTY(QObject* scoreModel READ scoreModel CONSTANT)
    Q_PROPERTY(QObject* rewardModel READ rewardModel CONSTANT)
    Q_PROPERTY(QString cycleName READ cycleName CONSTANT)
    Q_PROPERTY(int voucherWinProbability READ voucherWinProbability CONSTANT)

public:
    explicit TTournamentInfoConfigurationDataWrapper(
        const tournament::TTournamentInfoConfigurationData& data, QObject* parent = nullptr);
    ~TTournamentInfoConfigurationDataWrapper() override;

    QObject* ruleModel() const;
    QObject* scoreModel() const;
    QObject* rewardModel() const;
    QString cycleName() const { return m_cycleName; }
    int voucherWinProbability() const { return m_voucherWinProbability; }

private:
    void fillRules();
    void fillScores();
    void fillRewards();

    const tournament::TTournamentInfoConfigurationData m_data;
    std::unique_ptr<TTournamentRuleModel> m_ruleModel;
    std::unique_ptr<TTournamentScoreModel> m_scoreModel;
    std::unique_ptr<TTournamentRewardModel> m_rewardModel;
    QString m_cycleName;
    int m_voucherWinProbability = 0;
};

} // namespace quarn::gamewindow
