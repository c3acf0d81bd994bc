/*
 * Runs an action and returns the message of its std::exception; other thrown types pass through.
 */
#include "ErrorOf.h"

#include <exception>

namespace quarn::testsupport {

std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no exception";
}

} // namespace quarn::testsupport
