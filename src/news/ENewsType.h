#pragma once
// What kind of reader a news entry is written for; Regular also stands for no particular news.

#include <QMetaType>

#include <cstdint>

namespace quarn::news {

enum ENewsType : int32_t {
    Regular = 0,
    Tutorial = 1,
    NewCustomer = 2,
    Returner = 3,
};

} // namespace quarn::news

Q_DECLARE_METATYPE(quarn::news::ENewsType)
