#pragma once
// Base of the page objects of the options dialog: each page holds the values its QML
// page shows and edits, is loaded from the client options when the dialog opens and
// writes them back only when the player applies, so cancelling discards every edit.

#include "config/TClientOptions.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <variant>

namespace quarn::config {

class TOptionPageQMLWrapperBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Copies the page's values from the store and announces them once, also when nothing changed.
    virtual void loadFromClientOptions(const TClientOptions& Options) = 0;
    // Writes the page's values into the store; the store announces what differs.
    virtual void saveToClientOptions(TClientOptions& Options) const = 0;

    // A choice among enumeration values offered to QML as a list of translated names and an
    // index: the index of a value is that of the first entry equal to the value's name, 0 when
    // none is.
    static unsigned listIndexOfName(const QStringList& Names, const QString& Name);
    // The lowest of the values 0 to ValueCount - 1 whose name equals the entry at Index; 0 when
    // Index is outside the list or no value matches. Names are compared as translated texts, so
    // the list may omit values.
    static int valueOfListIndex(
        const QStringList& Names, unsigned Index, int ValueCount, const std::function<QString(int)>& NameOfValue);

protected:
    // One page member that mirrors one option of the same kind: bool as bool, an unsigned
    // page value as an int option, a double page value as a float option.
    template <class Page> struct TOptionBinding {
        std::variant<bool Page::*, unsigned Page::*, double Page::*> member;
        EClientOption option;
    };

    template <class Page, std::size_t N>
    static void loadBindings(
        Page& P, const TClientOptions& Options, const std::array<TOptionBinding<Page>, N>& Bindings)
    {
        for (const auto& binding : Bindings) {
            std::visit(
                [&](auto member) {
                    using TValue = std::remove_reference_t<decltype(P.*member)>;
                    if constexpr (std::is_same_v<TValue, bool>)
                        P.*member = Options.getBoolOption(binding.option);
                    else if constexpr (std::is_same_v<TValue, unsigned>)
                        P.*member = static_cast<unsigned>(Options.getIntOption(binding.option));
                    else
                        P.*member = static_cast<double>(Options.getFloatOption(binding.option));
                },
                binding.member);
        }
    }

    template <class Page, std::size_t N>
    static void saveBindings(
        const Page& P, TClientOptions& Options, const std::array<TOptionBinding<Page>, N>& Bindings)
    {
        for (const auto& binding : Bindings) {
            std::visit(
                [&](auto member) {
                    using TValue = std::remove_const_t<std::remove_reference_t<decltype(P.*member)>>;
                    if constexpr (std::is_same_v<TValue, bool>)
                        Options.setBoolOption(binding.option, P.*member);
                    else if constexpr (std::is_same_v<TValue, unsigned>)
                        Options.setIntOption(binding.option, static_cast<int>(P.*member));
                    else
                        Options.setFloatOption(binding.option, static_cast<float>(P.*member));
                },
                binding.member);
        }
    }
};

} // namespace quarn::config
