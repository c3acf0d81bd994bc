#pragma once
// What the sidebar tests share: a plain widget and a plain panel on the two bases (the prey
// widget's stored record stands in for a widget's own), a session that holds sidebar options,
// and small QML documents written to a folder of their own.

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace quarn::gamewindow::sidebartest {

inline const QUrl sidebarWidgetUrl(QStringLiteral("qrc:/qmlcomponents/QuarnSidebarWidget.qml"));

// A widget that keeps its size in the prey widget's record, as every widget keeps its own.
class TTestSidebarWidget : public TSidebarWidgetControllerBase {
public:
    explicit TTestSidebarWidget(QQmlEngine* engine, const QUrl& qmlFile = sidebarWidgetUrl)
        : TSidebarWidgetControllerBase(qmlFile, nullptr, engine)
    {
        if (QQuickItem* item = widgetQuickItem())
            item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        adoptGameSession(std::move(pGameSession));
        if (!sidebarOptions())
            return;
        sessionConnections().addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::preyWidgetOptionsChanged, this, &TTestSidebarWidget::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }

    void saveWidgetOptions() override
    {
        ++saves;
        if (sidebarOptions())
            sidebarOptions()->setPreyWidgetOptions({ maximizedContentHeight(), isMaximized() });
    }

    using TSidebarWidgetControllerBase::gameSession;
    using TSidebarWidgetControllerBase::sidebarOptions;

    int saves = 0;

protected:
    void onWidgetOptionsChanged() override
    {
        if (!sidebarOptions())
            return;
        const config::TSidebarWidgetBase& stored = sidebarOptions()->preyWidgetOptions();
        setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
    }
};

// A widget whose own close request only counts, as widgets do that ask before closing.
class TKeepOpenSidebarWidget : public TTestSidebarWidget {
public:
    using TTestSidebarWidget::TTestSidebarWidget;
    void onRequestClose() override { ++closeRequests; }
    int closeRequests = 0;
};

class TTestSidebarPanel : public TSidebarPanelControllerBase { };

// A session with a character configuration that holds only the sidebar options.
class TSidebarTestSession : public game::IGameSession {
public:
    TSidebarTestSession()
        : configuration(std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<shared::TQuarnFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, progress, nullptr, nullptr, sidebarOptions, nullptr,
            nullptr, nullptr, nullptr))
    {
    }

    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return configuration;
    }

    QTemporaryDir directory;
    std::shared_ptr<config::TSidebarOptions> sidebarOptions = std::make_shared<config::TSidebarOptions>();
    std::shared_ptr<cyclopedia::TProgressStorage> progress = std::make_shared<cyclopedia::TProgressStorage>();
    std::shared_ptr<config::TCharacterConfigurationManager> configuration;
};

// QML documents written as files, so that they load by URL as the program's documents do.
class TQmlDocuments {
public:
    QUrl write(const QString& name, const QByteArray& text)
    {
        QFile file(m_directory.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    }

private:
    QTemporaryDir m_directory;
};

} // namespace quarn::gamewindow::sidebartest
