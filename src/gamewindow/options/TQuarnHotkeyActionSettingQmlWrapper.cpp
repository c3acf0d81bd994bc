/*
 * Wraps one hotkey action setting, its two key sequences and an object preview for display and
 * editing in QML. The editing setters change a copy of the setting and pass it to setSetting,
 * which stores it and emits changed() only if something differs. The preview is separate state:
 * setSetting does not touch it, so whoever changes the object also has to supply a matching
 * preview. Object id, count, liquid and hook direction are read from the preview, while texts,
 * flags and colours come from the setting.
 */
#include "gamewindow/options/TQuarnHotkeyActionSettingQmlWrapper.h"

#include "appearances/TAppearanceInstance.h"
#include "config/HotkeyActionCatalogue.h"

#include <QtDebug>

#include <stdexcept>

namespace quarn::config {

namespace {
QString displayText(const QKeySequence& keySequence)
{
    return keySequenceDisplayText(keySequence.toString(QKeySequence::NativeText));
}

// Accepts 1 to 4; 0 and 5, for example, are refused, and both useObjectType and setUseObjectType
// then fall back to 0.
bool isKnownUseType(int type)
{
    return type >= 1 && type <= 4;
}

QColor objectColor(EHotkeyUseType useType)
{
    switch (useType) {
    case EHotkeyUseType::Use:
        return QColor(176, 176, 255);
    case EHotkeyUseType::UseOnYourself:
        return QColor(176, 255, 176);
    case EHotkeyUseType::UseOnTarget:
        return QColor(255, 176, 176);
    case EHotkeyUseType::SelectUseTarget:
        return QColor(200, 125, 125);
    case EHotkeyUseType::Equip:
        return QColor(191, 191, 0);
    }
    // Reached when the value matches none of the cases, which is possible because setUseObjectType
    // casts an int to the enum.
    return QColor(255, 0, 0);
}
} // namespace

TQuarnHotkeyActionSettingQmlWrapper::TQuarnHotkeyActionSettingQmlWrapper(
    const QKeySequence& firstKeySequence, QObject* parent)
    : QObject(parent)
    , m_firstKeySequence(firstKeySequence)
{
}

QString TQuarnHotkeyActionSettingQmlWrapper::firstHotkeyText() const
{
    return displayText(m_firstKeySequence);
}

QString TQuarnHotkeyActionSettingQmlWrapper::secondHotkeyText() const
{
    return displayText(m_secondKeySequence);
}

QString TQuarnHotkeyActionSettingQmlWrapper::chatText() const
{
    return m_setting.chatText;
}

// A chat text and an object exclude each other here: a non-empty text such as "hi" clears the
// object and its liquid, while an empty text leaves them as they are, so clearing the text does
// not lose an object.
void TQuarnHotkeyActionSettingQmlWrapper::setChatText(const QString& text)
{
    // Work on a copy, because setSetting compares old and new. Editing m_setting directly would
    // make them equal, and changed() would not be emitted.
    TQuarnHotkeyActionSetting setting = m_setting;
    setting.chatText = text;
    if (!text.isEmpty()) {
        setting.objectType = 0;
        setting.hasLiquidType = false;
        setting.liquidType = 0;
    }
    setSetting(setting);
}

bool TQuarnHotkeyActionSettingQmlWrapper::isEmpty() const
{
    return m_setting.isEmpty();
}

bool TQuarnHotkeyActionSettingQmlWrapper::isChatText() const
{
    return !m_setting.chatText.isEmpty();
}

bool TQuarnHotkeyActionSettingQmlWrapper::isUseObject() const
{
    return m_setting.objectType != 0;
}

bool TQuarnHotkeyActionSettingQmlWrapper::isUseWithObject() const
{
    return m_setting.useType != EHotkeyUseType::Use;
}

bool TQuarnHotkeyActionSettingQmlWrapper::isStaticAction() const
{
    return !m_setting.action.isEmpty();
}

int TQuarnHotkeyActionSettingQmlWrapper::useObjectType() const
{
    const int type = static_cast<int>(m_setting.useType);
    return isKnownUseType(type) ? type : 0;
}

void TQuarnHotkeyActionSettingQmlWrapper::setUseObjectType(int type)
{
    TQuarnHotkeyActionSetting setting = m_setting;
    // An unknown number is stored as 0 and not refused: 3 stays 3, but 7 becomes 0.
    setting.useType = static_cast<EHotkeyUseType>(isKnownUseType(type) ? type : 0);
    setSetting(setting);
}

bool TQuarnHotkeyActionSettingQmlWrapper::canHaveSmartMode() const
{
    return false;
}

bool TQuarnHotkeyActionSettingQmlWrapper::smartModeEnabled() const
{
    return m_setting.useEquipSmartMode;
}

void TQuarnHotkeyActionSettingQmlWrapper::setSmartModeEnabled(bool enabled)
{
    TQuarnHotkeyActionSetting setting = m_setting;
    setting.useEquipSmartMode = enabled;
    setSetting(setting);
}

QString TQuarnHotkeyActionSettingQmlWrapper::descriptionText() const
{
    return m_setting.displayText();
}

QColor TQuarnHotkeyActionSettingQmlWrapper::descriptionColor() const
{
    // The order of the tests sets the priority: chat text, object, action, passive ability. A chat
    // text that is not sent automatically gives (175, 175, 175), whatever else is set.
    if (!m_setting.chatText.isEmpty())
        return m_setting.sendAutomatically ? QColor(255, 255, 255) : QColor(175, 175, 175);
    if (m_setting.objectType != 0)
        return objectColor(m_setting.useType);
    if (!m_setting.action.isEmpty())
        return QColor(192, 192, 192);
    // A passive ability has no colour of its own; QML keeps its default for it.
    return m_setting.passiveAbility != 0 ? QColor() : QColor(255, 0, 0);
}

bool TQuarnHotkeyActionSettingQmlWrapper::sendAutomatically() const
{
    return m_setting.sendAutomatically;
}

void TQuarnHotkeyActionSettingQmlWrapper::setSendAutomatically(bool send)
{
    TQuarnHotkeyActionSetting setting = m_setting;
    setting.sendAutomatically = send;
    setSetting(setting);
}

unsigned int TQuarnHotkeyActionSettingQmlWrapper::objectID() const
{
    // Without a preview the id is 0, even if the setting names an object type.
    return m_objectPreview ? m_objectPreview->getAppearanceType().id : 0;
}

unsigned int TQuarnHotkeyActionSettingQmlWrapper::objectCount() const
{
    return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(m_objectPreview);
}

qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType TQuarnHotkeyActionSettingQmlWrapper::liquidType() const
{
    // The conversion reports a value it cannot map by throwing. This getter serves QML, and Qt
    // does not support exceptions passing through its own code, so the error becomes a warning and
    // a neutral value. Other exception types are not caught.
    try {
        return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_objectPreview);
    } catch (const std::invalid_argument& error) {
        qWarning() << "Hotkey object preview:" << error.what();
        return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType::EMPTY;
    }
}

qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection
TQuarnHotkeyActionSettingQmlWrapper::hookDirection() const
{
    try {
        return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_objectPreview);
    } catch (const std::invalid_argument& error) {
        qWarning() << "Hotkey object preview:" << error.what();
        return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection::NONE;
    }
}

const TQuarnHotkeyActionSetting& TQuarnHotkeyActionSettingQmlWrapper::setting() const
{
    return m_setting;
}

void TQuarnHotkeyActionSettingQmlWrapper::setSetting(const TQuarnHotkeyActionSetting& setting)
{
    // Stops needless updates, and ends the loop when a QML control writes back the value it has
    // just been given. It relies on the comparison covering each field: a change in a field left
    // out would be dropped here.
    if (setting == m_setting)
        return;
    m_setting = setting;
    emit changed();
}

const QKeySequence& TQuarnHotkeyActionSettingQmlWrapper::firstKeySequence() const
{
    return m_firstKeySequence;
}

const QKeySequence& TQuarnHotkeyActionSettingQmlWrapper::secondKeySequence() const
{
    return m_secondKeySequence;
}

void TQuarnHotkeyActionSettingQmlWrapper::setFirstKeySequence(const QKeySequence& keySequence)
{
    // Stored without emitting changed(), unlike a change of the setting; the same holds for the
    // second sequence and the visible flag.
    m_firstKeySequence = keySequence;
}

void TQuarnHotkeyActionSettingQmlWrapper::setSecondKeySequence(const QKeySequence& keySequence)
{
    m_secondKeySequence = keySequence;
}

bool TQuarnHotkeyActionSettingQmlWrapper::isVisible() const
{
    return m_visible;
}

void TQuarnHotkeyActionSettingQmlWrapper::setVisible(bool visible)
{
    m_visible = visible;
}

const std::shared_ptr<appearances::TAppearanceInstance>& TQuarnHotkeyActionSettingQmlWrapper::objectPreview() const
{
    return m_objectPreview;
}

void TQuarnHotkeyActionSettingQmlWrapper::setObjectPreview(std::shared_ptr<appearances::TAppearanceInstance> preview)
{
    m_objectPreview = std::move(preview);
    // Emitted without a comparison, so passing the same preview again also makes QML read its
    // values anew. A null preview removes the object, and objectID returns to 0.
    emit changed();
}

} // namespace quarn::config
