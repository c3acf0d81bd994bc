// A second client process for the running-client marker tests: claims the marker named by its first argument,
// says whether it created it, then either waits until its standard input closes and ends normally ("hold")
// or dies without any clean-up, as a crashed client would ("crash").
#include "client/TRunningClientMarker.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <exception>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || (arguments[2] != "hold" && arguments[2] != "crash")) {
        std::fprintf(stderr, "usage: %s <marker name> hold|crash\n", argv[0]);
        return 2;
    }
    try {
        quarn::client::TRunningClientMarker marker(arguments[1]);
        std::printf("%s\n", marker.createdByThisProcess() ? "created" : "attached");
        std::fflush(stdout);
        if (arguments[2] == "crash")
            ::kill(::getpid(), SIGKILL);
        while (std::getchar() != EOF) { }
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
        return 1;
    }
    return 0;
}
