// Program entry: the application object runs the client; its exit code is the program's.
#include "client/TGameApplication.h"

int main(int argc, char* argv[])
{
    // Nothing catches a start-up failure: it ends the program.
    quarn::client::TGameApplication application(argc, argv);
    return application.run();
}
