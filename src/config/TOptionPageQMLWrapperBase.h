#pragma once
// Base of the page objects of the options dialog: each page holds the values its QML
// page shows and edits, is loaded from the client options when the dialog opens and
// writes them back only when the player applies, so cancelling discards every edit.

#include "config/TClientOptions.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <vector>

// A property of a page that is one of its rows, written once: the property QML reads and writes, the row that holds
// its value and the option behind it. Its notify signal is the page's changed().
#define QUARN_OPTION_PROPERTY_WITH_INITIAL(Type, Name, Option, Initial)                                                \
    Q_PROPERTY(Type Name MEMBER m_##Name NOTIFY changed)                                                               \
    TOptionRow<Type> m_##Name { *this, EClientOption::Option, Initial };
// The same, holding the type's zero until the page is first loaded.
#define QUARN_OPTION_PROPERTY(Type, Name, Option) QUARN_OPTION_PROPERTY_WITH_INITIAL(Type, Name, Option, Type {})

namespace quarn::config {

class TOptionPageQMLWrapperBase : public QObject {
    Q_OBJECT
    class TRow;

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
    // A value of the page that mirrors one option of the store. A member of this type is a row of its page: the
    // page's rows are read and written in the order they are declared, so a value cannot be shown without being
    // loaded and saved. Given an option, the row keeps a bool option as bool, an int option as unsigned or int and
    // a float option as float or double (saved as the nearest float); given a pair of the store's accessors, the
    // value they read and write.
    template <typename T> class TOptionRow;

    // Every row of the page, in the order of declaration.
    void loadRows(const TClientOptions& Options);
    void saveRows(TClientOptions& Options) const;

private:
    std::vector<TRow*> m_rows;
};

class TOptionPageQMLWrapperBase::TRow {
public:
    explicit TRow(TOptionPageQMLWrapperBase& Page) { Page.m_rows.push_back(this); }
    // The page knows its rows by address.
    TRow(const TRow&) = delete;
    TRow& operator=(const TRow&) = delete;
    virtual ~TRow() = default;

    virtual void load(const TClientOptions& Options) = 0;
    virtual void save(TClientOptions& Options) const = 0;
};

template <typename T> class TOptionPageQMLWrapperBase::TOptionRow final : public TRow {
public:
    using TGetter = T (TClientOptions::*)() const;
    using TSetter = void (TClientOptions::*)(T);

    TOptionRow(TOptionPageQMLWrapperBase& Page, EClientOption Option, T Initial = T {})
        : TRow(Page)
        , m_value(Initial)
        , m_option(Option)
    {
        static_assert(std::is_arithmetic_v<T>, "An option the store reads by its id is a bool, int or float one.");
    }
    TOptionRow(TOptionPageQMLWrapperBase& Page, TGetter Get, TSetter Set, T Initial = T {})
        : TRow(Page)
        , m_value(Initial)
        , m_get(Get)
        , m_set(Set)
    {
    }
    TOptionRow& operator=(T Value)
    {
        m_value = Value;
        return *this;
    }
    operator T() const { return m_value; }

    void load(const TClientOptions& Options) override
    {
        if (m_get)
            m_value = (Options.*m_get)();
        else if constexpr (std::is_same_v<T, bool>)
            m_value = Options.getBoolOption(m_option);
        else if constexpr (std::is_integral_v<T>)
            m_value = static_cast<T>(Options.getIntOption(m_option));
        else if constexpr (std::is_floating_point_v<T>)
            m_value = static_cast<T>(Options.getFloatOption(m_option));
    }
    void save(TClientOptions& Options) const override
    {
        if (m_set)
            (Options.*m_set)(m_value);
        else if constexpr (std::is_same_v<T, bool>)
            Options.setBoolOption(m_option, m_value);
        else if constexpr (std::is_integral_v<T>)
            Options.setIntOption(m_option, static_cast<int>(m_value));
        else if constexpr (std::is_floating_point_v<T>)
            Options.setFloatOption(m_option, static_cast<float>(m_value));
    }

private:
    T m_value;
    EClientOption m_option {};
    TGetter m_get = nullptr;
    TSetter m_set = nullptr;
};

} // namespace quarn::config
