/*
 * Keeps the client's settings in memory, in one map per value type plus a struct for each larger
 * section, and moves them to and from a JSON document. Defaults fill the maps first, because the
 * readers update existing entries and the accessors throw for an id that has none. A changed map
 * value emits optionChanged, which starts zero-length timers, so that many changes in one go end
 * in one signal per affected area. Loading migrates the document, resets the values, reads over
 * them and then announces the options. Saving is skipped in temporary mode and refused while an
 * unreadable file is still in place.
 */
#include "config/TClientOptions.h"
#include "config/ClientOptionCatalogue.h"
#include "config/ClientOptionsKeys.h"
#include "config/ClientOptionsMigration.h"
#include "config/ClientOptionsSections.h"
#include "config/DefaultHotkeySets.h"
#include "config/HotkeyOptionsJson.h"
#include "shared/JsonGetters.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quarn::config {

namespace {

using TAreaSignal = void (TClientOptions::*)();

// In the order of EClientOptionArea.
const TAreaSignal areaSignals[clientOptionAreaCount] = {
    &TClientOptions::actionBarsOptionsChanged,
    &TClientOptions::chatProtocolMessageHandlerOptionsChanged,
    &TClientOptions::chatChannelControllerOptionsChanged,
    &TClientOptions::mapWindowControllerOptionsChanged,
    &TClientOptions::creatureHUDRenderProviderOptionsChanged,
    &TClientOptions::creatureMarksOptionsChanged,
    &TClientOptions::controlOrLootSchemeOptionsChanged,
    &TClientOptions::rotateKeyOptionsChanged,
    &TClientOptions::screenshotMangerOptionsChanged,
    &TClientOptions::statusBarEnabledChanged,
    &TClientOptions::statusPanelEnabledChanged,
    &TClientOptions::gameWindowControllerOptionsChanged,
    &TClientOptions::itemTrackingStorageOptionsChanged,
    &TClientOptions::containerStorageControllerOptionsChanged,
    &TClientOptions::characterSelectionControllerOptionsChanged,
    &TClientOptions::dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged,
    &TClientOptions::appearanceTypeListModelOptionsChanged,
    &TClientOptions::marketOtpionsChanged,
    &TClientOptions::mouseCursorControllerOptionsChanged,
    &TClientOptions::soundOptionsChanged,
};

constexpr int maximumInt = std::numeric_limits<int>::max();
// Held as a double so that values can be clamped before they are narrowed; converting a double
// beyond the float range would be undefined.
constexpr double maximumFloat = std::numeric_limits<float>::max();
const QString saveFailedText = QStringLiteral("Quarn could not save your configuration:\n%1");

// Throws for a missing id instead of inserting an entry, as operator[] would. Which map holds an
// id is what fixes the option's type, so asking for an int option through getBoolOption ends here.
template <typename T> const T& checkedValue(const std::unordered_map<EClientOption, T>& map, EClientOption id)
{
    const auto entry = map.find(id);
    if (entry == map.end())
        throw std::out_of_range("invalid unordered_map<K, T> key");
    return entry->second;
}

// Stores the value and reports whether it changed; an id of another type throws.
template <typename T> bool storeValue(std::unordered_map<EClientOption, T>& map, EClientOption id, const T& value)
{
    const auto entry = map.find(id);
    if (entry == map.end())
        throw std::out_of_range("invalid unordered_map<K, T> key");
    // An equal value reports no change, so the setters emit nothing and two listeners that write
    // the same value back to each other come to rest.
    if (entry->second == value)
        return false;
    entry->second = value;
    return true;
}

const QString& optionKey(EClientOption id)
{
    return checkedValue(clientOptionNames, id);
}

// No screen arrangement comes near this; beyond it a rectangle's right or bottom edge could overflow.
constexpr int64_t largestWindowCoordinate = 1 << 24;

// A missing or non-numeric entry silently gives 0, while a number that is refused is also logged.
// A width of -5, for example, is below the minimum of 0, so it is logged and becomes 0.
int readWindowCoordinate(const QJsonObject& section, const QString& key, int64_t minimum)
{
    const QJsonValue value = section.value(key);
    const auto coordinate = ::shared::getJsonIntegerWithin(value, minimum, largestWindowCoordinate);
    if (!coordinate && value.isDouble())
        qWarning().noquote() << QStringLiteral("The window value %1 of %2 is out of range; 0 is taken.")
                                    .arg(value.toDouble())
                                    .arg(key);
    return static_cast<int>(coordinate.value_or(0));
}

// Positions may be negative, as on a screen left of or above the primary one, but sizes may not.
// With each value at most 16777216, position plus size stays near 33 million and fits an int.
QRect readWindowGeometry(const QJsonObject& section)
{
    return QRect(readWindowCoordinate(section, keys::clientWindowPositionX, -largestWindowCoordinate),
        readWindowCoordinate(section, keys::clientWindowPositionY, -largestWindowCoordinate),
        readWindowCoordinate(section, keys::clientWindowWidth, 0),
        readWindowCoordinate(section, keys::clientWindowHeight, 0));
}

} // namespace

