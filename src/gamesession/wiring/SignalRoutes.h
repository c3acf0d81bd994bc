#pragma once
// The one helper of the session's wiring tables: each feature lists its signal–slot rows with `route` and
// connects them all from one sender to one receiver with `connectRoutes`.

#include <QObject>

namespace quarn::game::wiring {

// One row of a wiring table: a signal of the sender and the slot (or signal) of the receiver it reaches.
template <class TSignal, class TSlot> struct TRoute {
    TSignal signal;
    TSlot slot;
};

template <class TSignal, class TSlot> TRoute<TSignal, TSlot> route(TSignal signal, TSlot slot)
{
    return { signal, slot };
}

// Connects the rows in the order given: where several receivers share a signal, that order is the order in which
// they see it.
template <class TSender, class TReceiver, class... TRoutes>
void connectRoutes(TSender* sender, TReceiver* receiver, const TRoutes&... routes)
{
    (QObject::connect(sender, routes.signal, receiver, routes.slot), ...);
}

} // namespace quarn::game::wiring
