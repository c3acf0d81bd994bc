/*
 * Reads the whole hint document into two outfits and one list of hints sorted by due time, then
 * serves that list to the replay. An index marks the first hint that may still be pending; looking
 * for the next hint moves it forwards, and adding a hint corrects it. The sorted order is what
 * lets both the search and the skipping of earlier hints stop at the first hint that does not
 * qualify.
 */
#include "tutorial/TSessiondumpHints.h"

#include "appearances/ColorTables.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "shared/JsonGetters.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace quarn::tutorial {

namespace {

[[noreturn]] void throwInvalidHintsDocument()
{
    throw std::invalid_argument(TSessiondumpHints::invalidDocumentError);
}

int32_t requireOutfitInteger(const QJsonObject& Outfit, const char* Key)
{
    const std::optional<int64_t> value = ::shared::getJsonIntegerWithin(Outfit.value(QString::fromLatin1(Key)),
        std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!value)
        throwInvalidHintsDocument();
    return static_cast<int32_t>(*value);
}

// The low byte as an outfit colour index, taken back to the first index of its colour, so that
// every index beyond the table reads as the first one.
uint8_t readOutfitColor(const QJsonObject& Outfit, const char* Key)
{
    return appearances::findOutfitColorIndex(appearances::getOutfitColor(requireOutfitInteger(Outfit, Key) & 0xFF));
}

TSessiondumpHints::TOutfit readHintsOutfit(const QJsonObject& Outfit)
{
    TSessiondumpHints::TOutfit outfit;
    outfit.outfitId = static_cast<uint16_t>(requireOutfitInteger(Outfit, "id"));
    outfit.configuration.headColor = readOutfitColor(Outfit, "head");
    outfit.configuration.torsoColor = readOutfitColor(Outfit, "torso");
    outfit.configuration.legsColor = readOutfitColor(Outfit, "legs");
    outfit.configuration.detailColor = readOutfitColor(Outfit, "detail");
    const int32_t addons = requireOutfitInteger(Outfit, "addons");
    // Bit 0 is the first add-on and bit 1 the second: 2 gives the second alone, 3 gives both, and
    // higher bits are ignored.
    outfit.configuration.firstAddOn = (addons & 1) != 0;
    outfit.configuration.secondAddOn = (addons & 2) != 0;
    return outfit;
}

// A key of "actions": the time stamp written in base-10 digits, within 32 bits unsigned.
int64_t parseHintsTimestamp(const QString& Key)
{
    // The digits are checked separately because Qt's conversion would also accept surrounding
    // spaces. 4294967295 is the last valid time stamp; a number too long for 64 bits fails in the
    // conversion itself.
    const bool onlyDigits = !Key.isEmpty()
        && std::all_of(Key.begin(), Key.end(), [](QChar character) { return character >= '0' && character <= '9'; });
    bool converted = false;
    const qulonglong value = onlyDigits ? Key.toULongLong(&converted, 10) : 0;
    if (!converted || value > std::numeric_limits<uint32_t>::max())
        throw std::invalid_argument(TSessiondumpHints::invalidTimestampError);
    return static_cast<int64_t>(value);
}

bool isDueEarlier(const std::shared_ptr<TSessiondumpHintBase>& Earlier, const std::shared_ptr<TSessiondumpHintBase>& Later)
{
    return Earlier->getTimestamp() < Later->getTimestamp();
}

} // namespace

