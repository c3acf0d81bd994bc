/*
 * Keeps a character's map view settings and converts them to and from a JSON section. The on/off
 * settings run through one table that pairs each key with its member, so saving and loading cannot
 * drift apart. The last selection is a variant holding either an area id or a passage, and just
 * the one in use is saved. Setters emit configurationChangedFromUserInput after the change, and
 * loading emits it too, so listeners must expect it while a section is being read.
 */
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"

#include <QJsonArray>

#include <limits>
#include <optional>

namespace quarn::cyclopedia {

namespace {

// A number of the file as an int; nothing for other types and for numbers no int can hold.
std::optional<int> mapConfigurationInt(const QJsonValue& value)
{
    // JSON numbers are doubles, so the range is checked before the cast: converting a double that
    // no int can hold is undefined behaviour. A fraction is cut toward zero, so 3.9 gives 3.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Written as a negated test so that NaN, for which every comparison is false, is rejected as
    // well.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(number);
}

} // namespace

using TMapConfiguration = TCyclopediaMapCharacterConfigurationStorage;

// Both saveSection and loadSection walk this table, so a new flag needs a row here and a larger
// array size. The keys are the stored format: renaming one makes the value saved under the old
// name be ignored.
const TMapConfiguration::TFlag TMapConfiguration::flags[7] = {
    { "surfaceView", &TMapConfiguration::m_surfaceView },
    { "showNPCMarker", &TMapConfiguration::m_showNPCMarker },
    { "showPassageMarker", &TMapConfiguration::m_showPassageMarker },
    { "showHouseMarker", &TMapConfiguration::m_showHouseMarker },
    { "showNavigation", &TMapConfiguration::m_showNavigation },
    { "showAreaAndSubAreaInfo", &TMapConfiguration::m_showAreaAndSubAreaInfo },
    { "showDisplay", &TMapConfiguration::m_showDisplay },
};

TCyclopediaMapCharacterConfigurationStorage::TCyclopediaMapCharacterConfigurationStorage() = default;

TCyclopediaMapCharacterConfigurationStorage::~TCyclopediaMapCharacterConfigurationStorage() = default;

QString TCyclopediaMapCharacterConfigurationStorage::getSectionName() const
{
    return QStringLiteral("cyclopediaMapConfiguration");
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::saveSection() const
{
    QJsonObject section;
    QJsonArray markers;
    for (int kind : m_selectedMarkers)
        markers.append(kind);
    section.insert("selectedMarkers", markers);
    for (const TFlag& flag : flags)
        section.insert(flag.key, this->*flag.member);
    // Widening a float to double is exact, so the value read back and narrowed again is the same
    // float.
    section.insert("shadingValue", double(m_shadingValue));
    // Writes one of the two keys, never both, so the key present tells loadSection which kind of
    // selection to restore.
    if (const uint16_t* areaId = std::get_if<uint16_t>(&m_lastSelection)) {
        section.insert("areaID", int(*areaId));
    } else {
        const auto& passage = std::get<worldmap::TWorldMapCoordinate>(m_lastSelection);
        section.insert("passage", QJsonObject { { "x", passage.x }, { "y", passage.y }, { "z", passage.z } });
    }
    return section;
}

// Merges the section into the current settings. A missing key or one of the wrong type leaves its
// setting as it was, and markers are added to those already selected, so a clean load needs a
// fresh object.
void TCyclopediaMapCharacterConfigurationStorage::loadSection(const QJsonObject& section)
{
    if (section.value("selectedMarkers").isArray())
        for (const QJsonValue& marker : section.value("selectedMarkers").toArray())
            if (const std::optional<int> kind = mapConfigurationInt(marker))
                m_selectedMarkers.insert(*kind);
    for (const TFlag& flag : flags) {
        const QJsonValue value = section.value(flag.key);
        if (value.isBool()) {
            this->*flag.member = value.toBool();
            // Emitted for each flag present, even when its value is unchanged, because this path
            // bypasses setFlag.
            emit configurationChangedFromUserInput();
        }
    }
    if (section.value("shadingValue").isDouble()) {
        m_shadingValue = float(section.value("shadingValue").toDouble());
        emit configurationChangedFromUserInput();
    }
    // The id is narrowed to 16 bits, so 65537 would select area 1.
    if (const std::optional<int> areaId = mapConfigurationInt(section.value("areaID")))
        setLastSelectedArea(uint16_t(*areaId));
    // Read after the area id, so a section that has both keys ends with the passage selected.
    if (section.value("passage").isObject()) {
        const QJsonObject passage = section.value("passage").toObject();
        // A coordinate that is missing or no usable number counts as 0. A result equal to the
        // default coordinate is taken as no passage and leaves the selection alone.
        const worldmap::TWorldMapCoordinate coordinate(mapConfigurationInt(passage.value("x")).value_or(0),
            mapConfigurationInt(passage.value("y")).value_or(0), mapConfigurationInt(passage.value("z")).value_or(0));
        if (coordinate != worldmap::TWorldMapCoordinate())
            setLastSelectedPassage(coordinate);
    }
}

// Shared by the flag setters, which pass their own member by reference. Setting the value already
// held emits nothing, which also stops a control bound both ways from echoing the change forever.
void TCyclopediaMapCharacterConfigurationStorage::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::setSurfaceView(bool value)
{
    setFlag(m_surfaceView, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowNPCMarker(bool value)
{
    setFlag(m_showNPCMarker, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowPassageMarker(bool value)
{
    setFlag(m_showPassageMarker, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowHouseMarker(bool value)
{
    setFlag(m_showHouseMarker, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowNavigation(bool value)
{
    setFlag(m_showNavigation, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowAreaAndSubAreaInfo(bool value)
{
    setFlag(m_showAreaAndSubAreaInfo, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShowDisplay(bool value)
{
    setFlag(m_showDisplay, value);
}

void TCyclopediaMapCharacterConfigurationStorage::setShadingValue(float value)
{
    // An exact comparison: even the smallest difference counts as a change, and the value is not
    // limited to a range here.
    if (m_shadingValue == value)
        return;
    m_shadingValue = value;
    emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::addSelectedMarker(int kind)
{
    m_selectedMarkers.insert(kind);
    // Emitted even if the kind was selected before, unlike removeSelectedMarker, which stays
    // silent when there was nothing to remove.
    emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::removeSelectedMarker(int kind)
{
    if (m_selectedMarkers.erase(kind) == 0)
        return;
    emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::setLastSelectedArea(uint16_t areaId)
{
    // Overwrites an area id in place; a passage is replaced by the id.
    m_lastSelection = areaId;
    emit configurationChangedFromUserInput();
}

// Replaces whatever was selected, area or passage, and announces it even when the same passage is
// chosen again.
void TCyclopediaMapCharacterConfigurationStorage::setLastSelectedPassage(const worldmap::TWorldMapCoordinate& passage)
{
    m_lastSelection = passage;
    emit configurationChangedFromUserInput();
}

} // namespace quarn::cyclopedia