// The order matters: the readers need the entries made by applyDefaultValues, and the timers must
// be connected before loading emits optionChanged. The area signals fire from the event loop, so
// listeners connected right after construction still receive them.
TClientOptions::TClientOptions(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper)
    : m_fileSystemHelper(std::move(fileSystemHelper))
{
    applyDefaultValues(false);
    setUpAreaTimers();
    loadFromJsonFile();
}

// Without a file system helper the object holds plain defaults and saveToJsonFile does nothing.
// loadFromJsonFile and loadTutorialOptions use the helper unchecked, so they must not be called on
// such an object.
TClientOptions::TClientOptions()
{
    applyDefaultValues(false);
    setUpAreaTimers();
}

// Nothing is saved here; changes made after the last saveToJsonFile are lost with the object.
TClientOptions::~TClientOptions() = default;

// Must run once per object: a second call would connect the timers and optionChanged again and
// double the signals.
void TClientOptions::setUpAreaTimers()
{
    for (int area = 0; area < clientOptionAreaCount; ++area) {
        QTimer& timer = m_areaTimers[area];
        timer.setSingleShot(true);
        // An interval of 0 fires as soon as control is back in the event loop, which is after the
        // running batch of changes has finished.
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, areaSignals[area]);
    }
    connect(this, &TClientOptions::optionChanged, this,
        &TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit, Qt::DirectConnection);
}

// An option may belong to several areas or to none. Starting a timer that is already running
// merely restarts it, so ten changed options of one area still give one area signal.
void TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption id)
{
    for (int area = 0; area < clientOptionAreaCount; ++area)
        if (clientOptionAreaIds[area].count(id))
            m_areaTimers[area].start();
}

// Writes the maps directly and emits nothing; loadDocument announces the result afterwards. With
// keepSoundOptions the sound entries stay as they are, so they must already exist from an earlier
// full run.
void TClientOptions::applyDefaultValues(bool keepSoundOptions)
{
    for (const TClientOptionDefinition& definition : clientOptionDefinitions) {
        const EClientOption id = definition.id;
        if (keepSoundOptions && isSoundOption(id))
            continue;
        // The catalogue holds each default as a number: nonzero means true for a switch, and ints
        // and floats are cast from it. Strings and date-times take no default from it and start
        // empty and null.
        switch (definition.type) {
        case EClientOptionType::Bool:
            m_boolOptions[id] = definition.defaultValue != 0;
            break;
        case EClientOptionType::Int:
            m_intOptions[id] = static_cast<int>(definition.defaultValue);
            break;
        case EClientOptionType::Float:
            m_floatOptions[id] = static_cast<float>(definition.defaultValue);
            break;
        case EClientOptionType::String:
            m_stringOptions[id] = QString();
            break;
        case EClientOptionType::DateTime:
            m_dateTimeOptions[id] = QDateTime();
            break;
        }
    }
    // The button bars are reset even when the sound options are kept. The other sections, such as
    // window, hotkeys and chat, are not touched and keep their values until a document replaces
    // them.
    m_buttonBarOptions = TButtonBarOptions();
    completeControlButtonLists(m_buttonBarOptions);
}

// Announces options whether or not they changed. A slot may call the setters meanwhile, because
// storeValue overwrites entries and never inserts, which keeps these iterators valid; replacing a
// whole map from a slot would not be.
void TClientOptions::emitOptionChangedForAllOptions()
{
    for (const auto& entry : m_boolOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_intOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_floatOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_stringOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_dateTimeOptions)
        emit optionChanged(entry.first);
}

