/*
 * Builds the exception texts for the templates in the header. The two throw helpers add the failed
 * check's fixed line and the values involved, and the constructor joins them into one message.
 */
#include "input/Container.h"

namespace quarn::input {

namespace {

std::string fileNameOfContainerPath(const std::string& path)
{
    // Accepts both slash styles; a path without a slash, or ending in one, is returned whole.
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos || slash + 1 == path.size())
        return path;
    return path.substr(slash + 1);
}

} // namespace

TMyException::TMyException(const std::string& filePath, int32_t line, const std::string& text, const TNamedValue& first,
    const TNamedValue& second, const std::string& reason)
    : m_location(fileNameOfContainerPath(filePath) + " " + std::to_string(line))
{
    m_message = m_location + ": " + text;
    for (const TNamedValue* named : { &first, &second })
        if (!named->name.empty())
            m_message += " (" + named->name + " = " + std::to_string(named->value) + ")";
    if (!reason.empty())
        m_message += ", reason:\n" + reason;
}

TMyException::~TMyException() = default;

namespace containerdetail {

void throwGridIndexOutOfRange(int32_t x, int32_t y, int32_t xmin, int32_t ymin, int32_t dx, int32_t dy)
{
    // Takes 64 bits because a difference of two 32-bit indices may not fit in 32.
    const auto number = [](int64_t value) { return std::to_string(value); };
    throw TMyException(headerName, gridIndexLine,
        "index out of range (original x: " + number(x) + ", original y: " + number(y)
            + ", x: " + number(int64_t(x) - xmin) + ", y: " + number(int64_t(y) - ymin) + ", xmin: " + number(xmin)
            + ", ymin: " + number(ymin) + ", dx: " + number(dx) + ", dy: " + number(dy) + ")");
}

void throwArrayGrowthFailed(int32_t line, int32_t capacity, int32_t step)
{
    // With capacity 10 and step -20 the text holds "assertion failed (space = 10) (extend = -20)",
    // then the reason.
    throw TMyException(
        headerName, line, "assertion failed", { "space", capacity }, { "extend", step }, "space+extend>=0");
}

} // namespace containerdetail

} // namespace quarn::input