TSessiondumpHints::TSessiondumpHints(const QJsonDocument& Document)
{
    // A document that is no object gives an empty one here, and a value that is no object does so
    // below; the single check that follows therefore catches every missing part.
    const QJsonObject root = Document.object();
    const QJsonValue outfit = root.value(QStringLiteral("outfit"));
    const QJsonValue male = outfit.toObject().value(QStringLiteral("male"));
    const QJsonValue female = outfit.toObject().value(QStringLiteral("female"));
    const QJsonValue actions = root.value(QStringLiteral("actions"));
    if (!outfit.isObject() || !male.isObject() || !female.isObject() || !actions.isObject())
        throwInvalidHintsDocument();
    m_maleOutfit = readHintsOutfit(male.toObject());
    m_femaleOutfit = readHintsOutfit(female.toObject());

    // In the object's key order, which is text order: "100" is read before "20"; sorted once at the end.
    const QJsonObject actionsByTime = actions.toObject();
    for (auto entry = actionsByTime.begin(); entry != actionsByTime.end(); ++entry) {
        const int64_t timestamp = parseHintsTimestamp(entry.key());
        if (!entry.value().isArray())
            throwInvalidHintsDocument();
        for (const QJsonValue element : entry.value().toArray()) {
            if (!element.isObject())
                throwInvalidHintsDocument();
            if (std::shared_ptr<TSessiondumpHintBase> hint
                = TSessiondumpHintBase::createFromJsonObject(element.toObject(), timestamp)) {
                // Tested before the insertion, so exactly the maximum is allowed. Hints of unknown
                // type are null and do not count.
                if (m_hints.size() == maximumHintCount)
                    throwInvalidHintsDocument();
                m_hints.push_back(std::move(hint));
            }
        }
    }
    // With keys "100" and "20" the hints of 100 are read first and moved behind those of 20. The
    // sort is stable, so hints of one array keep their order.
    std::stable_sort(m_hints.begin(), m_hints.end(), isDueEarlier);
}

TSessiondumpHints::~TSessiondumpHints() = default;

std::shared_ptr<appearances::TOutfitAppearanceInstance> TSessiondumpHints::getOutfit(
    bool Male, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& AppearanceInstanceFactory) const
{
    const TOutfit& outfit = Male ? m_maleOutfit : m_femaleOutfit;
    return AppearanceInstanceFactory->createOutfitInstance(outfit.outfitId, appearances::ECreatureLookDirection::SOUTH,
        outfit.configuration, appearances::TAnimationInfo { 0 });
}

std::vector<std::shared_ptr<TSessiondumpHintBase>> TSessiondumpHints::getHints() const
{
    // The list is copied but the hints are shared: marking one done takes effect here too.
    return m_hints;
}

void TSessiondumpHints::addHint(std::shared_ptr<TSessiondumpHintBase> Hint)
{
    // The new hint, which must not be null, goes behind those due at the same time.
    const auto place = std::upper_bound(m_hints.begin(), m_hints.end(), Hint, isDueEarlier);
    const auto index = static_cast<size_t>(place - m_hints.begin());
    // Read before the move below empties the pointer.
    const bool pending = !Hint->isDone();
    m_hints.insert(place, std::move(Hint));
    // With the index at 3, a pending hint inserted at place 1 sets it back to 1, while a done one
    // shifts it to 4, keeping it on the same hint. An insertion at or behind the index needs no
    // correction.
    if (index < m_firstPending && pending)
        m_firstPending = index;
    else if (index < m_firstPending)
        ++m_firstPending;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHints::getNextPendingHint() const
{
    // Hints passed here are not looked at again, so setting one back to not done does not bring it
    // back.
    while (m_firstPending < m_hints.size() && m_hints[m_firstPending]->isDone())
        ++m_firstPending;
    return m_firstPending == m_hints.size() ? nullptr : m_hints[m_firstPending];
}

void TSessiondumpHints::markHintsBeforeAsDone(int64_t Timestamp)
{
    // Marking a hint done is what makes the next search advance and the loop end. Hints due
    // exactly at the given time stay pending: with 10, 20 and 30 and a time of 20, only 10 is
    // marked.
    for (std::shared_ptr<TSessiondumpHintBase> hint = getNextPendingHint(); hint && hint->getTimestamp() < Timestamp;
         hint = getNextPendingHint())
        hint->setDone(true);
}

} // namespace quarn::tutorial
