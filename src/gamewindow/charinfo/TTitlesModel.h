#pragma once
// Every title a character can bear, one row each, with whether it is permanent, unlocked and can be chosen.

#include "cyclopedia/TCharacterTitlesInfoStorage.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TTitlesModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TCharacterTitle> {
    Q_OBJECT
public:
    enum ERole {
        TitleIdRole = Qt::UserRole + 2,
        NameRole,
        DescriptionRole,
        IsPermanentRole,
        IsUnlockedRole,
        // False only for a permanent title not yet unlocked.
        CanBeChosenRole,
    };

    explicit TTitlesModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const cyclopedia::TCharacterTitle& element, int role) const override;
};

} // namespace quarn::gamewindow
