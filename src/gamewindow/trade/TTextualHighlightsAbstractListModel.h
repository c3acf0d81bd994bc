#pragma once
// The textual highlights the player may feature in the auction of the own character, each with its category.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

struct TTextualHighlight {
    QString categoryIcon;
    QString categoryText;
    int32_t highlightId = 0;
    QString highlightText;
};

class TTextualHighlightsAbstractListModel : public ::shared::TSimpleVectorAbstractListModel<TTextualHighlight> {
    Q_OBJECT

public:
    enum ERole { CategoryRole = Qt::UserRole + 1, HighlightIdRole, HighlightRole, CategoryIconRole };

    explicit TTextualHighlightsAbstractListModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TTextualHighlight& element, int role) const override;
};

} // namespace quarn::gamewindow
