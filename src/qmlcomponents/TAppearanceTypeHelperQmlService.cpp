/*
 * Answers QML's questions about object types straight from the appearances manager on each call
 * and keeps no copy of names or ids.
 */
#include "qmlcomponents/TAppearanceTypeHelperQmlService.h"

#include "appearances/TAppearancesManager.h"
#include "shared/TextFormatters.h"

namespace quarn::qmlcomponents {

using appearances::EAppearanceKind;

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject* parent)
    : QObject(parent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeNameForID(int ID) const
{
    // The cast keeps the low 16 bits: 65636 asks for type 100, and -1 for type 65535.
    const auto id = static_cast<uint16_t>(ID);
    // An id the manager does not have ends here, so the lookup below runs only for known ones.
    if (!m_pAppearancesManager->hasAppearanceType(EAppearanceKind::OBJECT, id))
        return {};
    return ::shared::capitalizeWords(m_pAppearancesManager->getAppearanceType(EAppearanceKind::OBJECT, id).name);
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeDescriptionForID(int ID) const
{
    const auto id = static_cast<uint16_t>(ID);
    if (!m_pAppearancesManager->hasAppearanceType(EAppearanceKind::OBJECT, id))
        return {};
    return m_pAppearancesManager->getAppearanceType(EAppearanceKind::OBJECT, id).description;
}

int TAppearanceTypeHelperQmlService::getObjectAppearanceTypeIDByName(const QString& Name) const
{
    int found = 0;
    m_pAppearancesManager->forEachAppearanceType([&](const appearances::TAppearanceType& type) {
        // A type of another kind that bears the same name is passed over, so the id found is an
        // object's.
        if (type.kind == EAppearanceKind::OBJECT && type.name.compare(Name, Qt::CaseInsensitive) == 0) {
            found = type.id;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace quarn::qmlcomponents
