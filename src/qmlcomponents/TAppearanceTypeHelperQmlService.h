#pragma once
// Published to QML as "AppearanceTypeHelper": names, descriptions and ids of the object types
// of the loaded appearances, for texts that name objects by id or ids by name.

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::appearances {
class TAppearancesManager;
}

namespace quarn::qmlcomponents {

class TAppearanceTypeHelperQmlService : public QObject {
    Q_OBJECT
public:
    TAppearanceTypeHelperQmlService(
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject* parent = nullptr);

    // Ids are taken as 16-bit object type ids; an unknown id gives an empty text.
    // The name with every word capitalised.
    Q_INVOKABLE QString getObjectAppearanceTypeNameForID(int ID) const;
    Q_INVOKABLE QString getObjectAppearanceTypeDescriptionForID(int ID) const;
    // The first object type whose name equals Name ignoring case; 0 when there is none.
    Q_INVOKABLE int getObjectAppearanceTypeIDByName(const QString& Name) const;

private:
    const std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace quarn::qmlcomponents