bool TClientOptions::getBoolOption(EClientOption id) const
{
    return checkedValue(m_boolOptions, id);
}

void TClientOptions::setBoolOption(EClientOption id, bool value)
{
    if (storeValue(m_boolOptions, id, value))
        emit optionChanged(id);
}

int TClientOptions::getIntOption(EClientOption id) const
{
    return checkedValue(m_intOptions, id);
}

// Stores the value as given; the ranges that readIntOptions enforces apply to values coming from a
// document, so callers pass one that is already in range.
void TClientOptions::setIntOption(EClientOption id, int value)
{
    if (storeValue(m_intOptions, id, value))
        emit optionChanged(id);
}

float TClientOptions::getFloatOption(EClientOption id) const
{
    return checkedValue(m_floatOptions, id);
}

void TClientOptions::setFloatOption(EClientOption id, float value)
{
    if (storeValue(m_floatOptions, id, value))
        emit optionChanged(id);
}

QString TClientOptions::getStringOption(EClientOption id) const
{
    return checkedValue(m_stringOptions, id);
}

void TClientOptions::setStringOption(EClientOption id, const QString& value)
{
    if (storeValue(m_stringOptions, id, value))
        emit optionChanged(id);
}

QDateTime TClientOptions::getDateTimeOption(EClientOption id) const
{
    return checkedValue(m_dateTimeOptions, id);
}

void TClientOptions::setDateTimeOption(EClientOption id, const QDateTime& value)
{
    if (storeValue(m_dateTimeOptions, id, value))
        emit optionChanged(id);
}

bool TClientOptions::isRendererChangeConfirmationRequired() const
{
    return m_rendererChangeConfirmationRequired;
}

void TClientOptions::setRendererChangeConfirmationRequired(bool required)
{
    m_rendererChangeConfirmationRequired = required;
}

int TClientOptions::getRendererIndex() const
{
    return getIntOption(EClientOption::RendererIndex);
}

void TClientOptions::setRendererIndex(int index)
{
    setIntOption(EClientOption::RendererIndex, index);
}

int TClientOptions::getAntialiasingMode() const
{
    return getIntOption(EClientOption::AntialiasingMode);
}

void TClientOptions::setAntialiasingMode(int mode)
{
    setIntOption(EClientOption::AntialiasingMode, mode);
}

// The option stores the scheme's row in the list model, not its enum value, so reordering that
// list changes the meaning of saved files. A row outside the list makes the lookup throw, which is
// why readIntOptions replaces such rows.
EControlScheme TClientOptions::getControlScheme() const
{
    return FindControlSchemeForListModelIndex(getIntOption(EClientOption::ControlSchemeIndex));
}

void TClientOptions::setControlScheme(EControlScheme scheme)
{
    setIntOption(EClientOption::ControlSchemeIndex, FindControlSchemeListModelIndex(scheme));
}

void TClientOptions::setDefaultControlScheme()
{
    setControlScheme(EControlScheme::LeftSmartClick);
}

ELootScheme TClientOptions::getLootScheme() const
{
    return FindLootSchemeForListModelIndex(getIntOption(EClientOption::LootSchemeIndex));
}

void TClientOptions::setLootScheme(ELootScheme scheme)
{
    setIntOption(EClientOption::LootSchemeIndex, FindLootSchemeListModelIndex(scheme));
}

int TClientOptions::getColorizeLootStyle() const
{
    return getIntOption(EClientOption::ColorizeLootStyle);
}

void TClientOptions::setColorizeLootStyle(int style)
{
    setIntOption(EClientOption::ColorizeLootStyle, style);
}

TClientWindowOptions TClientOptions::getClientWindowOptions() const
{
    return m_clientWindowOptions;
}

// The section structs are compared and replaced as a whole, and their signal is emitted at once
// rather than through an area timer. Reading a document assigns the members directly and does not
// emit these signals.
void TClientOptions::setClientWindowOptions(const TClientWindowOptions& options)
{
    if (options == m_clientWindowOptions)
        return;
    m_clientWindowOptions = options;
    emit clientWindowOptionsChanged();
}

TButtonBarOptions TClientOptions::getButtonBarOptions() const
{
    return m_buttonBarOptions;
}

