/*
 * Holds one outfit preset and converts it to and from nested JSON. The setters go through write,
 * which emits presetChanged only for a real change, while fromJsonObject first validates the whole
 * object and then assigns the members without that signal. The two colour sets are separate child
 * objects that announce their own changes through colorChanged. copyFrom joins these paths: it
 * serialises the other preset, reads the result back and then emits presetChanged itself. The keys
 * and types written by toJsonObject must therefore stay in step with the checks in
 * canBeFilledFromJsonObject.
 */
#include "qmlcomponents/TOutfitPresetQmlType.h"

#include "qmlcomponents/TOutfitColorQmlType.h"
#include "shared/TJsonObjectValidator.h"

namespace quarn::qmlcomponents {

namespace {
const QString nameKey = QStringLiteral("name");
const QString outfitKey = QStringLiteral("outfit");
const QString mountKey = QStringLiteral("mount");
const QString summonKey = QStringLiteral("summon");
const QString idKey = QStringLiteral("id");
const QString firstAddOnKey = QStringLiteral("firstAddOn");
const QString secondAddOnKey = QStringLiteral("secondAddOn");
const QString colorKey = QStringLiteral("color");

// Tells whether the object has a "color" entry that a colour set would accept. A missing key
// yields an undefined value, which is no object, so it fails here too. The colour set passed in
// only lends its check and is not changed.
bool isColorObject(const QJsonObject& object, const TOutfitColorQmlType& color)
{
    const QJsonValue value = object.value(colorKey);
    return value.isObject() && color.canBeFilledFromJsonObject(value.toObject());
}
} // namespace

// Both colour sets are created here and their pointers are never replaced, so the getters return
// the same two objects for the whole life of the preset.
TOutfitPresetQmlType::TOutfitPresetQmlType(QObject* parent)
    : QObject(parent)
    , m_pOutfitColor(new TOutfitColorQmlType(this))
    , m_pMountColor(new TOutfitColorQmlType(this))
{
}

TOutfitPresetQmlType::~TOutfitPresetQmlType()
{
    m_pOutfitColor->deleteLater();
    m_pMountColor->deleteLater();
}

QString TOutfitPresetQmlType::getName() const
{
    return m_name;
}

void TOutfitPresetQmlType::setName(const QString& name)
{
    write(m_name, name);
}

TOutfitColorQmlType* TOutfitPresetQmlType::getOutfitColor() const
{
    return m_pOutfitColor;
}

TOutfitColorQmlType* TOutfitPresetQmlType::getMountColor() const
{
    return m_pMountColor;
}

int TOutfitPresetQmlType::getOutfitID() const
{
    return m_outfitID;
}

void TOutfitPresetQmlType::setOutfitID(int id)
{
    // Narrowed before the comparison, so 65541 counts as 5 and signals nothing if 5 is already
    // stored. The cast also gives both arguments the same type, without which the template
    // parameter of write could not be deduced.
    write(m_outfitID, static_cast<uint16_t>(id));
}

int TOutfitPresetQmlType::getMountID() const
{
    return m_mountID;
}

void TOutfitPresetQmlType::setMountID(int id)
{
    write(m_mountID, static_cast<uint16_t>(id));
}

int TOutfitPresetQmlType::getSummonID() const
{
    return m_summonID;
}

void TOutfitPresetQmlType::setSummonID(int id)
{
    write(m_summonID, static_cast<uint16_t>(id));
}

bool TOutfitPresetQmlType::getOutfitFirstAddOn() const
{
    return m_outfitFirstAddOn;
}

void TOutfitPresetQmlType::setOutfitFirstAddOn(bool addOn)
{
    write(m_outfitFirstAddOn, addOn);
}

bool TOutfitPresetQmlType::getOutfitSecondAddOn() const
{
    return m_outfitSecondAddOn;
}

void TOutfitPresetQmlType::setOutfitSecondAddOn(bool addOn)
{
    write(m_outfitSecondAddOn, addOn);
}

bool TOutfitPresetQmlType::getIsObjectOutfit() const
{
    return m_isObjectOutfit;
}

void TOutfitPresetQmlType::setIsObjectOutfit(bool objectOutfit)
{
    write(m_isObjectOutfit, objectOutfit);
}

QJsonObject TOutfitPresetQmlType::toJsonObject() const
{
    // Outfit, mount and summon each get an object of their own, which is why the key "id" can
    // appear three times without a clash.
    return {
        { nameKey, m_name },
        { outfitKey,
            QJsonObject { { idKey, m_outfitID }, { firstAddOnKey, m_outfitFirstAddOn },
                { secondAddOnKey, m_outfitSecondAddOn }, { colorKey, m_pOutfitColor->toJsonObject() } } },
        { mountKey, QJsonObject { { idKey, m_mountID }, { colorKey, m_pMountColor->toJsonObject() } } },
        { summonKey, QJsonObject { { idKey, m_summonID } } },
    };
}

void TOutfitPresetQmlType::fromJsonObject(const QJsonObject& JsonObject)
{
    // Checked as a whole before the first assignment, so a bad summon entry, for example, cannot
    // leave a preset with only its name and outfit replaced.
    if (!canBeFilledFromJsonObject(JsonObject))
        return;
    m_name = JsonObject.value(nameKey).toString();
    const QJsonObject outfit = JsonObject.value(outfitKey).toObject();
    m_outfitID = static_cast<uint16_t>(outfit.value(idKey).toInt());
    m_outfitFirstAddOn = outfit.value(firstAddOnKey).toBool();
    m_outfitSecondAddOn = outfit.value(secondAddOnKey).toBool();
    // The colour set may emit colorChanged right here, when the mount and summon members below
    // still hold their old values.
    m_pOutfitColor->fromJsonObject(outfit.value(colorKey).toObject());
    const QJsonObject mount = JsonObject.value(mountKey).toObject();
    m_mountID = static_cast<uint16_t>(mount.value(idKey).toInt());
    m_pMountColor->fromJsonObject(mount.value(colorKey).toObject());
    m_summonID = static_cast<uint16_t>(JsonObject.value(summonKey).toObject().value(idKey).toInt());
}

void TOutfitPresetQmlType::copyFrom(TOutfitPresetQmlType* pOther)
{
    if (!pOther)
        return;
    // Relies on the other preset's own output passing the validation. Colour sets that differ emit
    // colorChanged during this call, before presetChanged.
    fromJsonObject(pOther->toJsonObject());
    // Needed because fromJsonObject does not emit it; without it, bindings to the name or the ids
    // would keep showing the old values. It is emitted even if both presets were equal.
    emit presetChanged();
}

bool TOutfitPresetQmlType::canBeFilledFromJsonObject(const QJsonObject& JsonObject) const
{
    ::shared::TJsonObjectValidator preset(JsonObject);
    if (!preset.value(nameKey).isType(QJsonValue::String).isValid())
        return false;

    if (!preset.value(outfitKey).isType(QJsonValue::Object).isValid())
        return false;
    // The type check has to come first: toObject turns anything that is not an object into an
    // empty one, which would hide the real mismatch.
    const QJsonObject outfit = JsonObject.value(outfitKey).toObject();
    ::shared::TJsonObjectValidator outfitValidator(outfit);
    if (!outfitValidator.value(idKey).isInteger().isValid()
        || !outfitValidator.value(firstAddOnKey).isType(QJsonValue::Bool).isValid()
        || !outfitValidator.value(secondAddOnKey).isType(QJsonValue::Bool).isValid()
        || !isColorObject(outfit, *m_pOutfitColor))
        return false;

    if (!preset.value(mountKey).isType(QJsonValue::Object).isValid())
        return false;
    const QJsonObject mount = JsonObject.value(mountKey).toObject();
    if (!::shared::TJsonObjectValidator(mount).value(idKey).isInteger().isValid() || !isColorObject(mount, *m_pMountColor))
        return false;

    // The summon has just an id and no colours. The && keeps its contents from being examined
    // unless the entry is an object.
    return preset.value(summonKey).isType(QJsonValue::Object).isValid()
        && ::shared::TJsonObjectValidator(JsonObject.value(summonKey).toObject()).value(idKey).isInteger().isValid();
}

// Can be defined in this source file because it is private and used only by the setters here.
// Silence on an equal value keeps a handler that writes the same value back from triggering itself
// again.
template <class T> void TOutfitPresetQmlType::write(T& member, T value)
{
    if (member == value)
        return;
    member = value;
    emit presetChanged();
}

} // namespace quarn::qmlcomponents
