#pragma once
// One of the skill wheel's three perk summaries (small, large, medium perks) as a list for QML: a label, the
// effect, and a longer text shown on hover.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

namespace quarn::gamewindow {

struct TPerkInfo {
    QString lable;
    QString effekt;
    QString additionalInfo;
    bool operator==(const TPerkInfo& other) const
    {
        return lable == other.lable && effekt == other.effekt && additionalInfo == other.additionalInfo;
    }
};

class TPerkInfoModel : public ::shared::TSimpleVectorAbstractListModel<TPerkInfo> {
    Q_OBJECT
public:
    enum ERole { LableRole = Qt::UserRole + 1, EffektRole, AdditionalInfoRole };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TPerkInfo& element, int role) const override;
};

} // namespace quarn::gamewindow