void TClientOptions::setButtonBarOptions(const TButtonBarOptions& options)
{
    if (options == m_buttonBarOptions)
        return;
    m_buttonBarOptions = options;
    emit buttonBarOptionsChanged();
}

void TClientOptions::setHotkeyOptions(const THotkeyOptions& options)
{
    if (options == m_hotkeyOptions)
        return;
    m_hotkeyOptions = options;
    emit hotkeyOptionsChanged();
}

THotkeyOptions TClientOptions::getHotkeyOptions() const
{
    return m_hotkeyOptions;
}

void TClientOptions::setCurrentHotkeySetActionBarMappings(const THotkeyActionBarMappings& mappings)
{
    if (mappings == getCurrentHotkeySetActionBarMappings())
        return;
    // emplace leaves an existing set alone and returns it, or adds an empty one when the current
    // name has no set yet. Either way just the action bar mappings are replaced, and the key
    // bindings of an existing set survive.
    m_hotkeyOptions.hotkeySets.emplace(m_hotkeyOptions.currentHotkeySetName, makeEmptyHotkeySet())
        .first->second.actionBarMappings
        = mappings;
    emit hotkeyOptionsChanged();
}

THotkeyActionBarMappings TClientOptions::getCurrentHotkeySetActionBarMappings() const
{
    return m_hotkeyOptions.actionBarsOf(m_hotkeyOptions.currentHotkeySetName);
}

void TClientOptions::setChatOptions(const TChatOptions& options)
{
    if (options == m_chatOptions)
        return;
    m_chatOptions = options;
    emit chatOptionsChanged();
}

TChatOptions TClientOptions::getChatOptions() const
{
    return m_chatOptions;
}

void TClientOptions::setWhiteBlacklistOptions(const TWhiteBlacklistOptions& options)
{
    if (options == m_whiteBlacklistOptions)
        return;
    m_whiteBlacklistOptions = options;
    emit whiteBlacklistOptionsChanged();
}

TWhiteBlacklistOptions TClientOptions::getWhiteBlacklistOptions() const
{
    return m_whiteBlacklistOptions;
}

void TClientOptions::setSurveyInvitationOptions(const TSurveyInvitationOptions& options)
{
    if (options == m_surveyInvitationOptions)
        return;
    m_surveyInvitationOptions = options;
    emit surveyInvitationOptionsChanged();
}

TSurveyInvitationOptions TClientOptions::getSurveyInvitationOptions() const
{
    return m_surveyInvitationOptions;
}

void TClientOptions::setPinnedCharacters(const std::set<QByteArray>& pinnedCharacters)
{
    if (pinnedCharacters == m_pinnedCharacters)
        return;
    m_pinnedCharacters = pinnedCharacters;
    // The pinned characters have no option id, so this area signal is emitted directly instead of
    // through its timer, and two changes in a row give two signals.
    emit characterSelectionControllerOptionsChanged();
}

std::set<QByteArray> TClientOptions::getPinnedCharacters() const
{
    return m_pinnedCharacters;
}

// Copies the option maps and the renderer flag, but not the sections such as window, button bars,
// hotkeys and chat. No signal is emitted, so listeners do not learn of the new values from this
// call.
void TClientOptions::copyOptionValuesFrom(const TClientOptions& other)
{
    m_boolOptions = other.m_boolOptions;
    m_intOptions = other.m_intOptions;
    m_floatOptions = other.m_floatOptions;
    m_stringOptions = other.m_stringOptions;
    m_dateTimeOptions = other.m_dateTimeOptions;
    m_rendererChangeConfirmationRequired = other.m_rendererChangeConfirmationRequired;
}

bool TClientOptions::hasSameOptionValues(const TClientOptions& other) const
{
    return m_boolOptions == other.m_boolOptions && m_intOptions == other.m_intOptions
        && m_floatOptions == other.m_floatOptions && m_stringOptions == other.m_stringOptions;
}

// Resetting before reading makes an option that the document lacks fall back to its default
// instead of keeping the value from an earlier load. With keepSoundOptions a missing sound option
// keeps its current value, while one that is present is still read.
void TClientOptions::loadDocument(const QJsonDocument& document, bool keepSoundOptions)
{
    const QJsonObject migrated = migrateClientOptionsJson(document.object());
    applyDefaultValues(keepSoundOptions);
    readFromJson(QJsonDocument(migrated));
    emitOptionChangedForAllOptions();
}

