/*
 * Turns one tournament configuration record into texts and rows that list models can show. The
 * constructor copies the record, creates the three models and runs the fill methods, so all the
 * work is done before a reader can ask for a model. The rules come from typed fields of the
 * record, while scores and rewards are parsed from two JSON strings. JSON that is missing or has
 * the wrong shape raises no error: it ends as an empty text, a zero, a skipped tier or an empty
 * list.
 */
#include "gamewindow/tournament/TTournamentInfoConfigurationDataWrapper.h"

#include "gamewindow/tournament/TTournamentRewardModel.h"
#include "gamewindow/tournament/TTournamentRuleModel.h"
#include "gamewindow/tournament/TTournamentScoreModel.h"
#include "shared/TJsonObjectValidator.h"
#include "shared/TextFormatters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace quarn::gamewindow {

namespace {

using tournament::ETournamentPlaytimeType;

// A whole number within 32 bits under `key`; nothing when the key is missing or holds anything else.
std::optional<int32_t> tournamentInfoWholeNumber(const QJsonObject& object, const QString& key)
{
    ::shared::TJsonObjectValidator validator(object);
    ::shared::TJsonValueValidator value = validator.value(key);
    if (!value.isInteger().isValid())
        return std::nullopt;
    // Reached only for a value that passed the check, so toInt() cannot fall back to its default
    // of 0 and hide a bad value.
    return value.getValue().toInt();
}

// A missing key and a value of another type both give an empty string; a number is not converted
// to text.
QString tournamentInfoString(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QString tournamentInfoMultiplierText(uint16_t hundredths)
{
    // The divisor is a double to keep the fraction: 150 becomes "1.50x", where integer division
    // would give "1.00x".
    return QStringLiteral("%1x").arg(hundredths / 100.0, 0, 'f', 2);
}

QString tournamentInfoYesNo(bool value)
{
    return qtTrId(value ? "yes" : "no");
}

// One scoring row: the server's texts escaped, the points with their prefix, and nothing for no points.
TTournamentScore tournamentInfoScoreRow(const QJsonObject& object, bool subentry)
{
    TTournamentScore row;
    row.action = tournamentInfoString(object, QStringLiteral("title")).toHtmlEscaped();
    row.description = tournamentInfoString(object, QStringLiteral("description")).toHtmlEscaped();
    row.subentry = subentry;
    const int32_t score = tournamentInfoWholeNumber(object, QStringLiteral("score")).value_or(0);
    const QString prefix = tournamentInfoString(object, QStringLiteral("score_prefix")).toHtmlEscaped();
    // Both arguments go into one arg() call, so a "%2" inside the server's prefix is not taken for
    // a placeholder. Prefix "+" with 5 points gives "+ 5", no prefix gives "5", and 0 points leave
    // the field empty even when a prefix was sent.
    if (score != 0)
        row.score = prefix.isEmpty() ? QString::number(score) : QStringLiteral("%1 %2").arg(prefix, QString::number(score));
    return row;
}

// A tier only when its ranks and its three amounts are whole numbers; the pictures are optional.
std::optional<tournament::TTournamentReward> tournamentInfoRewardTier(const QJsonObject& object)
{
    const auto begin = tournamentInfoWholeNumber(object, QStringLiteral("level_range_start"));
    const auto end = tournamentInfoWholeNumber(object, QStringLiteral("level_range_end"));
    const auto quarnCoins = tournamentInfoWholeNumber(object, QStringLiteral("quarn_coins"));
    const auto tournamentCoins = tournamentInfoWholeNumber(object, QStringLiteral("tournament_coins"));
    const auto vouchers = tournamentInfoWholeNumber(object, QStringLiteral("voucher"));
    // These tests ask whether a number was found, not whether it is nonzero: a tier with 0
    // vouchers is kept, one without the voucher key is dropped.
    if (!begin || !end || !quarnCoins || !tournamentCoins || !vouchers)
        return std::nullopt;
    // A picture that is absent or not a whole number becomes id 0 and does not cost the tier its
    // place.
    const auto picture = [&object](const char* key) {
        return static_cast<uint16_t>(tournamentInfoWholeNumber(object, QLatin1String(key)).value_or(0));
    };
    tournament::TTournamentReward tier;
    tier.rankingRangeBegin = *begin;
    tier.rankingRangeEnd = *end;
    tier.quarnCoins = *quarnCoins;
    tier.tournamentCoins = *tournamentCoins;
    tier.vouchers = *vouchers;
    tier.trophyId = picture("trophy");
    tier.rewardItemId = picture("rewarditem");
    tier.deedId = picture("deed");
    return tier;
}

} // namespace

TTournamentInfoConfigurationDataWrapper::TTournamentInfoConfigurationDataWrapper(
    const tournament::TTournamentInfoConfigurationData& data, QObject* parent)
    : QObject(parent)
    , m_data(data)
    , m_ruleModel(std::make_unique<TTournamentRuleModel>())
    , m_scoreModel(std::make_unique<TTournamentScoreModel>())
    , m_rewardModel(std::make_unique<TTournamentRewardModel>())
    , m_cycleName(data.cycleName.toHtmlEscaped())
{
    // The fill methods write through the model pointers, so they can run only after the
    // initializer list has created the models. fillRewards also sets m_voucherWinProbability,
    // which holds its default of 0 until then.
    fillRules();
    fillScores();
    fillRewards();
}

// Defined here because the header only forward-declares the models, and unique_ptr needs their
// full types to delete them.
TTournamentInfoConfigurationDataWrapper::~TTournamentInfoConfigurationDataWrapper() = default;

// The wrapper keeps ownership, here and in the two getters below: the pointer is valid only as
// long as the wrapper lives.
QObject* TTournamentInfoConfigurationDataWrapper::ruleModel() const
{
    return m_ruleModel.get();
}

QObject* TTournamentInfoConfigurationDataWrapper::scoreModel() const
{
    return m_scoreModel.get();
}

QObject* TTournamentInfoConfigurationDataWrapper::rewardModel() const
{
    return m_rewardModel.get();
}

void TTournamentInfoConfigurationDataWrapper::fillRules()
{
    const ETournamentPlaytimeType playtime = m_data.playtimeType;
    // DailyAndEntire sets both flags. A type that matches none of the three values sets neither,
    // and both playtime rows then say that there is no limit.
    const bool dailyLimit = playtime == ETournamentPlaytimeType::TournamentPlaytimeTypeDailyOnly
        || playtime == ETournamentPlaytimeType::TournamentPlaytimeTypeDailyAndEntire;
    const bool entireLimit = playtime == ETournamentPlaytimeType::TournamentPlaytimeTypeEntireOnly
        || playtime == ETournamentPlaytimeType::TournamentPlaytimeTypeDailyAndEntire;
    const QString noLimit = qtTrId("tournament_information_rule_no_limit");
    // The flag decides, not the number: with DailyOnly, seconds sent for the entire playtime are
    // ignored and that row shows the no-limit text.
    const auto limitText = [&noLimit](bool limited, uint64_t seconds) {
        return limited ? ::shared::formatHoursMinutesSeconds(static_cast<int64_t>(seconds)) : noLimit;
    };
    // The order here is the order of the rows in the model. Each row holds caption, setting and
    // description, and an empty {} means no description. The multiplier rows take hundredths, but
    // the rent is already a percentage, so 150 reads "1.50x" in the former and "150%" in the
    // latter.
    const TTournamentRule rows[] = {
        { qtTrId("tournament_information_rule_pvp_type_caption"),
            ::shared::getWorldPvpTypeDisplayName(static_cast<uint>(m_data.pvpType)), {} },
        { qtTrId("tournament_information_rule_daily_playtime_caption"),
            limitText(dailyLimit, m_data.dailyPlaytimeSeconds), {} },
        { qtTrId("tournament_information_rule_entire_playtime_caption"),
            limitText(entireLimit, m_data.entirePlaytimeSeconds), {} },
        { qtTrId("tournament_information_rule_playtime_reduction_on_active_battlesign"),
            tournamentInfoYesNo(m_data.playtimeReductionOnActiveBattleSign), {} },
        { qtTrId("tournament_information_rule_death_penalty_modifier_caption"),
            tournamentInfoMultiplierText(m_data.deathPenaltyModifier), {} },
        { qtTrId("tournament_information_rule_experience_multiplier_caption"),
            tournamentInfoMultiplierText(m_data.experienceMultiplier), {} },
        { qtTrId("tournament_information_rule_skill_multiplier_caption"),
            tournamentInfoMultiplierText(m_data.skillMultiplier),
            qtTrId("tournament_information_rule_skill_multiplier_description") },
        { qtTrId("tournament_information_rule_spawn_rate_multiplier_caption"),
            tournamentInfoMultiplierText(m_data.spawnRateMultiplier), {} },
        { qtTrId("tournament_information_rule_loot_probability_caption"),
            tournamentInfoMultiplierText(m_data.lootProbability), {} },
        { qtTrId("tournament_information_rule_rent_percentage_caption"),
            QStringLiteral("%1%").arg(static_cast<uint>(m_data.rentPercentage)), {} },
        { qtTrId("tournament_information_rule_house_auction_durations_caption"),
            QString::number(static_cast<uint>(m_data.houseAuctionDuration)), {} },
        { qtTrId("tournament_information_rule_shared_experience_active"),
            tournamentInfoYesNo(m_data.sharedExperienceActive), {} },
    };
    std::vector<TTournamentRule> rules;
    // The page shows every text as styled text; the translations are not meant as markup.
    for (const TTournamentRule& row : rows)
        rules.push_back({ row.rule.toHtmlEscaped(), row.setting.toHtmlEscaped(), row.description.toHtmlEscaped() });
    m_ruleModel->setElements(std::move(rules));
}

void TTournamentInfoConfigurationDataWrapper::fillScores()
{
    // Text that does not parse, or whose top level is not an object, gives an empty object here,
    // so the loop adds nothing and the model is set to an empty list.
    const QJsonDocument document = QJsonDocument::fromJson(m_data.scoringJson.toUtf8());
    const QJsonObject scoring = document.object();
    QStringList keys = scoring.keys();
    // Keys compare as text, not as numbers: "10" comes before "2".
    std::sort(keys.begin(), keys.end());
    std::vector<TTournamentScore> rows;
    for (const QString& key : keys) {
        // A value that is not an object becomes an empty one and still adds a row, with empty
        // texts and no points.
        const QJsonObject entry = scoring.value(key).toObject();
        rows.push_back(tournamentInfoScoreRow(entry, false));
        // Subentries follow their parent directly, and the flag alone marks them as such in the
        // flat list. An entry with two subentries followed by one without any gives four rows.
        // Only one level is read: a list inside a subentry is ignored.
        for (const QJsonValue& subentry : entry.value(QStringLiteral("list")).toArray())
            rows.push_back(tournamentInfoScoreRow(subentry.toObject(), true));
    }
    m_scoreModel->setElements(std::move(rows));
}

void TTournamentInfoConfigurationDataWrapper::fillRewards()
{
    const QJsonObject document = QJsonDocument::fromJson(m_data.rewardJson.toUtf8()).object();
    std::vector<tournament::TTournamentReward> tiers;
    // An element that is not an object fails the tier check as an empty object and is skipped; the
    // others stay.
    for (const QJsonValue& element : document.value(QStringLiteral("reward_set")).toArray())
        if (const auto tier = tournamentInfoRewardTier(element.toObject()))
            tiers.push_back(*tier);
    // Sorts by the first rank of each tier. Stable, so tiers that start at the same rank keep the
    // server's order: starts 11, 1, 11 become 1, 11, 11 with the two 11s as sent.
    std::stable_sort(tiers.begin(), tiers.end(),
        [](const tournament::TTournamentReward& left, const tournament::TTournamentReward& right) {
            return left.rankingRangeBegin < right.rankingRangeBegin;
        });
    m_rewardModel->setElements(std::move(tiers));
    // Read from the top level of the reward JSON, beside the tiers, so it is kept even when no
    // tier is valid.
    m_voucherWinProbability
        = tournamentInfoWholeNumber(document, QStringLiteral("voucherwinprobability")).value_or(0);
}

} // namespace quarn::gamewindow
