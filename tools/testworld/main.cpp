// The local test world: serves the login web service and the game server of a world read from a
// JSON file (the built-in default world without one) on 127.0.0.1 until it is stopped. The first
// three lines name the addresses (login, game server, client web service); every line after them is the world's log.
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() > 2 || (arguments.size() == 2 && arguments[1].startsWith('-'))) {
        std::fprintf(stderr, "usage: %s [world.json]\n", argv[0]);
        return 2;
    }
    const QString path = arguments.size() == 2 ? arguments[1] : QStringLiteral(":/testworld/world.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "testworld: cannot read %s\n", qPrintable(path));
        return 1;
    }
    try {
        const auto description = quarn::testworld::TTestWorldDescription::fromJson(file.readAll());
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
