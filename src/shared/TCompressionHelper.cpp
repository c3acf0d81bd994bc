#include "shared/TCompressionHelper.h"

#include <stdexcept>

namespace shared {

TCompressionHelper::~TCompressionHelper() = default;

QByteArray TCompressionHelper::inflate(const QByteArray& compressed)
{
    std::vector<unsigned char> out;
    if (m_inflater.inflate(compressed.constData(), static_cast<unsigned>(compressed.size()), out) != Z_OK)
        throw std::runtime_error(m_inflater.lastError().toStdString());
    return QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<int>(out.size()));
}

int TCompressionHelper::init(bool perPacket)
{
    return m_inflater.init(perPacket);
}

bool TCompressionHelper::isInitialized() const
{
    return m_inflater.isInitialized();
}

} // namespace shared
