#pragma once
// The worn objects that carry imbuement slots, one row each in the server's order, with the object's picture and,
// for each of up to three slots, the imbuement's name, icon and time left. Between two server updates the model
// counts the running imbuements down itself, in steps of at least a second.

#include "imbuing/TImbuedObjectInformation.h"
#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

// The time left as its long and its compact text, joined as display variants.
QString formatImbuementRemainingTime(int64_t remainingMs);
// An `EVisualizationType` value: under an hour almost gone, under three hours used, else almost new.
int imbuementVisualization(int64_t remainingMs);

class TImbuedObjectsModel : public ::shared::TSimpleVectorAbstractListModel<imbuing::TImbuedObjectInformation> {
    Q_OBJECT

public:
    // The object roles come first, in the order of the shared object roles; then the row's place and slots.
    static constexpr int firstObjectRole = Qt::UserRole + 1;
    static constexpr int inventoryPositionRole = Qt::UserRole + 12;
    static constexpr int slotCountRole = Qt::UserRole + 13;
    static constexpr int firstSlotRole = Qt::UserRole + 14;
    static constexpr int rolesPerSlot = 5;
    static constexpr int shownSlots = 3;
    // The time groups are whole hours.
    static constexpr int64_t hourMs = 3600000;
    // Offsets within a slot's roles.
    enum ESlotRole { SlotName, SlotIconID, SlotRemainingTimeString, SlotRemainingTimeMs, SlotVisualization };
    static constexpr int slotRole(int slotIndex, ESlotRole role) { return firstSlotRole + slotIndex * rolesPerSlot + role; }

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // New rows restart the countdown: the next step only records its time.
    void setElements(std::vector<imbuing::TImbuedObjectInformation> elements) override;
    // Counts the running imbuements down by the time since the last step, once at least a second has passed.
    void advanceRemainingTimes(int64_t nowMs);

protected:
    QVariant dataForElement(const imbuing::TImbuedObjectInformation& element, int role) const override;

private:
    int64_t m_lastStepMs = 0;
    // Set until a step has recorded the time from which the current rows count down.
    bool m_countdownStarted = false;
};

} // namespace quarn::gamewindow
