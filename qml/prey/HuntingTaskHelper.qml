import QtQml 2.15
import com.brakkon.qmlcomponents 1.0

// The texts the hunting-task views share: a rating as stars and the free list reroll's hover text.
QtObject {
    function ratingStars(rating) {
        let stars = "";
        for (let star = 1; star <= 5; ++star)
            stars += star <= rating ? qsTrId("prey_filled_star") : qsTrId("prey_empty_star");
        return stars;
    }

    function freeListRerollHover(slot) {
        if (!slot)
            return "";
        if (slot.freeListRerollAvailable)
            return qsTrId("prey_hover_time_free_list_reroll_available");
        return qsTrId("prey_hover_time_free_list_reroll_wait").arg(slot.timeToFreeListReroll.split("\u009c")[0])
            + "\n" + qsTrId("prey_hover_time_free_list_reroll_recharge");
    }
}