void TClientOptions::loadFromJsonFile()
{
    try {
        // The file is read before loadDocument is entered, so when reading throws, the defaults
        // set by the constructor are still in place.
        loadDocument(m_fileSystemHelper->readClientOptions(), false);
    } catch (const std::runtime_error& error) {
        m_loadingFailed = true;
        m_loadingErrorString = QString::fromStdString(error.what());
        qCritical().noquote() << "Client options could not be loaded:" << m_loadingErrorString;
        readFromJson(QJsonDocument());
        keepUnreadableFileAside();
    }
    // Runs after a failed load too, and has to follow the reading: it looks at the loaded sets and
    // at the rotate options to see which keys are taken.
    addMissingDefaultHotkeys();
}

void TClientOptions::keepUnreadableFileAside()
{
    // The defaults are saved soon after a failed load; the player's file must survive that.
    const QString path = m_fileSystemHelper->getConfFilePath(quarn::shared::clientOptionsFileName);
    // Without a file there is nothing to preserve, and later saves may create one.
    if (!QFile::exists(path))
        return;
    // completeBaseName keeps everything before the last dot, so a.b.json becomes
    // a.b.unreadable-TIME.json, where TIME is the UTC time down to milliseconds. This keeps the
    // extension and makes a clash with an earlier kept file unlikely.
    const QFileInfo info(path);
    const QString keptPath
        = info.dir().filePath(QStringLiteral("%1.unreadable-%2.%3")
                                  .arg(info.completeBaseName())
                                  .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                                  .arg(info.suffix()));
    if (m_fileSystemHelper->getFileSystemHelper()->renameFile(path, keptPath)) {
        qCritical().noquote() << "The unreadable client options file was kept as" << keptPath;
        return;
    }
    // From here on saveToJsonFile refuses to write. Nothing in this class's code clears the flag
    // again, so it holds for the life of the object.
    m_fileKeptInPlace = true;
    qCritical().noquote() << "The unreadable client options file could not be moved to" << keptPath
                          << "; the client options will not be saved over it";
}

// Replaces the player's values in memory while keeping the sound options the tutorial does not
// set. If the file cannot be read, the exception comes before the reset and the current values
// remain. Unlike loadFromJsonFile, it adds no default hotkeys and moves no file aside.
void TClientOptions::loadTutorialOptions()
{
    try {
        loadDocument(m_fileSystemHelper->readTutorialClientOptions(), true);
    } catch (const std::runtime_error& error) {
        m_loadingFailed = true;
        qCritical().noquote() << "The tutorial's client options could not be loaded:" << error.what();
        readFromJson(QJsonDocument());
    }
}

// A section that is missing or of the wrong JSON type is skipped and its member stays as it was,
// so a partial or empty document is acceptable input. The caller is responsible for migrating old
// documents and for resetting values first.
void TClientOptions::readFromJson(const QJsonDocument& document)
{
    const QJsonObject root = document.object();
    if (root.value(keys::clientWindowOptions).isObject()) {
        const QJsonObject section = root.value(keys::clientWindowOptions).toObject();
        m_clientWindowOptions.screenName = ::shared::getJsonString(section, keys::clientWindowScreenName);
        m_clientWindowOptions.geometry = readWindowGeometry(section);
        m_clientWindowOptions.maximized
            = ::shared::getJsonBool(section, keys::clientWindowIsMaximized, m_clientWindowOptions.maximized);
        m_clientWindowOptions.borderless
            = ::shared::getJsonBool(section, keys::clientWindowIsBorderless, m_clientWindowOptions.borderless);
    }
    if (root.value(keys::controlButtonsOptions).isObject())
        m_buttonBarOptions = readControlButtonsOptions(root.value(keys::controlButtonsOptions).toObject());
    if (root.value(keys::hotkeyOptions).isObject())
        m_hotkeyOptions = readHotkeyOptions(root.value(keys::hotkeyOptions).toObject());
    if (root.value(keys::chatOptions).isObject())
        m_chatOptions = readChatOptions(root.value(keys::chatOptions).toObject());
    if (root.value(keys::whiteBlacklistOptions).isObject())
        m_whiteBlacklistOptions = readWhiteBlacklistOptions(root.value(keys::whiteBlacklistOptions).toObject());
    if (root.value(keys::survey).isObject())
        m_surveyInvitationOptions = readSurveyOptions(root.value(keys::survey).toObject());
    if (root.value(keys::pinnedCharacters).isArray())
        m_pinnedCharacters = readPinnedCharacters(root.value(keys::pinnedCharacters).toArray());
    if (root.value(keys::options).isObject()) {
        const QJsonObject options = root.value(keys::options).toObject();
        readBoolOptions(options);
        readIntOptions(options);
        readFloatOptions(options);
        readStringOptions(options);
        readDateTimeOptions(options);
    }
    m_rendererChangeConfirmationRequired
        = ::shared::getJsonBool(root, keys::rendererChangeConfirmationRequired, m_rendererChangeConfirmationRequired);
}

