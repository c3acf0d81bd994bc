#pragma once
// The imbued objects the tracker's filter lets through, in the server's order, over the list model it owns: an
// object is shown when one of its slots falls into a time group the player chose (almost gone, used, almost new,
// empty). It follows the rows as their times run down.

#include "gamewindow/analysers/TImbuedObjectsModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace quarn::config {
class TSidebarOptions;
}

namespace quarn::gamewindow {

class TImbuedObjectsSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TImbuedObjectsSortFilterProxyModel(QObject* parent = nullptr);
    // Lets go of the list model before it is destroyed.
    ~TImbuedObjectsSortFilterProxyModel() override;

    TImbuedObjectsModel& imbuedObjectsModel() { return m_model; }
    // Without options no row is shown.
    void setSidebarOptions(std::shared_ptr<config::TSidebarOptions> sidebarOptions);

public slots:
    void onOptionsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TImbuedObjectsModel m_model;
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
};

} // namespace quarn::gamewindow
