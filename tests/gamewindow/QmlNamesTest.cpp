// The controllers reach into their QML documents by name: a property they set, a function they call, a signal or
// slot they connect by its string. A name that no object of the document has compiles and fails, silently, only
// when that control is used; this test reads every controller's source for those names and the documents it loads,
// makes each document and looks each name up in the meta-objects of the document's objects (or of the controller's
// classes, for the side of a connection that is C++). A source that loads no document of its own is held to every
// compiled document.
#include "client/QmlModuleRegistration.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"
#include <map>
#include <memory>
#include <set>

namespace {

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList captures(const QString& text, const QRegularExpression& pattern, int group = 1)
{
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found << match.next().captured(group);
    return found;
}

bool hasMember(const QMetaObject* meta, const QString& name)
{
    const QByteArray latin = name.toLatin1();
    if (meta->indexOfProperty(latin.constData()) >= 0)
        return true;
    for (int index = 0; index < meta->methodCount(); ++index)
        if (meta->method(index).name() == latin)
            return true;
    return false;
}

// The names of every property and method of the objects a document makes when it is created.
class TDocumentMembers {
public:
    explicit TDocumentMembers(QQmlEngine& engine)
        : m_engine(engine)
    {
    }

    // Empty, with `error` set, for a document that cannot be made. `url` may be a document of its own, given as
    // `data`.
    const std::vector<const QMetaObject*>& of(const QString& url, QString& error, const QByteArray& data = {})
    {
        auto found = m_made.find(url);
        if (found == m_made.end()) {
            QQmlComponent component(&m_engine);
            if (data.isEmpty())
                component.loadUrl(QUrl(url));
            else
                component.setData(data, QUrl());
            std::unique_ptr<QObject> root(component.create());
            std::vector<const QMetaObject*> metas;
            if (root) {
                // What the document's loaders make once the controller activates them is its own too.
                for (bool activated = true; activated;) {
                    activated = false;
                    for (QObject* child : root->findChildren<QObject*>())
                        if (child->inherits("QQuickLoader") && !child->property("active").toBool()) {
                            child->setProperty("active", true);
                            activated = true;
                        }
                }
                metas.push_back(root->metaObject());
                for (QObject* child : root->findChildren<QObject*>())
                    metas.push_back(child->metaObject());
                m_roots.push_back(std::move(root));
            }
            found = m_made.emplace(url, std::make_pair(metas, component.errorString())).first;
        }
        error = found->second.second;
        return found->second.first;
    }

private:
    QQmlEngine& m_engine;
    std::map<QString, std::pair<std::vector<const QMetaObject*>, QString>> m_made;
    std::vector<std::unique_ptr<QObject>> m_roots;
};

// What every controller may reach besides its own documents: the mouse shield under each dialog, the message
// dialog any controller shows, and the text fields whose text the context menu edits.
const std::vector<std::pair<QString, QByteArray>> sharedDocuments = {
    { QStringLiteral("qrc:/qmlcomponents/QuarnMouseShield.qml"), {} },
    { QStringLiteral("qrc:/qmlcomponents/QuarnMessageDialog.qml"), {} },
    { QStringLiteral("text fields"), QByteArrayLiteral("import QtQuick 2.15\nItem { TextInput {} TextEdit {} }") },
};

TEST(QmlNames, EveryNameAControllerGivesItsDocumentsIsAMemberOfOneOfTheirObjects)
{
    quarn::client::registerQmlComponentTypes();
    QQmlEngine engine;
    // Documents made without their controllers complain about every binding that reads one.
    engine.setOutputWarningsToStandardError(false);
    TDocumentMembers members(engine);

    static const QRegularExpression document(QStringLiteral("\"(qrc:/(qml|qmlcomponents)/\\w+\\.qml)\""));
    static const QRegularExpression named(QStringLiteral("(?:setProperty\\(|invokeMethod\\([^,;]+,\\s*)\"(\\w+)\"|"
                                                         "(?:SIGNAL|SLOT)\\((\\w+)\\("));
    const QString sourceRoot = QStringLiteral(QUARN_SOURCE_DIR "/src/gamewindow");
    struct TSource {
        QString where;
        QString text;
        QString header;
        QStringList urls;
    };
    std::vector<TSource> sources;
    QStringList everyDocument;
    for (QDirIterator files(sourceRoot, { QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        QString headers;
        for (QDirIterator folder(QFileInfo(path).path(), { QStringLiteral("*.h") }, QDir::Files); folder.hasNext();)
            headers += readFile(folder.next());
        TSource source { path.mid(sourceRoot.size() + 1), readFile(path), headers, {} };
        source.urls = captures(source.text, document);
        everyDocument << source.urls;
        sources.push_back(std::move(source));
    }
    for (const QString& prefix : { QStringLiteral("qml"), QStringLiteral("qmlcomponents") })
        for (QDirIterator compiled(":/" + prefix, { QStringLiteral("*.qml") }, QDir::Files); compiled.hasNext();)
            everyDocument << "qrc:/" + prefix + "/" + compiled.next().section('/', -1);
    everyDocument.removeDuplicates();
    int checked = 0;
    for (const TSource& source : sources) {
        // A base class or a controller handed its item by another reaches an item of one of the compiled documents.
        const QStringList& urls = source.urls.isEmpty() ? everyDocument : source.urls;
        for (auto match = named.globalMatch(source.text); match.hasNext();) {
            const auto found = match.next();
            const QString name = found.captured(1).isEmpty() ? found.captured(2) : found.captured(1);
            // The classes of the controller's folder declare the names of its side of a connection.
            if (source.header.contains(QRegularExpression(QStringLiteral("\\b%1\\s*\\(").arg(name))))
                continue;
            bool member = false;
            QStringList errors;
            for (const auto& [shared, data] : sharedDocuments) {
                QString error;
                for (const QMetaObject* meta : members.of(shared, error, data))
                    member = member || hasMember(meta, name);
            }
            for (const QString& url : urls) {
                QString error;
                for (const QMetaObject* meta : members.of(url, error))
                    member = member || hasMember(meta, name);
                if (!error.isEmpty())
                    errors << error;
            }
            EXPECT_TRUE(member) << source.where.toStdString() << " names \"" << name.toStdString()
                                << "\", which no object of "
                                << (source.urls.isEmpty() ? "any compiled document" : urls.join(", ").toStdString())
                                << " has " << errors.join('\n').toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

} // namespace
