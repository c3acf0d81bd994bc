#pragma once
// The facts sent with a crash report: an ordered map of text keys to text
// values, written beside each crash dump as a JSON object and read back from it.

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <map>

namespace shared {

class TCrashReportData {
public:
    using TEntries = std::map<QString, QString>;

    TCrashReportData() = default;
    // Every member of the document's top-level object becomes an entry (`toString` of it);
    // bytes that are no JSON object give an empty map.
    explicit TCrashReportData(const QByteArray& json);

    // The key's value, inserted empty when missing.
    QString& operator[](const QString& key) { return m_entries[key]; }
    // The number of entries removed (0 or 1).
    std::size_t erase(const QString& key) { return m_entries.erase(key); }
    QJsonDocument toJsonDocument() const;

    const TEntries& entries() const { return m_entries; }

private:
    TEntries m_entries;
};

} // namespace shared