// The counterpart of readFromJson: a section added here needs its reader there, under the same
// key, or it is lost on the next load. The version entry is not read back by readFromJson.
QJsonDocument TClientOptions::toJson() const
{
    const QRect& geometry = m_clientWindowOptions.geometry;
    QJsonObject options;
    writeBoolOptions(options);
    writeIntOptions(options);
    writeFloatOptions(options);
    writeStringOptions(options);
    writeDateTimeOptions(options);
    return QJsonDocument(QJsonObject {
        { keys::clientWindowOptions,
            QJsonObject { { keys::clientWindowScreenName, m_clientWindowOptions.screenName },
                { keys::clientWindowPositionX, geometry.left() }, { keys::clientWindowPositionY, geometry.top() },
                { keys::clientWindowWidth, geometry.width() }, { keys::clientWindowHeight, geometry.height() },
                { keys::clientWindowIsMaximized, m_clientWindowOptions.maximized },
                { keys::clientWindowIsBorderless, m_clientWindowOptions.borderless } } },
        { keys::controlButtonsOptions, writeControlButtonsOptions(m_buttonBarOptions) },
        { keys::hotkeyOptions, writeHotkeyOptions(m_hotkeyOptions) },
        { keys::chatOptions, writeChatOptions(m_chatOptions) },
        { keys::whiteBlacklistOptions, writeWhiteBlacklistOptions(m_whiteBlacklistOptions) },
        { keys::survey, writeSurveyOptions(m_surveyInvitationOptions) },
        { keys::pinnedCharacters, writePinnedCharacters(m_pinnedCharacters) },
        { keys::options, options },
        { keys::rendererChangeConfirmationRequired, m_rendererChangeConfirmationRequired },
        { keys::clientOptionsVersion, writtenVersion },
    });
}

QByteArray TClientOptions::toCompressedBase64() const
{
    return compressedBase64(toJson());
}

// To unpack the result with qUncompress, a receiver has to decode the Base64 and put a four-byte
// big-endian length in front again; a plain zlib reader can take the decoded bytes directly.
QByteArray TClientOptions::compressedBase64(const QJsonDocument& document)
{
    // qCompress puts the uncompressed length before the zlib stream; the stream alone is sent.
    return qCompress(document.toJson(QJsonDocument::Compact), 6).mid(4).toBase64();
}

void TClientOptions::writeBoolOptions(QJsonObject& options) const
{
    // Values equal to their default are written too, so a later change of a default does not reach
    // players who already have a saved file.
    for (const auto& [id, value] : m_boolOptions)
        options.insert(optionKey(id), value);
}

// Walks the known options rather than the document: unknown keys are ignored and vanish with the
// next save, and a missing key passes the current value as its fallback.
void TClientOptions::readBoolOptions(const QJsonObject& options)
{
    for (auto& [id, value] : m_boolOptions)
        value = ::shared::getJsonBool(options, optionKey(id), value);
}

void TClientOptions::writeIntOptions(QJsonObject& options) const
{
    for (const auto& [id, value] : m_intOptions)
        options.insert(optionKey(id), value);
}

