// Program entry: the application object runs the client; its exit code is the program's.
#include "client/TGameApplication.h"

#include <QtDebug>

#include <exception>

int main(int argc, char* argv[])
{
    // A failed start-up ends the program with a reason in the log and a non-zero exit code, not in std::terminate.
    try {
        quarn::client::TGameApplication application(argc, argv);
        return application.run();
    } catch (const std::exception& error) {
        qCritical().noquote() << "The client could not start:" << error.what();
    } catch (...) {
        qCritical() << "The client could not start: unknown error";
    }
    return 1;
}
