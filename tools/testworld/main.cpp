// The local test world: serves the login web service and the game server of a world read from a
// JSON file (the built-in default world without one) on 127.0.0.1 until it is stopped; "--moved-by DX DY" moves the
// world's every place by DX, DY fields first. The first three lines name the addresses (login, game server, client
// web service); every line after them is the world's log.
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    bool movedX = true;
    bool movedY = true;
    int dx = 0;
    int dy = 0;
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("--moved-by")) {
        dx = arguments.value(1).toInt(&movedX);
        dy = arguments.value(2).toInt(&movedY);
        arguments = arguments.mid(3);
    }
    if (!movedX || !movedY || arguments.size() > 1 || (arguments.size() == 1 && arguments[0].startsWith('-'))) {
        std::fprintf(stderr, "usage: %s [--moved-by DX DY] [world.json]\n", argv[0]);
        return 2;
    }
    const QString path = arguments.value(0, QStringLiteral(":/testworld/world.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "testworld: cannot read %s\n", qPrintable(path));
        return 1;
    }
    try {
        using quarn::testworld::TTestWorldDescription;
        QByteArray json = file.readAll();
        // A file that is no JSON object is passed on as it is: reading it names the fault.
        const QJsonDocument document = QJsonDocument::fromJson(json);
        if ((dx != 0 || dy != 0) && document.isObject())
            json = QJsonDocument(TTestWorldDescription::movedBy(document.object(), dx, dy).toObject()).toJson();
        const auto description = TTestWorldDescription::fromJson(json);
        quarn::testworld::TTestWorldServer server(description);
        QObject::connect(&server, &quarn::testworld::TTestWorldServer::logged, [](const QString& line) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        });
        std::printf("loginWebService=%s\n", qPrintable(server.loginUrl().toString()));
        std::printf("gameServer=%s %s\n", qPrintable(server.gameUrl(true).toString()),
            qPrintable(server.gameUrl(false).toString()));
        std::printf("clientWebService=%s\n", qPrintable(server.clientWebServiceUrl().toString()));
        std::fflush(stdout);
        return application.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