void TClientOptions::readIntOptions(const QJsonObject& options)
{
    for (auto& [id, value] : m_intOptions)
        value = ::shared::getJsonIntClamped(options, optionKey(id), 0, maximumInt, value);
    // After the general clamp to 0 and above, these two get tighter limits: a frame rate limit of
    // 0 becomes 10 and 500 becomes 200, while a map window height of 100 becomes 176. at() relies
    // on the catalogue declaring both as Int.
    int& frameRateLimit = m_intOptions.at(EClientOption::FrameRateLimit);
    frameRateLimit = std::max(std::min(frameRateLimit, 200), 10);
    int& mapWindowHeight = m_intOptions.at(EClientOption::MapWindowHeight);
    mapWindowHeight = std::max(mapWindowHeight, 176);
    // A hand-edited row outside the scheme lists would make every scheme getter throw.
    for (const EClientOption schemeRow : { EClientOption::ControlSchemeIndex, EClientOption::LootSchemeIndex }) {
        int& row = m_intOptions.at(schemeRow);
        // Rows 0 to 2 are valid; negative ones cannot occur here because the loop above has
        // clamped them. A scheme added to either list requires raising this bound.
        if (row > 2) {
            qWarning().noquote() << "Client option" << optionKey(schemeRow) << "holds" << row
                                 << "which names no scheme; the default is used";
            // Indexes the catalogue by enum value, so its definitions must stand in the order of
            // EClientOption.
            row = static_cast<int>(clientOptionDefinitions[static_cast<int>(schemeRow)].defaultValue);
        }
    }
}

// Widening a float to double is exact, so the same float comes back on loading, although 0.1 shows
// up in the file as 0.10000000149011612.
void TClientOptions::writeFloatOptions(QJsonObject& options) const
{
    for (const auto& [id, value] : m_floatOptions)
        options.insert(optionKey(id), static_cast<double>(value));
}

void TClientOptions::readFloatOptions(const QJsonObject& options)
{
    for (auto& [id, value] : m_floatOptions)
        value = limitedFloatOption(id, ::shared::getJsonDoubleClamped(options, optionKey(id), 0, maximumFloat, value));
}

float TClientOptions::limitedFloatOption(EClientOption id, double value)
{
    struct TFloatOptionLimit {
        EClientOption id;
        double minimum;
        double maximum;
    };
    static const TFloatOptionLimit limits[] = { { EClientOption::LightAmbientLevel, 0.0, 1.0 },
        { EClientOption::LightLevelSeparatorLevel, 0.0, 1.0 }, { EClientOption::LightAttenuationCloudsIndoor, 0.0, 1.0 },
        { EClientOption::PlayerHudArcDistance, 0.0, 1.0 }, { EClientOption::PlayerHudArcOpacity, 0.2, 1.0 },
        { EClientOption::PlayerHudArcHeight, 0.1, 1.0 } };
    double minimum = 0.0;
    double maximum = maximumFloat;
    for (const TFloatOptionLimit& limit : limits)
        if (limit.id == id) {
            minimum = limit.minimum;
            maximum = limit.maximum;
        }
    // NaN needs its own case because its comparisons are all false and std::clamp would hand it
    // through; it becomes the option's minimum.
    return static_cast<float>(std::isnan(value) ? minimum : std::clamp(value, minimum, maximum));
}

void TClientOptions::writeStringOptions(QJsonObject& options) const
{
    for (const auto& [id, value] : m_stringOptions)
        options.insert(optionKey(id), value);
}

// Passes no fallback, unlike the readers of switches and numbers, so the current string is not
// offered for a missing key.
void TClientOptions::readStringOptions(const QJsonObject& options)
{
    for (auto& [id, value] : m_stringOptions)
        value = ::shared::getJsonString(options, optionKey(id));
}

// Times are whole seconds since the epoch in UTC. A missing key reads as 0, so an option that was
// null before saving or loading comes back as the epoch itself, which is a valid QDateTime;
// isValid does not reveal an unset one.
void TClientOptions::readDateTimeOptions(const QJsonObject& options)
{
    for (auto& [id, value] : m_dateTimeOptions)
        value = QDateTime::fromSecsSinceEpoch(
            ::shared::getJsonIntClamped(options, optionKey(id), 0, maximumInt, 0), Qt::UTC);
}

void TClientOptions::writeDateTimeOptions(QJsonObject& options) const
{
    // A null date-time has no seconds of its own (converting it gives a time-zone dependent, even negative
    // number): it is stored as 0, the earliest time the reader accepts; other times are kept in the reader's range.
    for (const auto& [id, value] : m_dateTimeOptions)
        options.insert(optionKey(id),
            value.isValid() ? static_cast<int>(std::clamp<qint64>(value.toSecsSinceEpoch(), 0, maximumInt)) : 0);
}

