// Included ahead of every source of the modules and tests: the standard and Qt headers that nearly every source
// uses. They are not precompiled: with the sanitizers a precompiled header is a file of about 100 MB, and reading
// it (and the compiler cache hashing it) for every batch costs more than parsing these few headers.
#pragma once
// Left out of the generated meta-object code (see quarn_add_common_includes).
#ifndef QUARN_NO_COMMON_INCLUDES
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#endif