// Gives each hotkey set and chat mode the default bindings it lacks, so that actions added to the
// defaults also reach players with saved sets. An action with no binding in a list gets its
// default key back on the next load if that key is free.
void TClientOptions::addMissingDefaultHotkeys()
{
    const THotkeyBindingLists defaults = getDefaultHotkeyBindings(globalShortcutsSetName);
    const bool ctrl = getBoolOption(EClientOption::RotateWithCtrl);
    const bool shift = getBoolOption(EClientOption::RotateWithShift);
    const bool alt = getBoolOption(EClientOption::RotateWithAlt);
    for (const QString& name : m_hotkeyOptions.setNames()) {
        for (const auto& [chatMode, defaultBindings] : defaults) {
            // The rotate modifiers are passed in because they influence which key sequences count
            // as taken.
            const std::set<QKeySequence> occupied
                = m_hotkeyOptions.occupiedKeySequences(name, chatMode, ctrl, shift, alt);
            std::set<QString> boundActions;
            const THotkeyBindingLists bindings = m_hotkeyOptions.bindingsOf(name);
            if (const auto list = bindings.find(chatMode); list != bindings.end())
                for (const THotkeyBinding& binding : list->second)
                    boundActions.insert(binding.setting.action);
            // A player's own choice wins twice: if the action already sits on another key, or the
            // key already serves another action, the default is left out. With a default of F1 for
            // an action, having that action on F2 or something else on F1 both prevent it.
            for (const THotkeyBinding& binding : defaultBindings)
                if (!binding.setting.action.isEmpty() && !boundActions.count(binding.setting.action)
                    && !occupied.count(binding.keySequence))
                    m_hotkeyOptions.assignBinding(name, chatMode, binding.keySequence, binding.setting);
        }
    }
    // Still no set at all, as on a first start: the four vocation sets are created and one is made
    // current, so that the current name refers to an existing set. They come complete from
    // getDefaultHotkeySet and do not pass through the loop above.
    if (m_hotkeyOptions.hotkeySets.empty()) {
        for (const QString& vocation : { knightSetName, paladinSetName, sorcererSetName, druidSetName })
            m_hotkeyOptions.hotkeySets[vocation] = getDefaultHotkeySet(vocation);
        m_hotkeyOptions.currentHotkeySetName = knightSetName;
    }
}

bool TClientOptions::hasLoadingFailed() const
{
    return m_loadingFailed;
}

QString TClientOptions::getLoadingErrorString() const
{
    return m_loadingErrorString;
}

// Any nonzero mode counts as temporary and keeps saveToJsonFile from writing, so values changed
// meanwhile stay in memory. Returning to 0 does not restore earlier values; it just allows saving
// them again.
bool TClientOptions::isTemporaryModeActive() const
{
    return m_temporaryMode != 0;
}

void TClientOptions::setTemporaryMode(int mode)
{
    m_temporaryMode = mode;
}

int TClientOptions::getTemporaryMode() const
{
    return m_temporaryMode;
}

// Returns silently without a helper or in temporary mode. Real failures are reported through
// failedToSaveClientOptions instead of an exception, so a caller that needs the outcome must
// listen to that signal.
void TClientOptions::saveToJsonFile()
{
    if (!m_fileSystemHelper || isTemporaryModeActive())
        return;
    if (m_fileKeptInPlace) {
        emit failedToSaveClientOptions(
            saveFailedText.arg(QStringLiteral("the unreadable file '%1' is kept untouched")
                                   .arg(m_fileSystemHelper->getConfFilePath(quarn::shared::clientOptionsFileName))));
        return;
    }
    try {
        m_fileSystemHelper->writeClientOptions(toJson());
    } catch (const std::runtime_error& error) {
        emit failedToSaveClientOptions(saveFailedText.arg(QString::fromStdString(error.what())));
    }
}

// Built on the first call and shared afterwards. It uses the constructor without a helper, so no
// player file influences it, and the default hotkey sets are not added because that happens on
// loading.
const TClientOptions& getDefaultClientOptions()
{
    static const TClientOptions defaults;
    return defaults;
}

} // namespace quarn::config
